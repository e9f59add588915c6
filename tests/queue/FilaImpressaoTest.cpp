#include "FilaImpressao.h"

#include "BancoDeTeste.h"
#include "ConfigIni.h"
#include "Erro.h"
#include "ModeloCamposEtiqueta.h"
#include "ModeloEtiquetas.h"
#include "ServicoFila.h"
#include "TrabalhoImpressao.h"
#include "VerificacaoGtin.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

using Situacao = ServicoFila::Resultado::Situacao;

// The 11 cells of a product-grid row.
QStringList celulas(const QString &nome, const QString &valor = u"12,9"_s,
    const QString &ean = u"7891000315507"_s, const QString &atacado = u"10,5"_s)
{
    return {nome, valor, ean, u"Azul"_s, u"A-1"_s, u"M"_s, u"UN"_s, atacado, u"3"_s,
        u"fotos/a.jpg"_s, u"01/03/2024 08:00:00"_s};
}

class FilaImpressaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dados.nomeEmpresa = u"Padaria Pão Quente"_s;
        m_dados.complemento = u"Centro"_s;
        m_dados.informacao1 = u"I1"_s;
        m_dados.informacao2 = u"I2"_s;
        m_dados.informacao3 = u"I3"_s;
        m_banco.etiqueta(1, u"Gôndola"_s, 3);
        m_banco.campo(1, 1, u"PRODUTO"_s);
        m_banco.etiqueta(2, u"Só empresa"_s, 2);
        m_banco.campo(2, 2, u"EMPRESA"_s);
        m_banco.campo(3, 2, u"VALOR CAMPO EDITÁVEL"_s);
    }

    ServicoFila::Resultado adiciona(
        const QStringList &linha, const QString &etiqueta = u"Gôndola"_s, bool validarEan = true)
    {
        return m_servico.adicionarDaGrade(etiqueta, linha, u"2"_s, m_dados, validarEan);
    }

    QList<std::pair<int, int>> posicoes() const
    {
        QList<std::pair<int, int>> lista;
        for (const ItemFila &item : m_fila.itens())
            lista.append({item.pagina, item.Seq});
        return lista;
    }

    BancoDeTeste m_banco;
    DadosConfig m_dados;
    FilaImpressao m_fila;
    ServicoFila m_servico {m_banco.dm(), m_fila};
};

} // namespace

TEST(VerificacaoGtinTest, TheCheckDigitAndTheQueueChecks)
{
    EXPECT_EQ(VerificacaoGtin::CalculaDigitoEan(u"789868178052"), u"5"_s);
    EXPECT_EQ(VerificacaoGtin::CalculaDigitoEan(u"7891000"), u"3"_s);
    const QString naoNumerico
        = u"Código GTIN inválido, o código GTIN deve conter somente números."_s;
    const QString digitoErrado = u"Código GTIN inválido."_s;
    const QString massaNaoNumerico
        = u"Não foi possível adicionar o produto a fila de impressão.\r\rMensagem Técnica: "
          u"Código GTIN inválido, o código GTIN deve conter somente números."_s;
    const QString massaDigito
        = u"Não foi possível adicionar o produto a fila de impressão.\r\rCódigo GTIN inválido, "
          u"acesse o sistema online, direcione-se ao cadastro do produto e realize a geração de "
          u"um código válido ( EAN-8, EAN-13 ). "_s;
    struct Caso
    {
        QString codigo;
        QString mensagem;
        QString mensagemEmMassa;
    };
    const Caso casos[] = {
        /* 0 */ {u"7898681780525"_s, {}, {}},
        /* 1 */ {u"7898681780522"_s, digitoErrado, massaDigito},
        /* 2 */ {u"789868178052A"_s, naoNumerico, massaNaoNumerico},
        /* 3 */ {u"ABC"_s, {}, {}},
        /* 4 */ {u"12345"_s, {}, {}},
        /* 5 */ {QString(), {}, {}},
        /* 6 */ {u"78910003"_s, {}, {}},
        /* 7 */ {u"78910006"_s, digitoErrado, massaDigito},
        /* 8 */ {u"036000291452"_s, {}, {}},
        /* 9 */ {u"17898681780522"_s, {}, {}},
        /* 10 */ {u"1789868178052X"_s, naoNumerico, massaNaoNumerico},
    };
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(VerificacaoGtin::validarEan(casos[row].codigo), casos[row].mensagem);
        EXPECT_EQ(
            VerificacaoGtin::validarEanEmMassa(casos[row].codigo), casos[row].mensagemEmMassa);
    }
}

TEST(ServicoFilaPrecoTest, PriceTexts)
{
    struct Caso
    {
        QString celula;
        bool removerCifrao;
        QString esperado;
    };
    const Caso casos[] = {
        /* 0 */ {u"1234,5"_s, false, u"1234,50"_s},
        /* 1 */ {u"12,9"_s, true, u"12,90"_s},
        /* 2 */ {u"1500000"_s, false, u"1500000,00"_s},
        /* 3 */ {QString(), false, u"R$:0,00"_s},
        /* 4 */ {QString(), true, u"0,00"_s},
        /* 5 */ {u"0"_s, false, u"0,00"_s},
    };
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ServicoFila::textoPreco(casos[row].celula, casos[row].removerCifrao),
            casos[row].esperado);
    }
    struct CasoBanco
    {
        QVariant valor;
        bool removerCifrao;
        QString esperado;
    };
    const CasoBanco casosBanco[] = {
        /* 0 */ {-1.5, false, u"R$:0,00"_s},
        /* 1 */ {-1.5, true, u"0,00"_s},
        /* 2 */ {QVariant(), false, u"0,00"_s},
        /* 3 */ {1234.5, false, u"1234,50"_s},
    };
    for (std::size_t row = 0; row < std::size(casosBanco); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ServicoFila::textoPreco(casosBanco[row].valor, casosBanco[row].removerCifrao),
            casosBanco[row].esperado);
    }
    for (const QString &invalido : {u"abc"_s, u"1.234,5"_s}) {
        try {
            ServicoFila::textoPreco(invalido, false);
            ADD_FAILURE() << invalido.toStdString();
        } catch (const Erro &erro) {
            EXPECT_EQ(erro.mensagem(), u"\"%1\" não é um valor numérico válido."_s.arg(invalido));
        }
    }
}

TEST_F(FilaImpressaoTest, PositionsFillEachRowOfLabels)
{
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(adiciona(celulas(u"P%1"_s.arg(i))).situacao, Situacao::Adicionado);
    const QList<std::pair<int, int>> esperadas {
        {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}};
    EXPECT_EQ(posicoes(), esperadas);

    // The gap of a deleted row stays.
    m_fila.excluir(1);
    adiciona(celulas(u"P7"_s));
    EXPECT_EQ(posicoes().constLast(), std::pair(3, 2));
    EXPECT_EQ(m_fila.rowCount(), 7);

    // A template with fewer columns: Seq keeps growing on the same row.
    m_banco.etiqueta(3, u"Estreita"_s, 1);
    m_banco.campo(4, 3, u"PRODUTO"_s);
    adiciona(celulas(u"P8"_s), u"Estreita"_s);
    EXPECT_EQ(posicoes().constLast(), std::pair(3, 3));
}

TEST_F(FilaImpressaoTest, TheRowCopiesTheGridCellsAndTheSettings)
{
    ASSERT_EQ(adiciona(celulas(u"ARROZ"_s, u"1234,5"_s, u"7891000315507"_s, QString())).situacao,
        Situacao::Adicionado);
    const ItemFila &item = m_fila.itens().at(0);
    EXPECT_EQ(item.PRODUTO, u"ARROZ"_s);
    EXPECT_EQ(item.VALOR, u"1234,50"_s);
    EXPECT_EQ(item.VALOR_ATACADO, u"R$:0,00"_s);
    EXPECT_EQ(item.CODBARRAS, u"7891000315507"_s);
    EXPECT_EQ(item.CODINTERNO, u"A-1"_s);
    EXPECT_EQ(item.COR, u"Azul"_s);
    EXPECT_EQ(item.TAMANHO, u"M"_s);
    EXPECT_EQ(item.SIGLA, u"UN"_s);
    EXPECT_EQ(item.CaminhoImagem, u"fotos/a.jpg"_s);
    EXPECT_EQ(item.DATACADASTRO, u"01/03/2024 08:00:00"_s);
    EXPECT_EQ(item.EMPRESA, u"Padaria Pão Quente"_s);
    EXPECT_EQ(item.COMPLEMENTO, u"Centro"_s);
    EXPECT_EQ(item.INF3, u"I3"_s);
    EXPECT_EQ(item.qtdimp, 2);
    EXPECT_EQ(item.CAMPOEDITAVEL, QString());
    EXPECT_FALSE(item.PROMOVALORVAREJO);

    // A template without product fields queues a custom label whatever is selected.
    adiciona(celulas(u"FEIJÃO"_s), u"Só empresa"_s);
    const ItemFila &personalizada = m_fila.itens().at(1);
    EXPECT_EQ(personalizada.PRODUTO, u"ETIQUETA PERSONALIZADA"_s);
    EXPECT_EQ(personalizada.EMPRESA, u"Padaria Pão Quente"_s);
    EXPECT_EQ(personalizada.VALOR, QString());
    EXPECT_EQ(personalizada.INF1, QString());
    EXPECT_EQ(personalizada.qtdimp, 2);

    // An empty grid row gives empty texts and the zero prices.
    m_dados.removerCifrao = true;
    adiciona(QStringList(11, QString()));
    EXPECT_EQ(m_fila.itens().at(2).PRODUTO, QString());
    EXPECT_EQ(m_fila.itens().at(2).VALOR, u"0,00"_s);
    EXPECT_EQ(m_fila.itens().at(2).VALOR_ATACADO, u"0,00"_s);
}

TEST_F(FilaImpressaoTest, LongTextsAreCutAndLeaveTheCodePage)
{
    QStringList linha = celulas(QString(250, u'A') + u"Ω"_s);
    linha[6] = u"CAIXAS"_s;
    adiciona(linha);
    EXPECT_EQ(m_fila.itens().at(0).PRODUTO, QString(200, u'A'));
    EXPECT_EQ(m_fila.itens().at(0).SIGLA, u"CAIXA"_s);
    adiciona(celulas(u"MAÇÃ Ω €"_s));
    EXPECT_EQ(m_fila.itens().at(1).PRODUTO, u"MAÇÃ ? €"_s);
}

TEST_F(FilaImpressaoTest, RefusalsAndFailuresAddNothing)
{
    // Wrong check digit: refused when the setting asks, queued otherwise.
    const QStringList errado = celulas(u"ARROZ"_s, u"1"_s, u"7898681780522"_s);
    const ServicoFila::Resultado recusa = adiciona(errado);
    EXPECT_EQ(recusa.situacao, Situacao::GtinRecusado);
    EXPECT_EQ(recusa.mensagem, u"Código GTIN inválido."_s);
    EXPECT_EQ(m_fila.rowCount(), 0);
    EXPECT_EQ(adiciona(errado, u"Gôndola"_s, false).situacao, Situacao::Adicionado);
    EXPECT_EQ(m_fila.rowCount(), 1);

    EXPECT_EQ(adiciona(celulas(u"X"_s), u"Não existe"_s).situacao, Situacao::EtiquetaNaoEncontrada);
    for (const QString &quantidade : {QString(), u"dois"_s}) {
        try {
            m_servico.adicionarDaGrade(u"Gôndola"_s, celulas(u"X"_s), quantidade, m_dados, true);
            ADD_FAILURE() << quantidade.toStdString();
        } catch (const Erro &erro) {
            EXPECT_EQ(erro.mensagem(), u"\"%1\" não é um número inteiro válido."_s.arg(quantidade));
        }
    }
    EXPECT_THROW(adiciona(celulas(u"X"_s, u"doze"_s)), Erro);
    EXPECT_EQ(m_fila.rowCount(), 1);
}

TEST_F(FilaImpressaoTest, TheBulkSelectionAlwaysChecksTheBarCode)
{
    m_banco.produto({u"ARROZ"_s, u"7898681780522"_s, u"A-1"_s, 5.0, -1.0,
        QDateTime::currentDateTime(), 10, u"Azul"_s, {}});
    m_banco.produto({u"FEIJÃO"_s, u"7891000315507"_s, u"F-1"_s, QVariant(), -1.0,
        QDateTime::currentDateTime(), 11, u"Preto"_s, {}});
    QSqlQuery query(m_banco.dm().Conexao());
    TDmPrincipal::executar(query, u"select * from produto order by ID_GRADE"_s);
    ASSERT_TRUE(query.next());
    const QSqlRecord arroz = query.record();
    ASSERT_TRUE(query.next());
    const QSqlRecord feijao = query.record();
    query.finish();

    const ServicoFila::Resultado recusa
        = m_servico.adicionarDaSelecaoEmMassa(u"Gôndola"_s, arroz, m_dados);
    EXPECT_EQ(recusa.situacao, Situacao::GtinRecusado);
    EXPECT_TRUE(recusa.mensagem.startsWith(
        u"Não foi possível adicionar o produto a fila de impressão.\r\rCódigo GTIN inválido"_s));
    EXPECT_EQ(m_banco.inteiro(u"select CHECK_PROD from produto where ID_GRADE = 10"_s), 0);
    EXPECT_EQ(m_banco.inteiro(u"select CHECK_PROD from produto where ID_GRADE = 11"_s), 1);

    ASSERT_EQ(m_servico.adicionarDaSelecaoEmMassa(u"Gôndola"_s, feijao, m_dados).situacao,
        Situacao::Adicionado);
    const ItemFila &item = m_fila.itens().at(0);
    EXPECT_EQ(item.PRODUTO, u"FEIJÃO"_s);
    EXPECT_EQ(item.VALOR, u"0,00"_s);
    EXPECT_EQ(item.VALOR_ATACADO, u"R$:0,00"_s);
    EXPECT_EQ(item.CODINTERNO, u"F-1"_s);
    EXPECT_EQ(item.TAMANHO, u"M"_s);
    EXPECT_EQ(item.SIGLA, u"UN"_s);
    EXPECT_EQ(item.COR, QString());
    EXPECT_EQ(item.CaminhoImagem, QString());
    EXPECT_EQ(item.INF2, u"I2"_s);
    EXPECT_EQ(item.qtdimp, 1);
}

TEST_F(FilaImpressaoTest, ThePrintJobGetsTheTemplateItsFieldsAndTheRowsInOrder)
{
    ModeloEtiquetas etiquetas(m_banco.dm());
    ModeloCamposEtiqueta campos(m_banco.dm());
    etiquetas.abrir();
    ASSERT_TRUE(etiquetas.localizarPorDescricao(u"Só empresa"_s));
    campos.abrir(etiquetas.etiquetaAtual().codigo());
    for (int i = 0; i < 3; ++i)
        adiciona(celulas(u"P%1"_s.arg(i)), u"Só empresa"_s);
    m_fila.excluir(0);
    const TrabalhoImpressao trabalho = TrabalhoImpressao::montar(etiquetas, campos, m_fila);
    EXPECT_EQ(trabalho.etiqueta.descricao(), u"Só empresa"_s);
    ASSERT_EQ(trabalho.campos.size(), 2);
    EXPECT_EQ(trabalho.campos.at(1).descricao, u"VALOR CAMPO EDITÁVEL"_s);
    ASSERT_EQ(trabalho.itens.size(), 2);
    EXPECT_EQ(std::pair(trabalho.itens.at(0).pagina, trabalho.itens.at(0).Seq), std::pair(1, 2));
    EXPECT_EQ(std::pair(trabalho.itens.at(1).pagina, trabalho.itens.at(1).Seq), std::pair(2, 1));
}
