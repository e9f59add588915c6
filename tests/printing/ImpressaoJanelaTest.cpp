#include "ImpressaoJanela.h"

#include "FilaImpressao.h"
#include "PrintingTestSupport.h"
#include "ScopedRoot.h"
#include "TrabalhoImpressao.h"
#include "ValorDigitadoEdit.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace ImpressaoTeste;

namespace {

class Janela : public ::testing::Test
{
protected:
    Janela()
    {
        ImpressaoFila::ConfiguracaoInicial(etq);
        CbEtq.addItem(u"Gôndola"_s);
        ItemFila a = item(u"A"_s, 1);
        a.Seq = a.pagina = 1;
        fila.adicionar(a);
        impressao.impressao().setAbridorDocumento(&abridor);
    }
    ~Janela() override { ImpressaoJanela::substituirPedido({}); }

    ScopedRoot root;
    QWidget janela;
    QComboBox CbEtq {&janela};
    FilaImpressao fila;
    DadosConfig dados;
    QString porta = root.file(u"job.txt"_s);
    QStringList avisos;
    QList<int> contadores;
    TRvtETQ etq;
    AbridorGravado abridor;
    ImpressaoJanela impressao {{&janela, &CbEtq, &fila,
                                   [this] {
                                       return TrabalhoImpressao {etiqueta(u"etqZPLII"_s, 1, porta),
                                           {campo(u"PRODUTO"_s)}, fila.itens()};
                                   },
                                   [this]() -> const DadosConfig & { return dados; },
                                   [this](int itens) { contadores.append(itens); },
                                   [this](const QString &titulo, const QString &texto) {
                                       avisos.append(titulo + u'|' + texto);
                                   }},
        etq, banco()};
};

TEST_F(Janela, ImprimirSemEtiquetaEscolhida)
{
    CbEtq.clear();
    impressao.pnlImprimirClick();
    EXPECT_EQ(avisos, QStringList {u"|Selecione uma etiqueta! "_s});
    EXPECT_TRUE(lerArquivo(porta).isEmpty());
}

TEST_F(Janela, ImprimirEsvaziaFilaQuandoConfigurado)
{
    for (bool limpar : {false, true}) {
        SCOPED_TRACE(limpar);
        dados.limparFila = limpar;
        contadores.clear();
        impressao.pnlImprimirClick();
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
        EXPECT_TRUE(lerArquivo(porta).contains("^FDA^FS"));
        EXPECT_EQ(contadores, QList<int> {limpar ? 0 : 1});
        EXPECT_EQ(fila.rowCount(), limpar ? 0 : 1);
    }
}

TEST_F(Janela, ControleDeImpressaoPelaCaixaDeEntrada)
{
    dados.impressaoFreq = true;
    QStringList perguntas;
    ImpressaoJanela::substituirPedido([&](const QString &titulo, const QString &rotulo) {
        perguntas.append(titulo + u'|' + rotulo);
        return std::optional<QString>(u"9"_s);
    });
    impressao.pnlImprimirClick();
    EXPECT_EQ(perguntas,
        QStringList {u"Controle de Impressão|Informe a quantidade de itens a serem impressos "_s});
    EXPECT_EQ(avisos,
        QStringList {
            u"|O número informado é maior que a quantidade de produtos disponíveis em fila."_s});
}

TEST_F(Janela, ProgressoSoEmTrabalhosLongosECancelamentoAvisa)
{
    fila.limpar();
    ItemFila curto = item(u"A"_s, 5);
    curto.Seq = curto.pagina = 1;
    fila.adicionar(curto);
    // A short job shows no dialog, so nothing can cancel it.
    QTimer::singleShot(0, &janela, [&] {
        for (QProgressDialog *dialogo : janela.findChildren<QProgressDialog *>())
            dialogo->cancel();
    });
    impressao.pnlImprimirClick();
    EXPECT_EQ(lerArquivo(porta).count("^FDA^FS"), 5);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();

    fila.limpar();
    ItemFila longo = item(u"B"_s, 8);
    longo.Seq = longo.pagina = 1;
    fila.adicionar(longo);
    QFile::remove(porta);
    // The operator presses "Cancelar" as soon as the dialog shows.
    QTimer::singleShot(0, &janela, [&] {
        for (QProgressDialog *dialogo : janela.findChildren<QProgressDialog *>())
            dialogo->cancel();
    });
    impressao.pnlImprimirClick();
    EXPECT_EQ(avisos,
        QStringList {u"Ravelto Sistemas|Impressão cancelada. 0 linha(s) de etiquetas já "
                     u"enviada(s) à impressora continua(m) impressa(s); as demais não foram "
                     u"enviadas."_s});
    EXPECT_FALSE(lerArquivo(porta).contains("^FDB^FS"));
    EXPECT_EQ(fila.rowCount(), 1);
}

TEST_F(Janela, FalhaMostradaComAMensagemDoTrabalho)
{
    porta = u"TCP:127.0.0.1:1"_s;
    impressao.pnlImprimirClick();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().startsWith(
        u"Ravelto Sistemas|Não foi possível imprimir a etiqueta. \rMensagem Técnica : "_s))
        << avisos.first().toStdString();
    EXPECT_EQ(fila.rowCount(), 1);
}

TEST(ValorDigitadoCaixa, DigitosViramCentavos)
{
    QLineEdit edit;
    ValorDigitadoEdit::FormataValorDigitado(&edit);
    QTest::keyClicks(&edit, u"1a2,3"_s);
    EXPECT_EQ(edit.text(), u"1,23"_s);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"1,2"_s);
}

} // namespace
