#include "EtqTestSupport.h"

#include <Erro.h>
#include <QTemporaryDir>
#include <TRvtETQ.h>
#include <TRvtETQZplII.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace EtqTeste;
using enum TRvtETQOrientacao;

namespace {

class ZplComCRC final : public TRvtETQZplII
{
public:
    using TRvtETQZplII::CalcularCRC16;
    using TRvtETQZplII::TRvtETQZplII;
};

class ZplIITest : public FachadaEmArquivo
{
protected:
    void SetUp() override { configurar(TRvtETQModelo::etqZPLII); }
};

} // namespace

TEST_F(ZplIITest, TrabalhoDeUmTextoComLimpezaDeMemoria)
{
    etq.IniciarEtiqueta();
    etq.ImprimirTexto(orNormal, u"0"_s, 30, 30, 5, 10, u"Arroz 5kg"_s, 0, false);
    etq.Imprimir(1, 0);
    EXPECT_EQ(enviado(),
        linhasCRLF({"^XA", "^MMT", "^MCY", "~SD15", "^PON", "^FO80,40^A0N,30,30^FDArroz 5kg^FS",
            "^PQ1", "^XZ", "^MCY"}));
}

TEST_F(ZplIITest, TrabalhoDeTextoEBarrasComTresCopias)
{
    etq.IniciarEtiqueta();
    etq.ImprimirTexto(orNormal, u"0"_s, 30, 30, 5, 10, u"Arroz 5kg"_s, 0, false);
    etq.ImprimirBarras(orNormal, TRvtTipoCodBarra::barCODE128, 2, 2, 20, 10, u"ABC123"_s, 15,
        TRvtETQBarraExibeCodigo::becSIM);
    etq.Imprimir(3, 0);
    EXPECT_EQ(enviado(),
        linhasCRLF({"^XA", "^MMT", "^MCY", "~SD15", "^PON", "^FO80,40^A0N,30,30^FDArroz 5kg^FS",
            "^FO80,160^BY2,,15^BCN,120,Y,N^FDABC123^FS", "^PQ3", "^XZ", "^MCY"}));
}

TEST_F(ZplIITest, LimitesDosAjustes)
{
    struct Caso
    {
        int temperatura;
        int velocidade;
        TRvtETQOrigem origem;
        QByteArray temperaturaEsperada;
        QByteArray velocidadeEsperada;
        QByteArray origemEsperada;
        QString erro;
    };
    using enum TRvtETQOrigem;
    const Caso casos[] = {
        /* 0 */ {0, -1, ogNone, "~SD00", "", "^PON", {}},
        /* 1 */ {30, 0, ogTop, "~SD30", "", "^PON", {}},
        /* 2 */ {8, 1, ogBottom, "~SD08", "^PR2", "^POI", {}},
        /* 3 */ {8, 12, ogNone, "~SD08", "^PR12", "^PON", {}},
        /* 4 */ {31, -1, ogNone, "", "", "", u"Temperatura deve ser de 0 a 30"_s},
        /* 5 */ {-1, -1, ogNone, "", "", "", u"Temperatura deve ser de 0 a 30"_s},
        /* 6 */ {10, 13, ogNone, "", "", "", u"Velocidade deve ser de 2 a 12 "_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        etq.setTemperatura(caso.temperatura);
        etq.setVelocidade(caso.velocidade);
        etq.setOrigem(caso.origem);
        if (!caso.erro.isEmpty()) {
            EXPECT_EQ(mensagemDe([&] { etq.ETQ().ComandosIniciarEtiqueta(); }), caso.erro);
            continue;
        }
        EXPECT_EQ(etq.ETQ().ComandoTemperatura(), caso.temperaturaEsperada);
        EXPECT_EQ(etq.ETQ().ComandoVelocidade(), caso.velocidadeEsperada);
        EXPECT_EQ(etq.ETQ().ComandoOrigemCoordenadas(), caso.origemEsperada);
    }
    EXPECT_EQ(etq.ETQ().ComandoCopias(1), "^PQ1"_ba);
    EXPECT_EQ(etq.ETQ().ComandosFinalizarEtiqueta(0, 0), "^PQ1\r\n^XZ"_ba);
    EXPECT_EQ(etq.ETQ().ComandosFinalizarEtiqueta(1, 7), "^PQ1\r\n^XZ\r\n^PH"_ba);
    EXPECT_EQ(
        mensagemDe([&] { etq.ETQ().ComandoCopias(1000); }), u"NumCopias deve ser de 1 a 999"_s);
}

TEST_F(ZplIITest, DadosDoCampo)
{
    struct Caso
    {
        QString texto;
        TRvtETQPaginaCodigo pagina;
        QByteArray esperado;
    };
    using enum TRvtETQPaginaCodigo;
    const Caso casos[] = {
        /* 0 */ {u"Arroz 5kg"_s, pceNone, "^FO0,0^A0N,1,1^FDArroz 5kg^FS"},
        /* 1 */ {u"50% ~ 2^3"_s, pceNone, "^FO0,0^A0N,1,1^FH\\^FD50% \\7E 2\\5E3^FS"},
        /* 2 */ {u"Açaí"_s, pce850, "^FO0,0^A0N,1,1^FH\\^FDA\\87a\\A1^FS"},
        /* 3 */ {u"a\r\nb"_s, pceNone, "^FO0,0^A0N,1,1^FH\\^FDa\\0D\\0Ab^FS"},
        /* 4 */ {u"C:\\x"_s, pceNone, "^FO0,0^A0N,1,1^FH\\^FDC:\\5Cx^FS"},
        /* 5 */ {u"Ação"_s, pceNone, "^FO0,0^A0N,1,1^FDAcao^FS"},
        /* 6 */ {u"Ação"_s, pce1252, "^FO0,0^A0N,1,1^FH\\^FDA\\E7\\E3o^FS"},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        etq.ListaCmd().Clear();
        etq.setPaginaDeCodigo(casos[linha].pagina);
        etq.ImprimirTexto(orNormal, u"0"_s, 1, 1, 0, 0, casos[linha].texto, 0, false);
        ASSERT_EQ(etq.ListaCmd().Count(), 1);
        EXPECT_EQ(etq.ListaCmd()[0], casos[linha].esperado);
    }
}

TEST_F(ZplIITest, ErrosDosComandosDeDesenho)
{
    struct Caso
    {
        std::function<void(TRvtETQ &)> operacao;
        QString erro;
    };
    const QString texto255(255, u'x');
    const Caso casos[] = {
        /* 0 */ {
            [](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"0"_s, 1, 1, 0, 0, QString(256, u'x')); },
            u"Tamanho máximo para o texto 255 caracteres"_s},
        /* 1 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"a"_s, 1, 1, 0, 0, u"x"_s); },
            u"Fonte deve \"0\" a \"9\" e \"A\" a \"Z\""_s},
        /* 2 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"a"_s, 1, 1, 32001, 0, u"x"_s); },
            u"Vertical deve estar entre 0 e 32000"_s},
        /* 3 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"0"_s, 1, 1, 0, -1, u"x"_s); },
            u"Horizontal deve estar entre 0 e 32000"_s},
        /* 4 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"0"_s, 1, 32001, 0, 0, u"x"_s); },
            u"Multiplicador Vertical deve estar entre 10 e 32000"_s},
        /* 5 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"0"_s, 32001, 1, 0, 0, u"x"_s); },
            u"Multiplicador Horizontal deve estar entre 10 e 32000"_s},
        /* 6 */
        {[](TRvtETQ &e) { e.ImprimirBarras(orNormal, u"c"_s, 2, 2, 0, 0, u"1"_s, 10); },
            u"Tipo Cod.Barras deve estar \"0\" a \"9\" ou \"A\" a \"Z\""_s},
        /* 7 */
        {[](TRvtETQ &e) { e.ImprimirImagem(11, 0, 0, u"logo"_s); },
            u"Multiplicador Imagem deve ser de 1 a 10"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(mensagemDe([&] { casos[linha].operacao(etq); }), casos[linha].erro);
        EXPECT_EQ(etq.ListaCmd().Count(), 0);
    }
    etq.ImprimirTexto(orNormal, u""_s, 0, 0, 0, 0, texto255);
    ASSERT_EQ(etq.ListaCmd().Count(), 1);
    EXPECT_TRUE(etq.ListaCmd()[0].startsWith("^FO0,0^AAN,1,1^FD"_ba));
}

TEST_F(ZplIITest, LinhasCaixasQRCodeERFID)
{
    etq.ImprimirLinha(0, 0, 50, 1);
    etq.ImprimirCaixa(1, 2, 30, 20, 1, 2, 12);
    etq.ImprimirCaixa(1, 2, 30, 20, 0, 0, -3);
    etq.ImprimirQRCode(5, 10, u"http://x/1"_s, 0, 2, 7);
    etq.ComandoGravaRFIDASCII(u"ABC"_s);
    etq.ComandoGravaRFIDHexaDecimal(u"0A0B"_s);
    etq.ImprimirTexto(or90, u"B"_s, 20, 10, 1, 1, u"r"_s, 0, true);
    ASSERT_EQ(etq.ListaCmd().Count(), 7);
    EXPECT_EQ(etq.ListaCmd()[0], "^FO0,0^GB400,8,8,B,0^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[1], "^FO16,8^GB240,160,16,B,8^FS^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[2], "^FO16,8^GB240,160,1,B,0^FS^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[3], "^FO80,40^BQN,2,1,^FDQA,http://x/1^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[4], "^RFW,A^FDABC^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[5], "^RFW,H^FD0A0B^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[6], "^FO8,8^ABR,10,20^FR^FDr^FS"_ba);
}

TEST_F(ZplIITest, NomesDeImagemEDownloads)
{
    etq.ImprimirImagem(0, 0, 0, u"logo.bmp"_s);
    etq.ImprimirImagem(1, 0, 0, u"Logo Loja.bmp"_s);
    etq.ImprimirImagem(3, 0, 0, u"fundo.png"_s);
    etq.setLimparMemoria(false);
    etq.ImprimirImagem(2, 0, 0, u"logo"_s);
    ASSERT_EQ(etq.ListaCmd().Count(), 4);
    EXPECT_EQ(etq.ListaCmd()[0], "^FO0,0^XGR:LOGO.GRF,1,1^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[1], "^FO0,0^XGR:LOGOLOJA.GRF,1,1^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[2], "^FO0,0^XGR:FUNDO.PNG,3,3^FS"_ba);
    EXPECT_EQ(etq.ListaCmd()[3], "^FO0,0^XGE:LOGO.GRF,2,2^FS"_ba);
    etq.ListaCmd().Clear();
    etq.setLimparMemoria(true);

    // A 10 x 2 picture: black pixels become 1 bits, the padding 0 bits.
    const QByteArray imagem = bmp(10, 2,
        QByteArray("\x0F\x00\0\0"
                   "\xF0\x40\0\0",
            8));
    QString nome = u"Logo Loja"_s;
    etq.CarregarImagem(imagem, nome, false, u".bmp"_s);
    EXPECT_EQ(nome, u"LOGOLOJA.GRF"_s);
    QString nomePng = u"fundo"_s;
    etq.CarregarImagem(png(1), nomePng, false, u"PNG"_s);
    EXPECT_EQ(nomePng, u"FUNDO.PNG"_s);
    QString nomePcx = u"selo.pcx"_s;
    etq.CarregarImagem(pcx(1, 1), nomePcx, false, QString());
    etq.ApagarImagem(u"*"_s);
    etq.IniciarEtiqueta();
    etq.ApagarImagem(u"logo.bmp"_s);

    const QByteArray base64 = png(1).toBase64();
    const QByteArray esperado = "^IDR:LOGOLOJA.GRF^FS~DGR:LOGOLOJA.GRF,4,2,0F80F0C0"_ba
        + "^IDR:FUNDO.PNG^FS~DYR:FUNDO.PNG,P,P,"_ba + QByteArray::number(png(1).size() + 6)
        + ",0,:B64:"_ba + base64 + ':';
    const ZplComCRC zpl(&etq);
    EXPECT_EQ(enviado(),
        esperado + zpl.CalcularCRC16(base64) + "^IDR:SELO.PCX^FS~DYR:SELO.PCX,B,X,144,0,"_ba
            + pcx(1, 1) + "^XA^IDR:*.*^FS^XZ"_ba + "^IDR:LOGO.GRF^FS"_ba);
}

TEST_F(ZplIITest, CalculaCRC16XModem)
{
    ZplComCRC zpl(&etq);
    // The published check value of CRC-16/XMODEM.
    EXPECT_EQ(zpl.CalcularCRC16("123456789"_ba), "31C3"_ba);
    EXPECT_EQ(zpl.CalcularCRC16(QByteArray()), "0000"_ba);
}

TEST_F(ZplIITest, RecusaImagensForaDoFormato)
{
    const struct
    {
        QByteArray imagem;
        QString tipo;
        QString erro;
    } casos[] = {
        /* 0 */ {"x"_ba, u"JPG"_s,
            u"Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática"_s},
        /* 1 */ {png(8), u"PNG"_s, u"Imagem não é PNG Monocromático"_s},
        /* 2 */ {pcx(1, 2), u"PCX"_s, u"Imagem não é PCX Monocromática"_s},
        /* 3 */ {bmp(8, 1, QByteArray(24, 0), 24), u"BMP"_s, u"Imagem não é BMP Monocromática"_s},
        /* 4 */ {bmp(8, -1, QByteArray(4, 0)), u"BMP"_s, u"Altura do Bitmap [-1] inválida"_s},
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
