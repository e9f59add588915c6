#include "EtqTestSupport.h"

#include <Erro.h>
#include <QTemporaryDir>
#include <TRvtETQ.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace EtqTeste;
using enum TRvtETQOrientacao;

namespace {

class EscLabelTest : public FachadaEmArquivo
{
protected:
    void SetUp() override { configurar(TRvtETQModelo::etqEscLabel, std::nullopt); }
};

// 16 x 8, 8 bits per channel, colour type 2 (RGB).
QByteArray pngColorido()
{
    QByteArray dados = png(8);
    dados[25] = 2;
    return dados;
}

} // namespace

TEST_F(EscLabelTest, TrabalhoComOsAjustesPadrao)
{
    EXPECT_EQ(etq.ModeloStr(), u"EscLabel"_s);
    // The heat is neither checked nor sent.
    etq.setTemperatura(99);
    etq.IniciarEtiqueta();
    etq.ImprimirTexto(orNormal, u"0"_s, 30, 30, 5, 10, u"Arroz 5kg"_s, 0, false);
    etq.Imprimir(1, 0);
    EXPECT_EQ(enviado(),
        linhasCRLF(
            {"^XA", "^S(CLM,D,W", "^MMT", "^MCY", "^S(CLR,R,200", "^S(CLR,P,200", "^S(CLR,Z,200",
                "^PON", "^FO80,40^A0N,30,30^F(C0,0,0,255,D,255,255,255,0,D^FDArroz 5kg^FS", "^PQ1",
                "^XZ", "^MCY"}));
}

TEST_F(EscLabelTest, AjustesDoInicioDaEtiqueta)
{
    struct Caso
    {
        std::function<void(TRvtETQ &)> ajustar;
        std::function<QByteArray(const TRvtETQClass &)> comando;
        QByteArray esperado;
        QString erro;
    };
    const auto velocidade = [](const TRvtETQClass &w) {
        return w.ComandoVelocidade();
    };
    const auto deteccao = [](const TRvtETQClass &w) {
        return w.ComandoDeteccaoEtiqueta();
    };
    const auto resolucao = [](const TRvtETQClass &w) {
        return w.ComandoResolucao();
    };
    const auto temperatura = [](const TRvtETQClass &w) {
        return w.ComandoTemperatura();
    };
    const auto pagina = [](const TRvtETQClass &w) {
        return w.ComandoPaginaDeCodigo();
    };
    const auto comPagina = [](TRvtETQPaginaCodigo valor) {
        return [valor](TRvtETQ &e) {
            e.setPaginaDeCodigo(valor);
        };
    };
    const auto comDeteccao = [](TRvtETQDeteccaoEtiqueta valor) {
        return [valor](TRvtETQ &e) {
            e.setDeteccaoEtiqueta(valor);
        };
    };
    const auto comDPI = [](TRvtETQDPI valor) {
        return [valor](TRvtETQ &e) {
            e.setDPI(valor);
        };
    };
    using enum TRvtETQPaginaCodigo;
    using enum TRvtETQDeteccaoEtiqueta;
    using enum TRvtETQDPI;
    const Caso casos[] = {
        /* 0 */ {[](TRvtETQ &e) { e.setVelocidade(0); }, velocidade, "", {}},
        /* 1 */ {[](TRvtETQ &e) { e.setVelocidade(1); }, velocidade, "^S(CMP,S,1", {}},
        /* 2 */ {[](TRvtETQ &e) { e.setVelocidade(14); }, velocidade, "^S(CMP,S,14", {}},
        /* 3 */
        {[](TRvtETQ &e) { e.setVelocidade(15); }, velocidade, "",
            u"Velocidade deve ser de 1 a 14"_s},
        /* 4 */ {comDeteccao(mdeNone), deteccao, "^S(CLM,D,N", {}},
        /* 5 */ {comDeteccao(mdeGap), deteccao, "^S(CLM,D,W", {}},
        /* 6 */ {comDeteccao(mdeBlackMark), deteccao, "^S(CLM,D,M", {}},
        /* 7 */ {comDPI(dpi203), resolucao, "^S(CLR,R,200\r\n^S(CLR,P,200\r\n^S(CLR,Z,200", {}},
        /* 8 */ {comDPI(dpi300), resolucao, "^S(CLR,R,300\r\n^S(CLR,P,300\r\n^S(CLR,Z,300", {}},
        /* 9 */ {comDPI(dpi600), resolucao, "^S(CLR,R,600\r\n^S(CLR,P,600\r\n^S(CLR,Z,600", {}},
        /* 10 */ {[](TRvtETQ &e) { e.setTemperatura(-5); }, temperatura, "", {}},
        /* 11 */ {comPagina(pce1250), pagina, "^CI31", {}},
        /* 12 */ {comPagina(pce1252), pagina, "^CI27", {}},
        /* 13 */ {comPagina(pce850), pagina, "^CI13", {}},
        /* 14 */ {comPagina(pce437), pagina, "^CI0", {}},
        /* 15 */ {comPagina(pceNone), pagina, "", {}},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        etq.setVelocidade(-1);
        caso.ajustar(etq);
        if (!caso.erro.isEmpty()) {
            EXPECT_EQ(mensagemDe([&] { etq.ETQ().ComandosIniciarEtiqueta(); }), caso.erro);
            continue;
        }
        EXPECT_EQ(caso.comando(etq.ETQ()), caso.esperado);
    }
}

TEST_F(EscLabelTest, Dimensoes)
{
    EXPECT_EQ(etq.ETQ().ComandoDimensoes(), QByteArray());
    etq.DefinirDimensoes(60, 40, 3, 0);
    EXPECT_EQ(etq.ETQ().ComandoDimensoes(), "^S(CLS,P,480\r\n^S(CLS,L,320\r\n^S(CLS,C,24"_ba);
    etq.DefinirDimensoes(0, -1, 0, 2);
    EXPECT_EQ(etq.ETQ().ComandoDimensoes(), "^S(CLS,G,16"_ba);

    etq.DefinirDimensoes(60, 40, 3, 2);
    etq.setVelocidade(3);
    etq.setPaginaDeCodigo(TRvtETQPaginaCodigo::pce1250);
    etq.setBackFeed(TRvtETQBackFeed::bfOn);
    EXPECT_EQ(etq.ETQ().ComandosIniciarEtiqueta(),
        "~JSA\r\n^XA\r\n^S(CLM,D,W\r\n^MMT\r\n^S(CLS,P,480\r\n^S(CLS,L,320\r\n^S(CLS,C,24\r\n"
        "^S(CLS,G,16\r\n^MCY\r\n^S(CLR,R,200\r\n^S(CLR,P,200\r\n^S(CLR,Z,200\r\n^PON\r\n"
        "^S(CMP,S,3\r\n^CI31"_ba);
}

TEST_F(EscLabelTest, CorEmCadaCampoDesenhado)
{
    etq.DefinirCor(10, 20, 30, 128, 1, 2, 3, 4);
    etq.ImprimirTexto(or90, u"B"_s, 20, 10, 1, 1, u"r"_s, 0, true);
    etq.ImprimirBarras(orNormal, TRvtTipoCodBarra::barCODE128, 2, 2, 20, 10, u"ABC123"_s, 15,
        TRvtETQBarraExibeCodigo::becSIM);
    etq.ImprimirQRCode(5, 10, u"x"_s, 0, 2, 7);
    etq.ImprimirLinha(0, 0, 50, 1);
    etq.ImprimirCaixa(1, 2, 30, 20, 1, 2, 12);
    etq.ImprimirImagem(0, 0, 0, u"logo"_s);
    const QByteArray cor = "^F(C10,20,30,128,D,1,2,3,4,D"_ba;
    const QByteArray esperados[] = {
        /* 0 */ "^FO8,8^ABR,10,20^FR"_ba + cor + "^FDr^FS"_ba,
        /* 1 */ "^FO80,160"_ba + cor + "^BY2,,15^BCN,120,Y,N^FDABC123^FS"_ba,
        /* 2 */ "^FO80,40"_ba + cor + "^BQN,2,1,^FDQA,x^FS"_ba,
        /* 3 */ "^FO0,0"_ba + cor + "^GB400,8,8,B,0^FS"_ba,
        /* 4 */ "^FO16,8"_ba + cor + "^GB240,160,16,B,8^FS^FS"_ba,
        /* 5 */ "^FO0,0^XGR:LOGO.GRF,1,1^FS"_ba,
    };
    ASSERT_EQ(etq.ListaCmd().Count(), qsizetype(std::size(esperados)));
    for (std::size_t linha = 0; linha < std::size(esperados); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(etq.ListaCmd()[qsizetype(linha)], esperados[linha]);
    }
}

TEST_F(EscLabelTest, CopiasERfid)
{
    EXPECT_EQ(etq.ETQ().ComandoCopias(99999999), "^PQ99999999"_ba);
    EXPECT_EQ(mensagemDe([&] { etq.ETQ().ComandoCopias(100000000); }),
        u"NumCopias deve ser de 1 a 99999999"_s);
    etq.ImprimirLinha(0, 0, 1, 1);
    etq.ComandoGravaRFIDASCII(u"ABC"_s);
    etq.ComandoGravaRFIDHexaDecimal(u"0A0B"_s);
    ASSERT_EQ(etq.ListaCmd().Count(), 1);
    EXPECT_EQ(etq.ETQ().ComandoGravaRFIDASCII("ABC"_ba), QByteArray());
    EXPECT_EQ(etq.ETQ().ComandoGravaRFIDHexaDecimal("0A0B"_ba), QByteArray());
}

TEST_F(EscLabelTest, DownloadDePngDeQualquerProfundidade)
{
    // The PNG goes to RAM even when the memory is not cleared with each job.
    etq.setLimparMemoria(false);
    const QByteArray colorido = pngColorido();
    QString nome = u"Fundo Loja"_s;
    etq.CarregarImagem(colorido, nome, true, u".png"_s);
    EXPECT_EQ(nome, u"FUNDOLOJ.PNG"_s);
    QString mono = u"mono.png"_s;
    etq.CarregarImagem(png(1), mono, false, QString());
    EXPECT_EQ(mono, u"MONO.PNG"_s);
    etq.setLimparMemoria(true);
    // Other types take the ZPL II download.
    QString logo = u"Logo Loja"_s;
    etq.CarregarImagem(bmp(10, 2,
                           QByteArray("\x0F\x00\0\0"
                                      "\xF0\x40\0\0",
                               8)),
        logo, false, u".bmp"_s);
    EXPECT_EQ(logo, u"LOGOLOJA.GRF"_s);
    QString selo = u"selo"_s;
    etq.CarregarImagem(pcx(1, 1), selo, false, u"PCX"_s);

    EXPECT_EQ(enviado(),
        "^IDR:FUNDOLOJ.PNG^FS~DYR:FUNDOLOJ.PNG,B,P,"_ba + QByteArray::number(colorido.size())
            + ",0,"_ba + colorido + "^IDR:MONO.PNG^FS~DYR:MONO.PNG,B,P,"_ba
            + QByteArray::number(png(1).size()) + ",0,"_ba + png(1)
            + "^IDR:LOGOLOJA.GRF^FS~DGR:LOGOLOJA.GRF,4,2,0F80F0C0"_ba
            + "^IDR:SELO.PCX^FS~DYR:SELO.PCX,B,X,144,0,"_ba + pcx(1, 1));
}

TEST_F(EscLabelTest, RecusaPngIlegivel)
{
    QByteArray comprimentoFalso = png(1);
    escreverLE(comprimentoFalso, 8, 0xFFFFFF7Fu, 4);
    QByteArray cabecalhoCurto = png(1);
    cabecalhoCurto[11] = 12;
    const struct
    {
        QByteArray imagem;
        QString tipo;
        QString erro;
    } casos[] = {
        /* 0 */ {"\xFF\xD8\xFF\xE0\0\x10JFIF"_ba, u"PNG"_s, u"Imagem não é PNG"_s},
        /* 1 */ {png(8).left(20), u"PNG"_s, u"Imagem não é PNG"_s},
        /* 2 */ {png(8).left(7), u"PNG"_s, u"Imagem não é PNG"_s},
        /* 3 */ {comprimentoFalso, u"PNG"_s, u"Imagem não é PNG"_s},
        /* 4 */ {cabecalhoCurto, u"PNG"_s, u"Imagem não é PNG"_s},
        /* 5 */ {QByteArray(), u"PNG"_s, u"Imagem não é PNG"_s},
        /* 6 */
        {pngColorido(), u"JPG"_s,
            u"Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática"_s},
        /* 7 */ {pcx(1, 2), u"PCX"_s, u"Imagem não é PCX Monocromática"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        QString nome = u"img"_s;
        EXPECT_EQ(mensagemDe([&] {
            etq.CarregarImagem(casos[linha].imagem, nome, false, casos[linha].tipo);
        }),
            casos[linha].erro);
    }
    EXPECT_EQ(enviado(), QByteArray());
}
