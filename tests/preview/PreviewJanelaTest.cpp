// The template editor's preview and the Davavu path through the real windows, a
// real database and the real rendering service on 127.0.0.1.
#include "AbridorDocumento.h"
#include "AppStyle.h"
#include "ConfigIni.h"
#include "Erro.h"
#include "FilaImpressao.h"
#include "ImpressaoFila.h"
#include "ImpressaoJanela.h"
#include "Mensagem.h"
#include "ModeloCamposEtiqueta.h"
#include "ModeloEtiquetas.h"
#include "PreviewEtiqueta.h"
#include "PreviewTestSupport.h"
#include "RenderTestSupport.h"
#include "RenderizadorServico.h"
#include "ScopedRoot.h"
#include "SessaoUsuario.h"
#include "TDmPrincipal.h"
#include "TfrmPreVisualizarEtiquetas.h"
#include "TfrmPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kCodigoExemplo = u"7898681780522"_s;
const QString kSemConexao = u"Pré-visualização da Etiqueta - Sem conexão de Internet"_s;

QByteArray lerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

class AbridorGravado final : public AbridorDocumento
{
public:
    QByteArrayList documentos;
    void abrir(const QString &arquivo) override { documentos.append(lerArquivo(arquivo)); }
};

class PreviewJanelaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialogos::substituir([this](const Dialogos::Pedido &pedido) {
            dialogos.append(pedido.texto);
            return ResultadoDialogo::Sim;
        });
        // Template 1: the product name, the bar code at 12 mm across and 7 mm down, two
        // labels across 50 mm (130 / 2.6) apart.
        etiqueta(1, u"Gôndola"_s, u"dpi203"_s, 2);
        campo(1, 1, u"PRODUTO"_s, 1, 1, 2, 30);
        campo(2, 1, u"CÓDIGO DE BARRA"_s, 10, 6, 1, 20);
        // Template 2: one fixed text in the large scalable font at 42 mm across and
        // 2 mm down, no bar code.
        etiqueta(2, u"Prateleira"_s, u"dpi203"_s, 1);
        campo(3, 2, u"VALOR CAMPO EDITÁVEL"_s, 40, 1, 9, 20, u"OK"_s);
    }

    void TearDown() override
    {
        frmPreVisualizar.reset();
        janela.reset();
        Dialogos::substituir({});
    }

    void etiqueta(
        int codigo, const QString &descricao, const QString &dpi, int colunas, int largura = 130)
    {
        dm.executarComando(
            u"insert into etiquetas_p (CODIGO, DESCRICAO, LARGURA, ALTURA, ESQUERDA, TOPO, "
            u"COLUNAS, ESPACAMENTO, BARRA_ALTURA, BARRA_LARGURA, BARRA_FINA, PORTA, MODELO, DPI, "
            u"BACKFEED, INVERTIDO, ORIENTACAO, AVANCO_FEED, ESPACO_TEXTO) values "
            u"(?, ?, ?, 17, 2, 1, ?, 0, 8, 2, 2, ?, 'etqZPLII', ?, 'bfNone', 'N', 'NORMAL', 0, 0)"_s,
            {codigo, descricao, largura, colunas, root.file(u"impressora.txt"_s), dpi});
    }

    void campo(int codigo, int etiqueta, const QString &descricao, int coluna, int linha,
        int fontes, int caracteres, const QString &valorEditavel = {})
    {
        dm.executarComando(
            u"insert into etiqueta_p_campos (CODIGO, FK_ETIQUETAS, DESCRICAO, VALOR_EDITAVEL, "
            u"COLUNA, LINHA, FONTES, CARACTERES, MAXLINHAS) values (?, ?, ?, ?, ?, ?, ?, ?, 1)"_s,
            {codigo, etiqueta, descricao, valorEditavel, coluna, linha, fontes, caracteres});
    }

    TfrmPrincipal &abrir()
    {
        janela = std::make_unique<TfrmPrincipal>(dm, sessao);
        frmPreVisualizar = std::make_unique<TfrmPreVisualizarEtiquetas>(*janela);
        janela->impressao().impressao().setAbridorDocumento(&abridor);
        janela->mostrar();
        QApplication::setActiveWindow(janela.get());
        return *janela;
    }

    // The template list's double click: the editor opens and shows the preview.
    void editar(const QString &descricao)
    {
        janela->pnlConfigurarEtiqueta->click();
        ASSERT_TRUE(janela->QryEtiquetas()->localizarPorDescricao(descricao));
        janela->DBGrid1DblClick();
    }

    QImage imagemMostrada() const { return janela->pnlImgPreview->pixmap().toImage(); }
    // The service's answer, which the panel shows scaled down to its size.
    static QImage imagemRecebida() { return QImage(PreviewEtiqueta::arquivoImagem()); }
    QSize tamanhoNoPainel(const QImage &imagem) const
    {
        return imagem.size().scaled(
            janela->pnlImgPreview->contentsRect().size(), Qt::KeepAspectRatio);
    }

    ScopedRoot root;
    TDmPrincipal dm;
    ServicoDeTeste servico;
    NavegadorGravado navegador;
    SessaoUsuario sessao;
    AbridorGravado abridor;
    std::unique_ptr<TfrmPrincipal> janela;
    std::unique_ptr<TfrmPreVisualizarEtiquetas> frmPreVisualizar;
    QStringList dialogos;
};

} // namespace

TEST(PreencheFilaExemplo, OneSampleItemPerLabelAcross)
{
    DadosConfig dados;
    dados.nomeEmpresa = u"Loja Ação"_s;
    dados.complemento = u"Centro"_s;
    dados.informacao1 = u"Troca em 7 dias"_s;
    dados.informacao2 = u"Inf 2"_s;
    dados.informacao3 = u"Inf 3"_s;
    const struct
    {
        QString colunas;
        int itens;
        QString erro;
    } casos[] = {
        {u"2"_s, 2, {}}, // 0
        {u" 1 "_s, 1, {}}, // 1
        {u"0"_s, 0, {}}, // 2
        {u"abc"_s, 0, u"\"abc\" não é um número inteiro válido."_s}, // 3
        {QString(), 0, u"\"\" não é um número inteiro válido."_s}, // 4
    };
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        FilaImpressao fila;
        ItemFila doOperador;
        doOperador.PRODUTO = u"ARROZ"_s;
        fila.adicionar(doOperador);
        QString erro;
        try {
            PreviewEtiqueta::PreencheFilaExemplo(fila, casos[linha].colunas, dados);
        } catch (const Erro &e) {
            erro = e.mensagem();
        }
        EXPECT_EQ(erro, casos[linha].erro);
        ASSERT_EQ(fila.itens().size(), casos[linha].itens);
        for (int i = 0; i < casos[linha].itens; ++i) {
            const ItemFila &item = fila.itens().at(i);
            EXPECT_EQ(item.Seq, i + 1);
            EXPECT_EQ(item.pagina, 1);
            EXPECT_EQ(item.EMPRESA, u"Loja Ação"_s);
            EXPECT_EQ(item.COMPLEMENTO, u"Centro"_s);
            EXPECT_EQ(item.PRODUTO, u"EX PRODUTO DE TESTE"_s);
            EXPECT_EQ(item.VALOR, u"0,00"_s);
            EXPECT_EQ(item.VALOR_ATACADO, u"0,00"_s);
            EXPECT_EQ(item.CODBARRAS, kCodigoExemplo);
            EXPECT_EQ(item.CODINTERNO, u"12345"_s);
            EXPECT_EQ(item.COR, u"Azul"_s);
            EXPECT_EQ(item.TAMANHO, u"10"_s);
            EXPECT_EQ(item.SIGLA, u"KG"_s);
            EXPECT_EQ(item.INF1, u"Troca em 7 dias"_s);
            EXPECT_EQ(item.INF2, u"Inf 2"_s);
            EXPECT_EQ(item.INF3, u"Inf 3"_s);
            EXPECT_EQ(item.qtdimp, 3);
            EXPECT_EQ(item.DATACADASTRO, u"01/01/2024"_s);
            EXPECT_EQ(item.PROMOVALORVAREJO, 10.5);
        }
    }
}

TEST_F(PreviewJanelaTest, TheLabelShowsUnderTheFieldGridAndItsBarCodeReadsBack)
{
    TfrmPrincipal &w = abrir();
    editar(u"Gôndola"_s);
    EXPECT_EQ(w.lblPrevisualizar->text(), u"Pré-visualização da Etiqueta:"_s);
    EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(navegador.enderecos.isEmpty());

    // Three rows of each of the two sample items, two labels to a row.
    const QByteArray comandos = lerArquivo(ImpressaoFila::arquivoPreview());
    EXPECT_EQ(comandos.count("^XA"), 6);
    EXPECT_EQ(comandos.count("^FDEX PRODUTO DE TESTE^FS"), 12);
    EXPECT_EQ(w.CdsFila()->rowCount(), 0);
    EXPECT_EQ(w.lblFilaImpressao->text(), u"0 - Produtos na Fila de Impressão"_s);

    const QImage imagem = imagemRecebida();
    ASSERT_EQ(imagem.size(), QSize(853, 142));
    const QImage mostrada = imagemMostrada();
    EXPECT_EQ(mostrada.size(), tamanhoNoPainel(imagem));
    EXPECT_LE(mostrada.height(), 190);
    // Each label's bar code at 12 mm across (96 dots, then 50 mm further: 496) and
    // 7 mm down (56 dots), 8 mm (64 dots) high.
    for (int esquerda : {96, 496}) {
        SCOPED_TRACE(esquerda);
        const QRect barras = inkBounds(imagem, QRect(esquerda - 40, 40, 370, 80));
        EXPECT_EQ(barras.topLeft(), QPoint(esquerda, 56));
        EXPECT_EQ(barras.height(), 64);
        // The sample code's check digit is wrong, so it prints as Code 128.
        EXPECT_EQ(decodeSymbols(imagem.copy(esquerda - 60, 0, 400, 142)),
            QStringList {u"CODE-128:"_s + kCodigoExemplo});
    }

    // "Atualizar Etiqueta" draws it again.
    w.pnlImgPreview->clear();
    w.pnlAtualizarEtiqueta->click();
    EXPECT_EQ(imagemMostrada(), mostrada);
    EXPECT_TRUE(dialogos.isEmpty());
}

TEST_F(PreviewJanelaTest, TwoPreviewsOfDifferentTemplatesEachShowTheirOwnLabel)
{
    // A preview never goes the Davavu way.
    ConfigIni().setUsarDavavu(true);
    TfrmPrincipal &w = abrir();
    editar(u"Gôndola"_s);
    const QImage primeira = imagemMostrada();
    EXPECT_EQ(decodeSymbols(imagemRecebida()), QStringList {u"CODE-128:"_s + kCodigoExemplo});

    w.pnlVoltarCadEti->click();
    editar(u"Prateleira"_s);
    EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u'\n').toStdString();
    const QByteArray comandos = lerArquivo(ImpressaoFila::arquivoPreview());
    EXPECT_EQ(comandos.count("^XA"), 3);
    EXPECT_FALSE(comandos.contains("PRODUTO DE TESTE"));
    EXPECT_FALSE(comandos.contains("^BC"));

    EXPECT_NE(imagemMostrada(), primeira);
    const QImage segunda = imagemRecebida();
    EXPECT_EQ(decodeSymbols(segunda), QStringList());
    // "OK" from 42 mm across, 2 mm down (336, 16 dots), and nothing where the first
    // template printed. Font V is a bitmap font of 80 x 71 dots: asked for 117 x 117
    // it prints once as high and twice as wide, 80 x 142 dots a character.
    EXPECT_TRUE(comandos.contains("^FO336,16^AVN,117,117^FDOK^FS"));
    const QRect texto = inkBounds(segunda);
    EXPECT_GE(texto.left(), 336);
    EXPECT_LE(texto.left(), 336 + 117 / 4);
    EXPECT_GE(texto.top(), 16);
    EXPECT_LE(texto.top(), 16 + 80 / 3);
    EXPECT_LE(texto.bottom(), 16 + 80);
    EXPECT_LE(texto.right(), 336 + 2 * 142);
    EXPECT_TRUE(abridor.documentos.isEmpty());
}

TEST_F(PreviewJanelaTest, TheResolutionOfTheTemplatePicksTheServiceResolution)
{
    // The service draws 8, 12 and 24 dots per millimetre at 203, 300 and 600 dpi.
    const struct
    {
        QString dpi;
        QSize tamanho;
    } casos[] = {
        {u"dpi300"_s, {1260, 210}}, // 0
        {u"dpi600"_s, {2520, 420}}, // 1
        {u"dpi203"_s, {853, 142}}, // 2
    };
    TfrmPrincipal &w = abrir();
    editar(u"Prateleira"_s);
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        // Typed, not saved: the preview stores the template first.
        w.cbxDpi->setCurrentText(casos[linha].dpi);
        w.pnlAtualizarEtiqueta->click();
        EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u'\n').toStdString();
        EXPECT_FALSE(w.QryEtiquetas()->emEdicao());
        QSqlQuery gravada(dm.Conexao());
        TDmPrincipal::executar(gravada, u"select DPI from etiquetas_p where CODIGO = 2"_s);
        ASSERT_TRUE(gravada.next());
        EXPECT_EQ(gravada.value(0).toString(), casos[linha].dpi);
        const QImage recebida = imagemRecebida();
        EXPECT_EQ(recebida.size(), casos[linha].tamanho);
        EXPECT_EQ(imagemMostrada().size(), tamanhoNoPainel(recebida));
    }
}

TEST_F(PreviewJanelaTest, WithoutTheServiceTheCaptionSaysSoAndThePictureStays)
{
    TfrmPrincipal &w = abrir();
    editar(u"Gôndola"_s);
    const QImage anterior = imagemMostrada();
    ASSERT_FALSE(anterior.isNull());
    ItemFila doOperador;
    doOperador.PRODUTO = u"ARROZ"_s;
    w.CdsFila()->adicionar(doOperador);

    servico.parar();
    w.pnlAtualizarEtiqueta->click();
    EXPECT_EQ(w.lblPrevisualizar->text(), kSemConexao);
    EXPECT_EQ(imagemMostrada(), anterior);
    EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(navegador.enderecos.isEmpty());
    ASSERT_EQ(w.CdsFila()->rowCount(), 1);
    EXPECT_EQ(w.CdsFila()->itens().at(0).PRODUTO, u"ARROZ"_s);
}

TEST_F(PreviewJanelaTest, AServiceErrorOpensTheServicePageInTheBrowser)
{
    TfrmPrincipal &w = abrir();
    editar(u"Gôndola"_s);
    const QImage anterior = imagemMostrada();
    servico.apontarPara(u"fora/"_s);
    w.pnlAtualizarEtiqueta->click();

    const QString zpl = PreviewEtiqueta::zplDoArquivo(ImpressaoFila::arquivoPreview());
    EXPECT_TRUE(zpl.contains(u"^FDEX PRODUTO DE TESTE^FS\r\n"_s)) << zpl.toStdString();
    const QUrl endereco(servico.base() + u"fora/v1/printers/8dpmm/labels/4.2x0.7/0/?"_s);
    EXPECT_EQ(
        navegador.enderecos, QList<QUrl> {RenderizadorServico::enderecoNavegador(endereco, zpl)});
    EXPECT_EQ(imagemMostrada(), anterior);
    EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u'\n').toStdString();
    EXPECT_EQ(w.CdsFila()->rowCount(), 0);
}

TEST_F(PreviewJanelaTest, ASampleJobErrorReachesTheEditorAndKeepsTheSampleItems)
{
    TfrmPrincipal &w = abrir();
    editar(u"Gôndola"_s);
    int previews = 0;
    w.setPreVisualizar([&] {
        ++previews;
        frmPreVisualizar->frmPreVisualizarEtiquetas();
    });
    // The preview file cannot be written.
    QFile::remove(ImpressaoFila::arquivoPreview());
    ASSERT_TRUE(QDir().mkpath(ImpressaoFila::arquivoPreview()));

    const struct
    {
        std::function<void()> acao;
        int previews; // the list's double click tries once more before it tells
    } casos[] = {
        {[&] { w.pnlAtualizarEtiqueta->click(); }, 1}, // 0
        {[&] { editar(u"Gôndola"_s); }, 2}, // 1
    };
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        previews = 0;
        dialogos.clear();
        w.PgEtiquetaPersonalizada->setCurrentWidget(w.TbListEtiqueta);
        casos[linha].acao();
        EXPECT_EQ(previews, casos[linha].previews);
        EXPECT_EQ(dialogos,
            QStringList {u"Não foi possível abrir o arquivo "_s + ImpressaoFila::arquivoPreview()
                + u": Is a directory"_s});
        EXPECT_EQ(w.CdsFila()->rowCount(), 2);
    }
}

TEST_F(PreviewJanelaTest, TheEditorRunsThePreviewWhereTheOperatorExpectsIt)
{
    TfrmPrincipal &w = abrir();
    editar(u"Gôndola"_s);
    ModeloCamposEtiqueta &campos = *w.QryEtiquetaCampos();
    int coluna = 1;
    const auto alteraCampo = [&] {
        ASSERT_TRUE(campos.setData(campos.index(0, ModeloCamposEtiqueta::ColColuna), ++coluna));
        ASSERT_TRUE(campos.pendente());
    };
    const struct
    {
        QString acao;
        std::function<void()> executar;
    } casos[] = {
        {u"Atualizar Etiqueta"_s,
            [&] {
                w.pnlAtualizarEtiqueta->click();
            }}, // 0
        {u"double click on the list"_s,
            [&] {
                editar(u"Gôndola"_s);
            }}, // 1
        {u"Enter in the field grid"_s,
            [&] {
                alteraCampo();
                w.DBGrid3->setFocus();
                QTest::keyClick(w.DBGrid3, Qt::Key_Return);
            }}, // 2
        {u"leaving the field grid"_s,
            [&] {
                // The sample job's progress dialog took the activation away.
                QApplication::setActiveWindow(&w);
                w.DBGrid3->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), w.DBGrid3);
                alteraCampo();
                w.edtDescricao->setFocus();
            }}, // 3
        {u"deleting a field row"_s,
            [&] {
                w.DBGrid3CellClick(campos.index(0, ModeloCamposEtiqueta::ColExcluir));
                ASSERT_EQ(campos.rowCount(), 1);
            }}, // 4
    };
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(casos[linha].acao.toStdString());
        w.pnlImgPreview->clear();
        casos[linha].executar();
        EXPECT_FALSE(campos.pendente());
        EXPECT_FALSE(imagemMostrada().isNull());
    }
    // The deleted row was the product name: only the bar codes remain.
    EXPECT_EQ(decodeSymbols(imagemRecebida()), QStringList {u"CODE-128:"_s + kCodigoExemplo});
    EXPECT_EQ(dialogos, QStringList {u"Você tem certeza que deseja excluir o registro?"_s});
}

TEST_F(PreviewJanelaTest, TheDavavuPathOpensOnePdfDocumentPerRow)
{
    etiqueta(3, u"Davavu"_s, u"dpi203"_s, 1);
    campo(4, 3, u"PRODUTO"_s, 1, 1, 2, 30);
    ConfigIni().setUsarDavavu(true);
    TfrmPrincipal &w = abrir();
    w.CbEtq->setCurrentText(u"Davavu"_s);
    w.CbEtqSelect();
    const std::pair<QString, int> itens[] = {{u"CAMISA"_s, 1}, {u"CALCA"_s, 2}};
    int pagina = 0;
    for (const auto &[produto, quantidade] : itens) {
        ItemFila item;
        item.Seq = 1;
        item.pagina = ++pagina;
        item.PRODUTO = produto;
        item.qtdimp = quantidade;
        w.CdsFila()->adicionar(item);
    }

    w.pnlImprimir->click();
    EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u'\n').toStdString();
    const QStringList esperados = {u"CAMISA"_s, u"CALCA"_s, u"CALCA"_s};
    ASSERT_EQ(abridor.documentos.size(), esperados.size());
    for (qsizetype linha = 0; linha < esperados.size(); ++linha) {
        SCOPED_TRACE(linha);
        const QByteArray &pdf = abridor.documentos.at(linha);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(paginasPdf(pdf), 1);
        const QString texto = textoPdf(pdf);
        EXPECT_TRUE(texto.contains(esperados.at(linha))) << texto.toStdString();
        EXPECT_EQ(texto.contains(u"CAMISA"_s), linha == 0) << texto.toStdString();
    }
    EXPECT_TRUE(lerArquivo(root.file(u"impressora.txt"_s)).isEmpty());

    // A row the service cannot render is told and shown in the browser; the job
    // goes on with the next row.
    abridor.documentos.clear();
    servico.apontarPara(u"fora/"_s);
    w.pnlImprimir->click();
    const QUrl endereco(servico.base() + u"fora/v1/printers/8dpmm/labels/4.2x0.7/0/?"_s);
    const QString mensagem
        = u"Mensagem Técnica: HTTP 404 Not Found (%1)"_s.arg(endereco.toString());
    EXPECT_EQ(dialogos, (QStringList {mensagem, mensagem, mensagem}));
    EXPECT_EQ(navegador.enderecos.size(), 3);
    EXPECT_TRUE(abridor.documentos.isEmpty());
    EXPECT_EQ(w.CdsFila()->rowCount(), 2);
}

// The README's picture of the template editor with its preview:
// ZADOZUVOD_SCREENSHOT=file.png, under Xvfb for the real look.
TEST_F(PreviewJanelaTest, EditorScreenshot)
{
    const QString alvo = qEnvironmentVariable("ZADOZUVOD_SCREENSHOT");
    if (alvo.isEmpty())
        GTEST_SKIP() << "ZADOZUVOD_SCREENSHOT is not set";
    AppStyle::aplicar(*qApp);
    abrir();
    editar(u"Gôndola"_s);
    QTest::qWait(200);
    EXPECT_TRUE(janela->grab().save(alvo));
}
