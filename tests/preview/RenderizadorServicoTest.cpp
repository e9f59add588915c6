// The requests to the rendering service, against the real service on 127.0.0.1.
#include "RenderizadorServico.h"

#include "HttpClient.h"
#include "ImpressaoFila.h"
#include "PreviewEtiqueta.h"
#include "PreviewTestSupport.h"
#include "RenderTestSupport.h"
#include "TRvtETQ.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

class RenderizadorServicoTest : public ::testing::Test
{
protected:
    ServicoDeTeste servico;
    QStringList mensagens;
    QList<QUrl> navegador;
    RenderizadorServico renderizador {[this](const QString &texto) { mensagens.append(texto); },
        [this](const QUrl &endereco) {
            navegador.append(endereco);
        }};
};

// One label of the preview's size written by the station's ZPL II writer through
// its file port into the preview file: a text, Code 128, EAN-13 and QR.
QString zplDaEtiquetaDeTeste()
{
    TRvtETQ etq;
    ImpressaoFila::ConfiguracaoInicial(etq);
    etq.setModelo(TRvtETQModelo::etqZPLII);
    etq.setDPI(TRvtETQDPI::dpi203);
    etq.setPorta(ImpressaoFila::arquivoPreview());
    etq.Ativar();
    etq.IniciarEtiqueta();
    etq.ImprimirTexto(TRvtETQOrientacao::orNormal, u"0"_s, 30, 30, 1, 2, u"PRECO"_s);
    etq.ImprimirBarras(TRvtETQOrientacao::orNormal, TRvtTipoCodBarra::barCODE128, 2, 2, 5, 30,
        u"Z128"_s, 10, TRvtETQBarraExibeCodigo::becNAO);
    etq.ImprimirBarras(TRvtETQOrientacao::orNormal, TRvtTipoCodBarra::barEAN13, 2, 2, 5, 60,
        u"789868178052"_s, 10, TRvtETQBarraExibeCodigo::becNAO);
    etq.ImprimirQRCode(1, 90, u"https://zadozuvod.example/p/12345"_s, 4);
    etq.FinalizarEtiqueta(1, 0);
    etq.Imprimir(1, 0);
    etq.Desativar();
    return PreviewEtiqueta::zplDoArquivo(ImpressaoFila::arquivoPreview());
}

QByteArray lerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

TEST_F(RenderizadorServicoTest, TheAddressCarriesTheResolutionOfTheTemplate)
{
    const struct
    {
        QString dpi;
        QString codigo;
    } casos[] = {
        {u"dpi203"_s, u"8"_s}, // 0
        {u"dpi300"_s, u"12"_s}, // 1
        {u"dpi600"_s, u"24"_s}, // 2
        {u"dpi100"_s, QString()}, // 3
        {QString(), QString()}, // 4
    };
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(RenderizadorServico::codigoResolucao(casos[linha].dpi), casos[linha].codigo);
        EXPECT_EQ(renderizador.enderecoRequisicao(casos[linha].dpi).toString(),
            servico.base() + u"v1/printers/"_s + casos[linha].codigo
                + u"dpmm/labels/4.2x0.7/0/?"_s);
    }
}

TEST_F(RenderizadorServicoTest, ThePreviewPictureReadsBackWithAnIndependentDecoder)
{
    const QString zpl = zplDaEtiquetaDeTeste();
    ASSERT_TRUE(zpl.startsWith(u"^XA"_s)) << zpl.toStdString();
    const QImage imagem = QImage::fromData(renderizador.baixarPreview(zpl, u"dpi203"_s), "PNG");
    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(imagem.size(), QSize(853, 142));
    // The EAN-13 check digit of 789868178052 is 5.
    EXPECT_EQ(decodeSymbols(imagem),
        (QStringList {u"CODE-128:Z128"_s, u"EAN-13:7898681780525"_s,
            u"QR-Code:https://zadozuvod.example/p/12345"_s}));
    // The text at 1 mm down, 2 mm across: its 30-dot cell starts at 8, 16 dots.
    const QRect texto = inkBounds(imagem, QRect(0, 0, 230, 40));
    EXPECT_GE(texto.left(), 16);
    EXPECT_LE(texto.left(), 19);
    EXPECT_GE(texto.top(), 8);
    EXPECT_LE(texto.bottom(), 38);
    // The Code 128 symbol starts at 30 mm across, 5 mm down.
    const QRect barras = inkBounds(imagem, QRect(200, 30, 230, 112));
    EXPECT_EQ(barras.topLeft(), QPoint(240, 40));
    EXPECT_EQ(barras.height(), 80);
}

TEST_F(RenderizadorServicoTest, TheBrowserAddressIsTheRequestWithTheEncodedText)
{
    // Characters that would end the query or start a fragment in a raw address.
    const QString zpl = u"^XA^FO20,20^BCN,60,N^FDA&B#C?D%E^FS^XZ"_s;
    const QUrl endereco
        = RenderizadorServico::enderecoNavegador(renderizador.enderecoRequisicao(u"dpi203"_s), zpl);
    EXPECT_EQ(endereco.toString(QUrl::FullyEncoded),
        servico.base()
            + u"v1/printers/8dpmm/labels/4.2x0.7/0/"
              u"?%5EXA%5EFO20%2C20%5EBCN%2C60%2CN%5EFDA%26B%23C%3FD%25E%5EFS%5EXZ"_s);
    EXPECT_TRUE(endereco.fragment().isNull());

    // The service's page for that address draws that very text.
    HttpClient cliente;
    const QImage imagem = QImage::fromData(cliente.get(endereco).corpo, "PNG");
    EXPECT_EQ(decodeSymbols(imagem), QStringList {u"CODE-128:A&B#C?D%E"_s});
}

TEST_F(RenderizadorServicoTest, ARenderedRowIsAPdfDocumentInTheTmpFolder)
{
    const QString zpl = zplDaEtiquetaDeTeste();
    const QString arquivo = renderizador.DownloadPreviewImagem(zpl, u"dpi203"_s);
    EXPECT_EQ(arquivo, ImpressaoFila::arquivoPdf());
    EXPECT_TRUE(arquivo.endsWith(u"/Tmp/imgTemp.pdf"_s));
    const QByteArray pdf = lerArquivo(arquivo);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(paginasPdf(pdf), 1);
    EXPECT_TRUE(textoPdf(pdf).contains(u"PRECO"_s));
    EXPECT_EQ(renderizador.renderizarPdf(zpl, u"dpi203"_s), pdf);
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(navegador.isEmpty());
}

TEST_F(RenderizadorServicoTest, AFailedRowSaysWhyAndOpensTheServicePage)
{
    const QString zpl = u"^XA^FO20,20^A0N,30,30^FDLinha^FS^XZ"_s;
    const struct
    {
        QString caminho; // LabelaryBaseUrl below the service
        QString dpi;
        bool parado;
        QString mensagem; // %1: the request address
    } casos[] = {
        {u"fora/"_s, u"dpi203"_s, false, u"Mensagem Técnica: HTTP 404 Not Found (%1)"_s}, // 0
        {QString(), u"dpi100"_s, false, u"Mensagem Técnica: HTTP 400 Bad Request (%1)"_s}, // 1
        {QString(), u"dpi203"_s, true, u"Mensagem Técnica: Connection refused"_s}, // 2
    };
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        mensagens.clear();
        navegador.clear();
        servico.apontarPara(casos[linha].caminho);
        if (casos[linha].parado)
            servico.parar();
        // The previous row's document must not pass for this one.
        QDir().mkpath(QFileInfo(ImpressaoFila::arquivoPdf()).path());
        QFile anterior(ImpressaoFila::arquivoPdf());
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("%PDF linha anterior");
        anterior.close();

        const QUrl endereco = renderizador.enderecoRequisicao(casos[linha].dpi);
        EXPECT_EQ(renderizador.renderizarPdf(zpl, casos[linha].dpi), QByteArray());
        QString mensagem = casos[linha].mensagem;
        if (mensagem.contains(u"%1"_s))
            mensagem = mensagem.arg(endereco.toString(QUrl::FullyEncoded));
        EXPECT_EQ(mensagens, QStringList {mensagem});
        EXPECT_EQ(navegador, QList<QUrl> {RenderizadorServico::enderecoNavegador(endereco, zpl)});
        EXPECT_FALSE(QFile::exists(ImpressaoFila::arquivoPdf()));
    }
}

TEST_F(RenderizadorServicoTest, TheConnectionCheckAsksTheServiceHost)
{
    EXPECT_TRUE(renderizador.CheckInternet());
    servico.parar();
    EXPECT_FALSE(renderizador.CheckInternet());
}
