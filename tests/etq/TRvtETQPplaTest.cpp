#include "EtqTestSupport.h"

#include <Erro.h>
#include <QTemporaryDir>
#include <TRvtETQ.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace EtqTeste;
using enum TRvtETQOrientacao;

namespace {

class PplaTest : public FachadaEmArquivo
{
protected:
    void SetUp() override { configurar(TRvtETQModelo::etqPpla); }
};

} // namespace

TEST_F(PplaTest, TrabalhoDeTextoEBarras)
{
    etq.IniciarEtiqueta();
    etq.ImprimirTexto(orNormal, u"2"_s, 1, 1, 5, 10, u"Arroz 5kg"_s, 0, false);
    etq.ImprimirBarras(orNormal, TRvtTipoCodBarra::barCODE128, 3, 1, 20, 10, u"ABC123"_s, 15,
        TRvtETQBarraExibeCodigo::becSIM);
    etq.Imprimir(1, 0);
    EXPECT_EQ(enviado(),
        "\x02L\r\x02V0\r\x02m\r\x02Q\rH15\rD11\r121100000500100Arroz 5kg\r"
        "1E3115002000100ABC123\rQ0001\rE\r\x02"
        "f220\r\x02Q\r"_ba);
}

TEST_F(PplaTest, LimitesDosAjustesEDoFimDeEtiqueta)
{
    struct Caso
    {
        std::function<QByteArray(TRvtETQClass &)> comando;
        QByteArray esperado;
        QString erro;
    };
    const Caso casos[] = {
        /* 0 */ {[](TRvtETQClass &w) {
                     w.setTemperatura(0);
                     return w.ComandoTemperatura();
                 },
            "", {}},
        /* 1 */
        {[](TRvtETQClass &w) {
             w.setTemperatura(1);
             return w.ComandoTemperatura();
         },
            "H01", {}},
        /* 2 */
        {[](TRvtETQClass &w) {
             w.setTemperatura(21);
             return w.ComandoTemperatura();
         },
            "", u"Temperatura deve ser de 0 a 20"_s},
        /* 3 */
        {[](TRvtETQClass &w) {
             w.setVelocidade(0);
             return w.ComandoVelocidade();
         },
            "", {}},
        /* 4 */
        {[](TRvtETQClass &w) {
             w.setVelocidade(-1);
             return w.ComandoVelocidade();
         },
            "", {}},
        /* 5 */
        {[](TRvtETQClass &w) {
             w.setVelocidade(4);
             return w.ComandoVelocidade();
         },
            "PD", {}},
        /* 6 */
        {[](TRvtETQClass &w) {
             w.setVelocidade(5);
             return w.ComandoVelocidade();
         },
            "", u"Velocidade deve ser de 1 a 4 "_s},
        /* 7 */
        {[](TRvtETQClass &w) { return w.ComandosFinalizarEtiqueta(1, 0); },
            "Q0001\r\nE\r\n\x02"
            "f220",
            {}},
        /* 8 */
        {[](TRvtETQClass &w) { return w.ComandosFinalizarEtiqueta(1, 779); },
            "Q0001\r\nE\r\n\x02"
            "f999",
            {}},
        /* 9 */
        {[](TRvtETQClass &w) { return w.ComandosFinalizarEtiqueta(1, 780); }, "",
            u"Avanço de Zadozuvod deve ser de 0 a 779"_s},
        /* 10 */
        {[](TRvtETQClass &w) { return w.ComandoCopias(10000); }, "",
            u"NumCopias deve ser de 1 a 9999"_s},
        /* 11 */
        {[](TRvtETQClass &w) {
             w.setPaginaDeCodigo(TRvtETQPaginaCodigo::pce437);
             return w.ComandoPaginaDeCodigo();
         },
            "\x02KI<0", {}},
        /* 12 */
        {[](TRvtETQClass &w) {
             w.setPaginaDeCodigo(TRvtETQPaginaCodigo::pce1252);
             return w.ComandoPaginaDeCodigo();
         },
            "\x02KI<2", {}},
        /* 13 */
        {[](TRvtETQClass &w) {
             w.setUnidade(TRvtETQUnidade::etqPolegadas);
             return w.ComandoUnidade();
         },
            "\x02n", {}},
        /* 14 */
        {[](TRvtETQClass &w) {
             w.setGuilhotina(true);
             return w.ComandoGuilhotina();
         },
            "\x02V1", {}},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        QByteArray comando;
        EXPECT_EQ(
            mensagemDe([&] { comando = casos[linha].comando(etq.ETQ()); }), casos[linha].erro);
        EXPECT_EQ(comando, casos[linha].esperado);
    }
}

TEST_F(PplaTest, RegistrosDeDesenho)
{
    struct Caso
    {
        std::function<void(TRvtETQ &)> operacao;
        QByteArray esperado;
        QString erro;
    };
    using enum TRvtETQBarraExibeCodigo;
    using enum TRvtTipoCodBarra;
    const Caso casos[] = {
        /* 0 */ {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"9"_s, 9, 10, 1, 2, u"x"_s, 12); },
            "199A0120010002"
            "0x",
            {}},
        /* 1 */
        {[](TRvtETQ &e) { e.ImprimirTexto(or90, u"3"_s, 24, 0, 1, 2, u"x"_s, 12); },
            "43O000000100020x", {}},
        /* 2 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"3"_s, 25, 1, 1, 2, u"x"_s); }, "",
            u"Informe um valor entre 0 e 24"_s},
        /* 3 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"A"_s, 1, 1, 1, 2, u"x"_s); }, "",
            u"Fonte deve ser de 0 a 9"_s},
        /* 4 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"A"_s, 1, 1, 1, 2, QString(256, u'x')); }, "",
            u"Tamanho máximo para o texto 255 caracteres"_s},
        /* 5 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"1"_s, 1, 1, 1, 2, u"x"_s, 1000); }, "",
            u"Subfonte deve ser de 0 a 999"_s},
        /* 6 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"1"_s, 1, 1, 1000, 2, u"x"_s); }, "",
            u"Vertical deve ser de 0 a 9999"_s},
        /* 7 */
        {[](TRvtETQ &e) { e.ImprimirTexto(orNormal, u"1"_s, 1, 1, 1, 1000, u"x"_s); }, "",
            u"Horizontal deve ser de 0 a 9999"_s},
        /* 8 */
        {[](TRvtETQ &e) { e.ImprimirBarras(orNormal, barCODE128, 2, 1, 1, 2, u"7"_s, 10, becNAO); },
            "1e2110000100020"
            "7",
            {}},
        /* 9 */
        {[](TRvtETQ &e) {
             e.ImprimirBarras(orNormal, barEAN13, 2, 1, 1, 2, u"7"_s, 10, becPadrao);
         },
            "1F2110000100020"
            "7",
            {}},
        /* 10 */
        {[](TRvtETQ &e) { e.ImprimirBarras(orNormal, u"U"_s, 2, 1, 1, 2, u"7"_s, 10); }, "",
            u"Tipo Cod.Barras deve ser de \"A\" a \"T\""_s},
        /* 11 */
        {[](TRvtETQ &e) { e.ImprimirBarras(orNormal, u"E"_s, 2, 1, 1, 2, u"7"_s, 100); }, "",
            u"Altura Barras deve ser de 0 a 999"_s},
        /* 12 */
        {[](TRvtETQ &e) { e.ImprimirBarras(orNormal, barSTANDARD, 2, 1, 1, 2, u"7"_s, 10); }, "",
            u"Código barSTANDARDnão suportado por: PPLA"_s},
        /* 13 */
        {[](TRvtETQ &e) { e.ImprimirBarras(orNormal, u"E"_s, u"B"_s, u"3"_s, 1, 2, u"7"_s, 1); },
            "1EB3010001000207", {}},
        /* 14 */ {[](TRvtETQ &e) { e.ImprimirLinha(1, 2, 300, 5); }, "1X1100000100020L300005", {}},
        /* 15 */
        {[](TRvtETQ &e) { e.ImprimirLinha(1, 2, 1000, 5); }, "", u"Largura deve ser de 0 a 999"_s},
        /* 16 */
        {[](TRvtETQ &e) { e.ImprimirCaixa(1, 2, 300, 200, 4, 3, 9); },
            "1X1100000100020B300200003004", {}},
        /* 17 */
        {[](TRvtETQ &e) { e.ImprimirCaixa(1, 2, 300, 1000, 4, 3, 9); }, "",
            u"Altura deve ser de 0 a 999"_s},
        /* 18 */
        {[](TRvtETQ &e) { e.ImprimirCaixa(1, 2, 300, 200, 4, 1000, 0); }, "",
            u"Espessura Horizontal deve ser de 0 a 999"_s},
        /* 19 */
        {[](TRvtETQ &e) { e.ImprimirCaixa(1, 2, 300, 200, 1000, 3, 0); }, "",
            u"Espessura Vertical deve ser de 0 a 999"_s},
        /* 20 */
        {[](TRvtETQ &e) { e.ImprimirImagem(0, 1, 2, u"logo-1.pcx"_s); }, "1Y0100000100020LOGO1PCX",
            {}},
        /* 21 */
        {[](TRvtETQ &e) { e.ImprimirImagem(100, 1, 2, u"logo"_s); }, "",
            u"Multiplicador Imagem deve ser de 0 a 99"_s},
        /* 22 */
        {[](TRvtETQ &e) { e.ImprimirQRCode(1, 2, u"abc"_s, 5, 3, 2); }, "1W1D55000001000202,HA,abc",
            {}},
        /* 23 */
        {[](TRvtETQ &e) { e.ComandoGravaRFIDASCII(u"1"_s); }, "",
            u"Metodo: ComandoGravaRFIDASCII não implementada em: PPLA"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        etq.ListaCmd().Clear();
        EXPECT_EQ(mensagemDe([&] { casos[linha].operacao(etq); }), casos[linha].erro);
        if (casos[linha].erro.isEmpty()) {
            ASSERT_EQ(etq.ListaCmd().Count(), 1);
            EXPECT_EQ(etq.ListaCmd()[0], casos[linha].esperado);
        } else {
            EXPECT_EQ(etq.ListaCmd().Count(), 0);
        }
    }
}

TEST_F(PplaTest, ModoReversoSobreviveAEtiquetasETrabalhos)
{
    etq.ImprimirTexto(orNormal, u"1"_s, 1, 1, 0, 0, u"a"_s, 0, true);
    etq.ImprimirTexto(orNormal, u"1"_s, 1, 1, 0, 0, u"b"_s, 0, true);
    etq.ImprimirTexto(orNormal, u"1"_s, 1, 1, 0, 0, u"c"_s, 0, false);
    etq.Imprimir(1, 0);
    etq.ImprimirTexto(orNormal, u"1"_s, 1, 1, 0, 0, u"d"_s, 0, false);
    // The switch is stored before the position check fails.
    EXPECT_THROW(etq.ImprimirTexto(orNormal, u"1"_s, 1, 1, 1000, 0, u"e"_s, 0, true), Erro);
    etq.ImprimirTexto(orNormal, u"1"_s, 1, 1, 0, 0, u"f"_s, 0, true);
    ASSERT_EQ(etq.ListaCmd().Count(), 2);
    EXPECT_EQ(etq.ListaCmd()[0], "111100000000000d"_ba);
    EXPECT_EQ(etq.ListaCmd()[1], "111100000000000f"_ba);

    const QByteArray primeiroTrabalho = enviado();
    EXPECT_TRUE(primeiroTrabalho.contains("\rA5\r111100000000000a\r111100000000000b\rA1\r"
                                          "111100000000000c\r"_ba));
}

TEST_F(PplaTest, ImagensEApagamento)
{
    // Two rows 10 pixels wide; the printer receives the bottom row first.
    const QByteArray imagem = bmp(10, 2,
        QByteArray("\x0F\x00\0\0"
                   "\xF0\x40\0\0",
            8));
    QString nome = u"logo-1.bmp"_s;
    etq.CarregarImagem(imagem, nome, false, u".bmp"_s);
    EXPECT_EQ(nome, u"LOGO1BMP"_s);
    QString flipped = u"x"_s;
    etq.CarregarImagem(imagem, flipped, true, u"BMP"_s);
    QString pcxNome = u"selo"_s;
    etq.CarregarImagem(pcx(1, 1), pcxNome, true, u"pcx"_s);
    QString imgNome = u"i"_s;
    etq.CarregarImagem("RAW"_ba, imgNome, false, u"IMG"_s);
    etq.ApagarImagem(u"*"_s);
    etq.ApagarImagem(u"logo-1.pcx"_s);
    EXPECT_EQ(enviado(),
        "\x02IAFLOGO1BMP\r"
        "8002F0C0\r"
        "80020F80\r"
        "FFFF\r"_ba
            + "\x02IAFX\r"
              "80020F3F\r"
              "8002F07F\r"
              "FFFF\r"_ba
            + "\x02IAPSELO\r"_ba + pcx(1, 1) + "\x02IAiI\rRAW"_ba + "\x02qA"_ba
            + "\x02xAGLOGO1PCX\r"_ba);

    const struct
    {
        QByteArray imagem;
        QString tipo;
        QString erro;
    } casos[] = {
        /* 0 */ {pcx(1, 2), u"PCX"_s, u"Imagem não é PCX Monocromática"_s},
        /* 1 */ {bmp(8, 1, QByteArray(24, 0), 24), u"BMP"_s, u"Imagem não é BMP Monocromática"_s},
        /* 2 */
        {png(1), u"PNG"_s, u"Formato de Imagem deve ser: BMP, PCX, IMG ou HEX, e Monocromática"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        QString nomeErro = u"n"_s;
        EXPECT_EQ(mensagemDe([&] {
            etq.CarregarImagem(casos[linha].imagem, nomeErro, false, casos[linha].tipo);
        }),
            casos[linha].erro);
    }
}
