#include <Erro.h>
#include <TRvtETQ.h>
#include <TRvtETQZplII.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TRvtETQUnidade;
using enum TRvtETQDPI;

namespace {

struct Conversao
{
    TRvtETQUnidade de;
    TRvtETQUnidade para;
    TRvtETQDPI dpi;
    int valor;
    int esperado;
};

} // namespace

TEST(TRvtETQClassTest, ConverteUnidadesComArredondamentoBancario)
{
    const Conversao casos[] = {
        /* 0 */ {etqMilimetros, etqDots, dpi203, 10, 80},
        /* 1 */ {etqMilimetros, etqDots, dpi203, 25, 200},
        /* 2 */ {etqMilimetros, etqDots, dpi203, 3, 24},
        /* 3 */ {etqMilimetros, etqDots, dpi300, 10, 118},
        /* 4 */ {etqMilimetros, etqDots, dpi600, 10, 236},
        /* 5 */ {etqPolegadas, etqDots, dpi203, 1, 203},
        /* 6 */ {etqMilimetros, etqMilimetros, dpi203, -7, -7},
        /* 7 */ {etqDots, etqDots, dpi600, -12345, -12345},
        /* 8 */ {etqDots, etqMilimetros, dpi203, 80, 10},
        /* 9 */ {etqDecimoDeMilimetros, etqDots, dpi203, 100, 80},
        /* 10 */ {etqDecimoDeMilimetros, etqMilimetros, dpi203, 25, 2}, // 2.5 -> 2
        /* 11 */ {etqDecimoDeMilimetros, etqMilimetros, dpi203, 35, 4}, // 3.5 -> 4
        /* 12 */ {etqPolegadas, etqMilimetros, dpi203, 2, 51}, // 50.8
        /* 13 */ {etqDots, etqPolegadas, dpi300, 450, 2}, // 1.5 -> 2
        /* 14 */ {etqDots, etqPolegadas, dpi300, 750, 2}, // 2.5 -> 2
        /* 15 */ {etqMilimetros, etqPolegadas, dpi203, 254, 10},
        /* 16 */ {etqDecimoDeMilimetros, etqPolegadas, dpi203, 254, 1},
    };
    TRvtETQ etq;
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Conversao &caso = casos[linha];
        etq.ETQ().setUnidade(caso.de);
        etq.ETQ().setDPI(caso.dpi);
        EXPECT_EQ(etq.ETQ().ConverterParaUnidade(caso.para, caso.valor), caso.esperado);
    }
}

TEST(TRvtETQClassTest, EscritorBaseNaoGeraComandosENaoDesenha)
{
    TRvtETQ etq;
    TRvtETQClass &base = etq.ETQ();
    EXPECT_EQ(base.ModeloStr(), u"Não Definida"_s);
    EXPECT_EQ(base.ComandosIniciarEtiqueta(), QByteArray());
    EXPECT_EQ(base.ComandosFinalizarEtiqueta(0, 0), QByteArray());
    EXPECT_EQ(base.ConverterTipoBarras(TRvtTipoCodBarra::barCODE128), "4"_ba);
    for (const int nivel : {0, 4, -1})
        EXPECT_EQ(base.ConverterNivelCorrecao(nivel), "L"_ba);
    EXPECT_EQ(base.ConverterNivelCorrecao(1), "M"_ba);
    EXPECT_EQ(base.ConverterNivelCorrecao(2), "Q"_ba);
    EXPECT_EQ(base.ConverterNivelCorrecao(3), "H"_ba);

    try {
        base.ComandoImprimirTexto(
            TRvtETQOrientacao::orNormal, "0"_ba, 1, 1, 0, 0, "x"_ba, 0, false);
        FAIL();
    } catch (const Erro &erro) {
        EXPECT_EQ(
            erro.mensagem(), u"Metodo: ComandoImprimirTexto não implementada em: Não Definida"_s);
    }
    try {
        base.ComandoGravaRFIDASCII("1"_ba);
        FAIL();
    } catch (const Erro &erro) {
        EXPECT_EQ(
            erro.mensagem(), u"Metodo: ComandoGravaRFIDASCII não implementada em: Não Definida"_s);
    }
    try {
        base.ComandoCopias(1000);
        FAIL();
    } catch (const Erro &erro) {
        EXPECT_EQ(erro.mensagem(), u"NumCopias deve ser de 1 a 999"_s);
    }
}

TEST(TRvtETQClassTest, JuntaComandosComCRLFIgnorandoVazios)
{
    QByteArray bloco;
    TRvtETQClass::AdicionarComando(bloco, QByteArray());
    EXPECT_EQ(bloco, QByteArray());
    TRvtETQClass::AdicionarComando(bloco, "^XA"_ba);
    TRvtETQClass::AdicionarComando(bloco, QByteArray());
    TRvtETQClass::AdicionarComando(bloco, "^MMT"_ba);
    EXPECT_EQ(bloco, "^XA\r\n^MMT"_ba);
}

TEST(TRvtETQClassTest, BlocoInicialSoLimpaMemoriaEPaginaQuandoPedido)
{
    TRvtETQ etq;
    etq.setModelo(TRvtETQModelo::etqZPLII);
    TRvtETQClass &zpl = etq.ETQ();
    zpl.setTemperatura(8);
    EXPECT_EQ(zpl.ComandosIniciarEtiqueta(), "^XA\r\n^MMT\r\n^MCY\r\n~SD08\r\n^PON"_ba);
    zpl.setLimparMemoria(false);
    zpl.setPaginaDeCodigo(TRvtETQPaginaCodigo::pce850);
    zpl.setBackFeed(TRvtETQBackFeed::bfOn);
    zpl.setVelocidade(5);
    EXPECT_EQ(
        zpl.ComandosIniciarEtiqueta(), "~JSA\r\n^XA\r\n^MMT\r\n~SD08\r\n^PON\r\n^PR5\r\n^CI13"_ba);
}

TEST(TRvtETQClassTest, BlocoFinalUsaUmaCopiaEOAvancoDoEscritor)
{
    TRvtETQ etq;
    etq.setModelo(TRvtETQModelo::etqZPLII);
    TRvtETQClass &zpl = etq.ETQ();
    EXPECT_EQ(zpl.ComandosFinalizarEtiqueta(0, 0), "^PQ1\r\n^XZ"_ba);
    zpl.setAvanco(3);
    EXPECT_EQ(zpl.ComandosFinalizarEtiqueta(2, 0), "^PQ2\r\n^XZ\r\n^PH"_ba);
}

TEST(TRvtETQClassTest, TrocaQuebrasDeLinhaConformeALinguagem)
{
    TRvtETQ etq;
    EXPECT_EQ(etq.ETQ().TratarComandoAntesDeEnviar("A\r\nB\rC\nD"_ba), "A\nB\nC\nD"_ba);
    EXPECT_EQ(etq.ETQ().TratarComandoAntesDeEnviar(" \r\n\t\r"_ba), " \r\n\t\r"_ba);
    etq.setModelo(TRvtETQModelo::etqZPLII);
    EXPECT_EQ(etq.ETQ().TratarComandoAntesDeEnviar("A\r\nB\rC\nD"_ba), "A\r\nB\r\nC\r\nD"_ba);
    etq.setModelo(TRvtETQModelo::etqPpla);
    EXPECT_EQ(etq.ETQ().TratarComandoAntesDeEnviar("A\r\nB\rC\nD\r\n"_ba), "A\rB\rC\rD\r"_ba);
}

TEST(TRvtETQClassTest, CoresEDimensoesPadrao)
{
    TRvtETQ etq;
    const TRvtETQClass &base = etq.ETQ();
    EXPECT_EQ(base.CorFrente().Color(), 0u);
    EXPECT_EQ(base.CorFrente().Opacidade(), 255);
    EXPECT_EQ(base.CorFundo().Color(), 0xFFFFFFu);
    EXPECT_EQ(base.CorFundo().Opacidade(), 0);
    EXPECT_EQ(base.Dimensoes().Largura(), -1);
    EXPECT_EQ(base.Dimensoes().EspacoEsquerda(), -1);

    TRvtETQCor cor;
    cor.setColor(0x00332211);
    EXPECT_EQ(cor.R(), 0x11);
    EXPECT_EQ(cor.G(), 0x22);
    EXPECT_EQ(cor.B(), 0x33);
    cor.setB(0x44);
    EXPECT_EQ(cor.Color(), 0x00442211u);
    cor.setOpacidade(9);
    cor.Clear();
    EXPECT_EQ(cor.Color(), 0u);
    EXPECT_EQ(cor.Opacidade(), 0);

    etq.DefinirCor(10, 20, 30, 40, 50, 60, 70, 80);
    EXPECT_EQ(etq.ETQ().CorFrente().Color(), 30u * 65536 + 20 * 256 + 10);
    EXPECT_EQ(etq.ETQ().CorFundo().Opacidade(), 80);
    etq.DefinirDimensoes(60, 40, 3, 0);
    EXPECT_EQ(etq.ETQ().Dimensoes().Largura(), 60);
    EXPECT_EQ(etq.ETQ().Dimensoes().Altura(), 40);
    EXPECT_EQ(etq.ETQ().Dimensoes().EspacoEntreEtiquetas(), 3);
    EXPECT_EQ(etq.ETQ().Dimensoes().EspacoEsquerda(), 0);
}

TEST(TRvtETQClassTest, RecusaDonoQueNaoEhAFachada)
{
    try {
        TRvtETQZplII escritor(nullptr);
        FAIL();
    } catch (const Erro &erro) {
        EXPECT_EQ(erro.mensagem(), u"Essa Classe deve ser instanciada por TRvtETQ"_s);
    }
}
