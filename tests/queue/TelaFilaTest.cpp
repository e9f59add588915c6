#include "FilaImpressao.h"
#include "JanelaPrincipalDeTeste.h"
#include "Mensagem.h"
#include "ModeloGradeProdutos.h"
#include "Paths.h"
#include "SessaoUsuario.h"
#include "TfrmPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TelaFilaTest : public JanelaPrincipalDeTeste
{
protected:
    void SetUp() override
    {
        JanelaPrincipalDeTeste::SetUp();
        m_sessao.usuario = u"1234"_s;
        m_sessao.nomeUsuario = u"Mercado São Jorge"_s;
        const QDateTime base(QDate(2024, 3, 1), QTime(8, 0));
        m_banco.produto(
            {u"ARROZ"_s, u"7891000315507"_s, u"A-1"_s, 12.5, 10.0, base, 1, u"Branco"_s, {}});
        m_banco.produto({u"FEIJÃO"_s, u"7898681780525"_s, u"F-1"_s, 8.0, 7.0, base.addDays(1), 2,
            u"Preto"_s, {}});
    }
};

} // namespace

TEST_F(TelaFilaTest, WithoutATemplateNothingIsAdded)
{
    TfrmPrincipal &w = janela();
    EXPECT_EQ(w.gradeProdutos()->rowCount(), 2);
    EXPECT_EQ(w.StringGridPro->columnWidth(ModeloGradeProdutos::ColNome), 6 * 6);
    EXPECT_TRUE(w.StringGridPro->isColumnHidden(ModeloGradeProdutos::ColCaminhoImagem));
    w.pnlAdicionar->click();
    EXPECT_EQ(textos(), QStringList {u"Selecione uma etiqueta! "_s});
    EXPECT_EQ(QApplication::focusWidget(), w.CbEtq);
    EXPECT_EQ(w.CdsFila()->rowCount(), 0);
    EXPECT_EQ(w.lblFilaImpressao->text(), u"0 - Produtos na Fila de Impressão"_s);
    EXPECT_EQ(w.pnNomeUsuario->text(), u"Chave de Acesso: 1234 - Mercado São Jorge"_s);
}

TEST_F(TelaFilaTest, TheSelectedProductJoinsTheQueueAndTheCounterFollows)
{
    m_banco.etiqueta(1, u"Gôndola"_s, 2);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    TfrmPrincipal &w = janela();
    QStringList buscas;
    w.setBuscaImagemProduto([&](const QString &codBarras, const QString &caminho) {
        buscas.append(codBarras + u'|' + caminho);
    });

    w.pnlAdicionar->click(); // nothing selected yet: row 1
    w.StringGridPro->setCurrentIndex(w.gradeProdutos()->index(1, 0));
    EXPECT_EQ(w.linhaSelecionadaProduto(), 2);
    w.pnlMaisQtd->click();
    emit w.StringGridPro->doubleClicked(w.gradeProdutos()->index(1, 0));
    EXPECT_TRUE(m_dialogos.isEmpty()) << textos().join(u'|').toStdString();
    ASSERT_EQ(w.CdsFila()->rowCount(), 2);
    EXPECT_EQ(w.CdsFila()->itens().at(0).PRODUTO, u"FEIJÃO"_s);
    EXPECT_EQ(w.CdsFila()->itens().at(0).qtdimp, 1);
    EXPECT_EQ(w.CdsFila()->itens().at(1).PRODUTO, u"ARROZ"_s);
    EXPECT_EQ(w.CdsFila()->itens().at(1).VALOR, u"12,50"_s);
    EXPECT_EQ(w.CdsFila()->itens().at(1).qtdimp, 2);
    EXPECT_EQ(w.lblFilaImpressao->text(), u"2 - Produtos na Fila de Impressão"_s);
    EXPECT_EQ(
        buscas, (QStringList {u"7898681780525|fotos/x.jpg"_s, u"7891000315507|fotos/x.jpg"_s}));
    EXPECT_EQ(
        w.DBGrid2->model()->index(0, FilaImpressao::ColExcluir).data().toString(), u"Excluir"_s);

    // An empty quantity adds nothing.
    w.edtEtqQtd->clear();
    w.pnlAdicionar->click();
    EXPECT_EQ(textos(), QStringList {u"\"\" não é um número inteiro válido."_s});
    EXPECT_EQ(w.CdsFila()->rowCount(), 2);

    m_resposta = ResultadoDialogo::Nao;
    w.DBGrid2CellClick(w.CdsFila()->index(0, FilaImpressao::ColExcluir));
    EXPECT_EQ(w.CdsFila()->rowCount(), 2);
    m_resposta = ResultadoDialogo::Sim;
    w.DBGrid2CellClick(w.CdsFila()->index(0, FilaImpressao::ColExcluir));
    EXPECT_EQ(textos().value(2), u"Você tem certeza que deseja excluir o registro?"_s);
    EXPECT_EQ(w.lblFilaImpressao->text(), u"1 - Produtos na Fila de Impressão"_s);
    EXPECT_EQ(w.CdsFila()->itens().at(0).PRODUTO, u"ARROZ"_s);

    w.pnlLimpar->click();
    EXPECT_EQ(w.lblFilaImpressao->text(), u"0 - Produtos na Fila de Impressão"_s);
}

TEST_F(TelaFilaTest, QueueRowsCanBeEditedExceptTheirPosition)
{
    m_banco.etiqueta(1, u"Gôndola"_s, 2);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    TfrmPrincipal &w = janela();
    w.pnlAdicionar->click();
    FilaImpressao &fila = *w.CdsFila();
    w.DBGrid2CellClick(fila.index(0, FilaImpressao::ColProduto));
    EXPECT_NE(w.DBGrid2->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(fila.setData(fila.index(0, FilaImpressao::ColProduto), u"ARROZ TIPO 1"_s));
    EXPECT_TRUE(fila.setData(fila.index(0, FilaImpressao::ColQtdImp), u"5"_s));
    EXPECT_FALSE(fila.setData(fila.index(0, FilaImpressao::ColQtdImp), u"cinco"_s));
    EXPECT_FALSE(fila.setData(fila.index(0, FilaImpressao::ColSeq), 9));
    EXPECT_EQ(fila.itens().at(0).PRODUTO, u"ARROZ TIPO 1"_s);
    EXPECT_EQ(fila.itens().at(0).qtdimp, 5);
    EXPECT_EQ(fila.itens().at(0).Seq, 1);
}

TEST_F(TelaFilaTest, TheCountersNeverGoBelowOne)
{
    TfrmPrincipal &w = janela();
    struct Caso
    {
        QLineEdit *edit;
        QPushButton *menos;
        QPushButton *mais;
    };
    const Caso casos[] = {
        /* 0 */ {w.edtEtqQtd, w.pnlMenosQtd, w.pnlMaisQtd},
        /* 1 */ {w.EdtImpQtd, w.pnlMenosImp, w.pnlMaisImp},
    };
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(casos[row].edit->text(), u"1"_s);
        casos[row].menos->click();
        EXPECT_EQ(casos[row].edit->text(), u"1"_s);
        casos[row].mais->click();
        casos[row].mais->click();
        EXPECT_EQ(casos[row].edit->text(), u"3"_s);
        casos[row].menos->click();
        EXPECT_EQ(casos[row].edit->text(), u"2"_s);
    }
}

TEST_F(TelaFilaTest, EnterInTheSearchBoxSearches)
{
    m_banco.etiqueta(1, u"Só empresa"_s);
    m_banco.campo(1, 1, u"EMPRESA"_s);
    TfrmPrincipal &w = janela();
    ASSERT_TRUE(w.pnlEtiquetaSemProduto->isVisible());
    w.EdtSearchPro->setFocus();
    QTest::keyClicks(w.EdtSearchPro, u"arr"_s);
    EXPECT_EQ(w.EdtSearchPro->text(), u"ARR"_s);
    QTest::keyClick(w.EdtSearchPro, Qt::Key_Return);
    EXPECT_EQ(w.gradeProdutos()->celula(0, ModeloGradeProdutos::ColNome), u"ARROZ"_s);
    EXPECT_EQ(w.gradeProdutos()->celula(1, ModeloGradeProdutos::ColNome), QString());
    EXPECT_EQ(w.gradeProdutos()->rowCount(), 2);
    EXPECT_FALSE(w.pnlEtiquetaSemProduto->isVisible());
}

TEST_F(TelaFilaTest, ImprimirSendsTheQueueToTheTemplatesPort)
{
    const QString porta = Paths::join(Paths::rootFolder(), u"job.txt"_s);
    m_banco.dm().executarComando(
        u"insert into etiquetas_p (CODIGO, DESCRICAO, LARGURA, COLUNAS, PORTA, MODELO, DPI, "
        u"BACKFEED, INVERTIDO, ORIENTACAO, AVANCO_FEED, TOPO, ESQUERDA, BARRA_ALTURA, "
        u"BARRA_LARGURA, BARRA_FINA) values (1, 'Gôndola', 33, 1, ?, 'etqZPLII', 'dpi203', "
        u"'bfNone', 'N', 'NORMAL', 0, 1, 1, 5, 2, 2)"_s,
        {porta});
    m_banco.campo(1, 1, u"PRODUTO"_s);
    TfrmPrincipal &w = janela();
    w.StringGridPro->setCurrentIndex(w.gradeProdutos()->index(1, 0));
    w.pnlAdicionar->click();
    ASSERT_EQ(w.CdsFila()->rowCount(), 1);

    w.pnlImprimir->click();
    EXPECT_TRUE(m_dialogos.isEmpty()) << textos().join(u'|').toStdString();
    QFile job(porta);
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    const QByteArray enviado = job.readAll();
    EXPECT_TRUE(enviado.startsWith("^XA")) << enviado.toStdString();
    EXPECT_TRUE(enviado.contains("^FDARROZ^FS")) << enviado.toStdString();
    EXPECT_EQ(w.CdsFila()->rowCount(), 1);
    EXPECT_EQ(w.lblFilaImpressao->text(), u"1 - Produtos na Fila de Impressão"_s);
}
