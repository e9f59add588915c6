#include "BancoDeTeste.h"
#include "ModeloGradeProdutos.h"

#include <gtest/gtest.h>

namespace {

class GradeProdutosTest : public ::testing::Test
{
protected:
    void produto(const QString &nome, const QString &ean, const QString &interno,
        const QVariant &valor, int minutos, const QVariant &cadastro = {})
    {
        m_banco.produto({nome, ean, interno, valor, 2.0, m_base.addSecs(60 * minutos), ++m_idGrade,
            u"Azul"_s, cadastro});
    }

    QStringList nomes() const
    {
        QStringList lista;
        for (int i = 0; i < m_grade.rowCount(); ++i)
            lista.append(m_grade.celula(i, ModeloGradeProdutos::ColNome));
        return lista;
    }

    void pesquisa(const QString &texto, int encontrados)
    {
        EXPECT_EQ(m_grade.pesquisar(m_banco.dm().FDBuscaProd(), texto), encontrados);
    }

    BancoDeTeste m_banco;
    ModeloGradeProdutos m_grade;
    QDateTime m_base {QDate(2024, 3, 1), QTime(8, 0)};
    qint64 m_idGrade = 0;
};

} // namespace

TEST_F(GradeProdutosTest, AnEmptyCatalogueGivesOnlyTheHeader)
{
    m_grade.PopulaGridProdutos(m_banco.dm().FDQuery());
    EXPECT_EQ(m_grade.rowCount(), 0);
    EXPECT_EQ(m_grade.larguraNome(), 0);
    EXPECT_EQ(m_grade.linha(0), QStringList(11, QString()));
    const QStringList titulos {u"Nome Produto"_s, u"Valor Produto"_s, u"Cod EAN"_s, u"Cor"_s,
        u"Cód. Reduzido"_s, u"Tamanho"_s, u"Sigla"_s, u"Valor Atacado"_s, u"Qtd. Atacado"_s,
        u"Cam. Imagem"_s, u"Data Cadastro"_s};
    for (int coluna = 0; coluna < ModeloGradeProdutos::NumColunas; ++coluna) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(m_grade.headerData(coluna, Qt::Horizontal).toString(), titulos.at(coluna));
    }
}

TEST_F(GradeProdutosTest, TheFillListsNewestChangesFirstAsTexts)
{
    produto(u"ARROZ"_s, u"7891000315507"_s, u"A-1"_s, 12.5, 1,
        QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    produto(u"FEIJÃO PRETO TIPO 1"_s, u"7898681780525"_s, u"F-1"_s, 10.0, 3,
        QDateTime(QDate(2024, 2, 9), QTime(0, 0)));
    produto(u"SAL"_s, {}, u"S-1"_s, QVariant(), 2);
    m_grade.PopulaGridProdutos(m_banco.dm().FDQuery());

    EXPECT_EQ(nomes(), (QStringList {u"FEIJÃO PRETO TIPO 1"_s, u"SAL"_s, u"ARROZ"_s}));
    EXPECT_EQ(m_grade.larguraNome(), 6 * 19);
    EXPECT_EQ(m_grade.linha(0),
        (QStringList {u"FEIJÃO PRETO TIPO 1"_s, u"10"_s, u"7898681780525"_s, u"Azul"_s, u"F-1"_s,
            u"M"_s, u"UN"_s, u"2"_s, u"3"_s, u"fotos/x.jpg"_s, u"09/02/2024"_s}));
    EXPECT_EQ(m_grade.celula(2, ModeloGradeProdutos::ColValor), u"12,5"_s);
    EXPECT_EQ(m_grade.celula(2, ModeloGradeProdutos::ColDataCadastro), u"01/03/2024 08:00:00"_s);
    EXPECT_EQ(m_grade.celula(1, ModeloGradeProdutos::ColValor), QString());
    EXPECT_EQ(m_grade.celula(1, ModeloGradeProdutos::ColDataCadastro), QString());
}

TEST_F(GradeProdutosTest, ASearchWritesOverTheFirstRowsAndBlanksTheRest)
{
    produto(u"ARROZ 789"_s, u"1111"_s, u"A-1"_s, 5.0, 1);
    produto(u"FEIJÃO"_s, u"7891000315507"_s, u"F-1"_s, QVariant(), 2);
    produto(u"SAL"_s, u"2222"_s, u"X789"_s, 1.0, 3);
    produto(u"AÇÚCAR"_s, u"3333"_s, u"C-1"_s, 1.0, 4);
    produto(u"CAFÉ TORRADO E MOÍDO"_s, u"4444"_s, u"C-2"_s, 1.0, 5);
    m_grade.PopulaGridProdutos(m_banco.dm().FDQuery());
    ASSERT_EQ(m_grade.rowCount(), 5);

    struct Caso
    {
        QString texto;
        QStringList nomes; // the first rows; the others are blank
    };
    const Caso casos[] = {
        /* 0 */ {u"789"_s, {u"SAL"_s, u"FEIJÃO"_s, u"ARROZ 789"_s}},
        /* 1 */ {u"arroz"_s, {u"ARROZ 789"_s}},
        /* 2 */ {u"CAFÉ TORRADO E MOQQQ"_s, {u"CAFÉ TORRADO E MOÍDO"_s}},
        /* 3 */ {u"NADA DISSO"_s, {}},
        /* 4 */ {u"S_L"_s, {u"SAL"_s}},
        // A match must lie inside one of the three columns, never across two.
        /* 5 */ {u"OZ%11"_s, {}},
        /* 6 */ {u"9_1"_s, {}},
        /* 7 */
        {u"%"_s, {u"CAFÉ TORRADO E MOÍDO"_s, u"AÇÚCAR"_s, u"SAL"_s, u"FEIJÃO"_s, u"ARROZ 789"_s}},
    };
    // Before and after the search texts are grouped, as a synchronisation does.
    for (const bool agrupado : {false, true}) {
        if (agrupado)
            m_banco.dm().agrupaBuscaProdutos();
        for (std::size_t row = 0; row < std::size(casos); ++row) {
            SCOPED_TRACE(testing::Message() << row << (agrupado ? " agrupado" : ""));
            pesquisa(casos[row].texto, int(casos[row].nomes.size()));
            EXPECT_EQ(m_grade.rowCount(), 5);
            QStringList esperado = casos[row].nomes;
            while (esperado.size() < 5)
                esperado.append(QString());
            EXPECT_EQ(nomes(), esperado);
            EXPECT_EQ(m_grade.linha(int(casos[row].nomes.size())), QStringList(11, QString()));
        }
    }

    // An empty price shows "0" after a search and stays empty after a fill.
    pesquisa(u"FEIJ"_s, 1);
    EXPECT_EQ(m_grade.celula(0, ModeloGradeProdutos::ColValor), u"0"_s);
    m_grade.PopulaGridProdutos(m_banco.dm().FDQuery());
    EXPECT_EQ(m_grade.celula(3, ModeloGradeProdutos::ColValor), QString());
}

TEST_F(GradeProdutosTest, ASearchFollowsProductsChangedAfterTheFill)
{
    produto(u"ARROZ"_s, u"1111"_s, u"A-1"_s, 5.0, 1);
    produto(u"SAL"_s, u"2222"_s, u"S-1"_s, 1.0, 2);
    produto(u"CAFÉ"_s, u"3333"_s, u"C-1"_s, 1.0, 3);
    m_banco.dm().agrupaBuscaProdutos();
    m_grade.PopulaGridProdutos(m_banco.dm().FDQuery());

    m_banco.dm().executarComando(
        u"update produto set NOME_PRODUTO = 'ARROZ INTEGRAL', COD_EAN = '7777' where COD_INTERNO = 'A-1'"_s);
    m_banco.dm().executarComando(
        u"update produto set VALOR_PRODUTO = 2 where COD_INTERNO = 'S-1'"_s);
    m_banco.dm().executarComando(u"delete from produto where COD_INTERNO = 'C-1'"_s);

    produto(u"CAFÉ MOÍDO"_s, u"3334"_s, u"C-2"_s, 1.0, 4);
    // Until the texts are grouped again, and after.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        pesquisa(u"INTEGRAL"_s, 1);
        pesquisa(u"1111"_s, 0);
        pesquisa(u"7777"_s, 1);
        pesquisa(u"SAL"_s, 1);
        pesquisa(u"CAF"_s, 1);
        EXPECT_EQ(m_grade.linha(0).at(ModeloGradeProdutos::ColNome), u"CAFÉ MOÍDO"_s);
        pesquisa(u"3333"_s, 0);
        m_banco.dm().agrupaBuscaProdutos();
    }
}
