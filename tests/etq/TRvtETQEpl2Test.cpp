#include "EtqTestSupport.h"

#include <Erro.h>
#include <QDir>
#include <QTemporaryDir>
#include <TRvtETQ.h>
#include <TRvtETQEpl2.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace EtqTeste;
using enum TRvtETQOrientacao;

namespace {

class Epl2Test : public FachadaEmArquivo
{
protected:
    void SetUp() override { configurar(TRvtETQModelo::etqEpl2); }

    // The one command the operation added to the job.
    QByteArray comandoDe(const std::function<void()> &operacao)
    {
        etq.ListaCmd().Clear();
        operacao();
        return etq.ListaCmd().Count() == 1 ? etq.ListaCmd()[0] : "<sem comando>"_ba;
    }
};

QByteArray linhasLF(std::initializer_list<const char *> linhas)
{
    QByteArray texto;
    for (const char *linha : linhas)
        texto += QByteArray(linha) + '\n';
    return texto;
}

} // namespace

TEST_F(Epl2Test, TrabalhoDeTextoEBarrasEmEpl2EPplb)
{
    for (const TRvtETQModelo modelo : {TRvtETQModelo::etqEpl2, TRvtETQModelo::etqPplb}) {
        SCOPED_TRACE(NomeMembro(modelo).toStdString());
        etq.Desativar();
        configurar(modelo);
        EXPECT_EQ(etq.ModeloStr(), u"EPL2"_s);
        etq.IniciarEtiqueta();
        etq.ImprimirTexto(orNormal, u"2"_s, 1, 1, 5, 10, u"Arroz 5kg"_s, 0, false);
        etq.ImprimirBarras(orNormal, TRvtTipoCodBarra::barCODE128, 3, 2, 20, 10, u"ABC123"_s, 15,
            TRvtETQBarraExibeCodigo::becSIM);
        etq.Imprimir(2, 0);
        EXPECT_EQ(enviado(),
            linhasLF({"R0,0", "O", "N", "D15", "ZB", "A80,40,0,2,1,1,N,\"Arroz 5kg\"",
                "B80,160,0,1,2,3,120,B,\"ABC123\"", "P2", "N"}));
    }
}

TEST_F(Epl2Test, SemLimparMemoriaNaoHaNNoInicioNemNoFim)
{
    etq.setLimparMemoria(false);
    etq.ImprimirLinha(0, 0, 1, 1);
    etq.Imprimir(1, 0);
    EXPECT_EQ(enviado(), linhasLF({"R0,0", "O", "D15", "ZB", "LO0,0,8,8", "P1"}));
}

TEST_F(Epl2Test, AjustesDoInicioDaEtiqueta)
{
    struct Caso
    {
        std::function<void(TRvtETQ &)> ajustar;
        std::function<QByteArray(const TRvtETQClass &)> comando;
        QByteArray esperado;
        QString erro;
    };
    const auto temperatura = [](const TRvtETQClass &w) {
        return w.ComandoTemperatura();
    };
    const auto velocidade = [](const TRvtETQClass &w) {
        return w.ComandoVelocidade();
    };
    const auto origem = [](const TRvtETQClass &w) {
        return w.ComandoOrigemCoordenadas();
    };
    const auto backFeed = [](const TRvtETQClass &w) {
        return w.ComandoBackFeed();
    };
    const auto guilhotina = [](const TRvtETQClass &w) {
        return w.ComandoGuilhotina();
    };
    const auto pagina = [](const TRvtETQClass &w) {
        return w.ComandoPaginaDeCodigo();
    };
    using enum TRvtETQPaginaCodigo;
    const auto comPagina = [](TRvtETQPaginaCodigo valor) {
        return [valor](TRvtETQ &e) {
            e.setPaginaDeCodigo(valor);
        };
    };
    const Caso casos[] = {
        /* 0 */ {[](TRvtETQ &e) { e.setTemperatura(0); }, temperatura, "D0", {}},
        /* 1 */ {[](TRvtETQ &e) { e.setTemperatura(15); }, temperatura, "D15", {}},
        /* 2 */
        {[](TRvtETQ &e) { e.setTemperatura(16); }, temperatura, "",
            u"Temperatura deve ser de 0 a 15"_s},
        /* 3 */
        {[](TRvtETQ &e) { e.setTemperatura(-1); }, temperatura, "",
            u"Temperatura deve ser de 0 a 15"_s},
        /* 4 */ {[](TRvtETQ &e) { e.setVelocidade(-1); }, velocidade, "", {}},
        /* 5 */ {[](TRvtETQ &e) { e.setVelocidade(0); }, velocidade, "S0", {}},
        /* 6 */ {[](TRvtETQ &e) { e.setVelocidade(6); }, velocidade, "S6", {}},
        /* 7 */
        {[](TRvtETQ &e) { e.setVelocidade(7); }, velocidade, "", u"Velocidade deve ser de 0 a 6"_s},
        /* 8 */ {[](TRvtETQ &e) { e.setOrigem(TRvtETQOrigem::ogNone); }, origem, "ZB", {}},
        /* 9 */ {[](TRvtETQ &e) { e.setOrigem(TRvtETQOrigem::ogBottom); }, origem, "ZB", {}},
        /* 10 */ {[](TRvtETQ &e) { e.setOrigem(TRvtETQOrigem::ogTop); }, origem, "ZT", {}},
        /* 11 */ {[](TRvtETQ &e) { e.setBackFeed(TRvtETQBackFeed::bfNone); }, backFeed, "", {}},
        /* 12 */ {[](TRvtETQ &e) { e.setBackFeed(TRvtETQBackFeed::bfOn); }, backFeed, "JF", {}},
        /* 13 */ {[](TRvtETQ &e) { e.setBackFeed(TRvtETQBackFeed::bfOff); }, backFeed, "JB", {}},
        /* 14 */ {[](TRvtETQ &e) { e.setGuilhotina(false); }, guilhotina, "O", {}},
        /* 15 */ {[](TRvtETQ &e) { e.setGuilhotina(true); }, guilhotina, "OC", {}},
        /* 16 */ {comPagina(pce437), pagina, "I8,0,001", {}},
        /* 17 */ {comPagina(pce850), pagina, "I8,1,001", {}},
        /* 18 */ {comPagina(pce852), pagina, "I8,2,001", {}},
        /* 19 */ {comPagina(pce860), pagina, "I8,3,001", {}},
        /* 20 */ {comPagina(pce1250), pagina, "I8,B,001", {}},
        /* 21 */ {comPagina(pce1252), pagina, "I8,A,001", {}},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        etq.setTemperatura(10);
        etq.setVelocidade(-1);
        caso.ajustar(etq);
        if (!caso.erro.isEmpty()) {
            EXPECT_EQ(mensagemDe([&] { etq.ETQ().ComandosIniciarEtiqueta(); }), caso.erro);
            continue;
        }
        EXPECT_EQ(caso.comando(etq.ETQ()), caso.esperado);
    }
    // The settings of the last rows, in the order of the start block; the set-up
    // commands EPL2 lacks add nothing.
    EXPECT_EQ(
        etq.ETQ().ComandosIniciarEtiqueta(), "JB\r\nR0,0\r\nOC\r\nN\r\nD10\r\nZT\r\nI8,A,001"_ba);
}

TEST_F(Epl2Test, CopiasEFimDaEtiqueta)
{
    EXPECT_EQ(etq.ETQ().ComandoCopias(65535), "P65535"_ba);
    EXPECT_EQ(
        mensagemDe([&] { etq.ETQ().ComandoCopias(65536); }), u"NumCopias deve ser de 1 a 65535"_s);
    EXPECT_EQ(
        mensagemDe([&] { etq.ETQ().ComandoCopias(0); }), u"NumCopias deve ser de 1 a 65535"_s);
    // The feed has no command in EPL2.
    etq.setAvanco(5);
    EXPECT_EQ(etq.ETQ().ComandosFinalizarEtiqueta(0, 7), "P1"_ba);
}

TEST_F(Epl2Test, Textos)
{
    struct Caso
    {
        TRvtETQOrientacao orientacao;
        QString fonte;
        int multH;
        int multV;
        QString texto;
        bool reverso;
        TRvtETQPaginaCodigo pagina;
        QByteArray esperado;
    };
    using enum TRvtETQPaginaCodigo;
    const Caso casos[] = {
        /* 0 */ {orNormal, u"1"_s, 1, 1, u"x"_s, false, pceNone, "A8,8,0,1,1,1,N,\"x\""},
        /* 1 */ {or90, u"0"_s, 2, 3, u"x"_s, true, pceNone, "A8,8,1,3,2,3,R,\"x\""},
        /* 2 */ {or180, u""_s, 24, 24, u"x"_s, false, pceNone, "A8,8,2,3,24,24,N,\"x\""},
        /* 3 */
        {or270, u"5"_s, 1, 1, u"Ação leve"_s, false, pceNone, "A8,8,3,5,1,1,N,\"ACAO LEVE\""},
        // Only ASCII letters are upper-cased: 0xE7 is "ç" in code page 1252.
        /* 4 */
        {orNormal, u"5"_s, 1, 1, u"ação"_s, false, pce1252, "A8,8,0,5,1,1,N,\"A\xE7\xE3O\""},
        /* 5 */
        {orNormal, u"4"_s, 1, 1, u"a\"b\\c"_s, false, pceNone, "A8,8,0,4,1,1,N,\"a\\\"b\\\\c\""},
        /* 6 */
        {orNormal, u"4"_s, 1, 1, u"\"já\" \\"_s, false, pceNone, "A8,8,0,4,1,1,N,\"ja\" \\"},
        /* 7 */ {orNormal, u"4"_s, 1, 1, QString(), false, pceNone, "A8,8,0,4,1,1,N,\"\""},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        etq.setPaginaDeCodigo(caso.pagina);
        EXPECT_EQ(comandoDe([&] {
            etq.ImprimirTexto(caso.orientacao, caso.fonte, caso.multH, caso.multV, 1, 1, caso.texto,
                0, caso.reverso);
        }),
            caso.esperado);
    }
    EXPECT_EQ(TRvtETQEpl2::DadosEntreAspas("a\"b\\c"), "\"a\\\"b\\\\c\""_ba);
    EXPECT_EQ(TRvtETQEpl2::DadosEntreAspas("\"pronto\""), "\"pronto\""_ba);
    // Texts have no length limit here.
    const QString longo(600, u'x');
    EXPECT_EQ(comandoDe([&] { etq.ImprimirTexto(orNormal, u"1"_s, 1, 1, 0, 0, longo); }),
        "A0,0,0,1,1,1,N,\""_ba + QByteArray(600, 'x') + '"');
}

TEST_F(Epl2Test, ErrosDosTextos)
{
    struct Caso
    {
        QString fonte;
        int multH;
        int multV;
        QString erro;
    };
    const Caso casos[] = {
        /* 0 */ {u"6"_s, 1, 1, u"Fonte deve ser de \"0\" a \"5\""_s},
        /* 1 */ {u"A"_s, 1, 1, u"Fonte deve ser de \"0\" a \"5\""_s},
        /* 2 */ {u"1"_s, 0, 1, u"Multiplicador deve ser de 1 a 24"_s},
        /* 3 */ {u"1"_s, 1, 0, u"Multiplicador deve ser de 1 a 24"_s},
        /* 4 */ {u"1"_s, 25, 1, u"Multiplicador deve ser de 1 a 24"_s},
        /* 5 */ {u"1"_s, 1, 25, u"Multiplicador deve ser de 1 a 24"_s},
        // The font is checked before the multipliers.
        /* 6 */ {u"9"_s, 0, 0, u"Fonte deve ser de \"0\" a \"5\""_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        EXPECT_EQ(mensagemDe([&] {
            etq.ImprimirTexto(orNormal, caso.fonte, caso.multH, caso.multV, 0, 0, u"x"_s);
        }),
            caso.erro);
        EXPECT_EQ(etq.ListaCmd().Count(), 0);
    }
}

TEST_F(Epl2Test, TiposDeCodigoDeBarras)
{
    using enum TRvtTipoCodBarra;
    const std::pair<TRvtTipoCodBarra, QByteArray> casos[] = {
        /* 0 */ {barEAN13, "E30"},
        /* 1 */ {barEAN8, "E80"},
        /* 2 */ {barSTANDARD, ""},
        /* 3 */ {barINTERLEAVED, "2"},
        /* 4 */ {barCODE128, "1"},
        /* 5 */ {barCODE39, "3"},
        /* 6 */ {barCODE93, "9"},
        /* 7 */ {barUPCA, "UA0"},
        /* 8 */ {barCODABAR, "K"},
        /* 9 */ {barMSI, "L"},
        /* 10 */ {barCODE11, ""},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(etq.ETQ().ConverterTipoBarras(casos[linha].first), casos[linha].second);
    }
    EXPECT_EQ(mensagemDe([&] { etq.ImprimirBarras(orNormal, barCODE11, 3, 2, 0, 0, u"1"_s, 10); }),
        u"Código barCODE11não suportado por: EPL2"_s);
}

TEST_F(Epl2Test, LargurasDasBarras)
{
    struct Caso
    {
        QString tipo;
        int larga;
        int fina;
        QByteArray esperado;
        QString erro;
    };
    const Caso casos[] = {
        /* 0 */ {u"E30"_s, 4, 1, "", u"Barra Fina para o Cod.Barras E30 deve ser de 2 a 4"_s},
        /* 1 */ {u"E30"_s, 5, 5, "", u"Barra Fina para o Cod.Barras E30 deve ser de 2 a 4"_s},
        /* 2 */ {u"E30"_s, 4, 2, "B8,8,0,E30,2,4,80,N,\"789\"", {}},
        /* 3 */ {u"2G"_s, 4, 2, "", u"Barra Fina para o Cod.Barras 2G deve ser de 3 a 4"_s},
        /* 4 */ {u"2G"_s, 4, 3, "B8,8,0,2G,3,4,80,N,\"789\"", {}},
        // "2" and "3" are found inside the list of restricted types.
        /* 5 */ {u"2"_s, 4, 1, "", u"Barra Fina para o Cod.Barras 2 deve ser de 2 a 4"_s},
        /* 6 */ {u"3"_s, 6, 5, "", u"Barra Fina para o Cod.Barras 3 deve ser de 2 a 4"_s},
        /* 7 */ {u"1"_s, 2, 1, "B8,8,0,1,1,2,80,N,\"789\"", {}},
        /* 8 */ {u"1"_s, 10, 10, "B8,8,0,1,10,10,80,N,\"789\"", {}},
        /* 9 */ {u"1"_s, 12, 11, "", u"Barra Fina para o Cod.Barras 1 deve ser de 1 a 10"_s},
        /* 10 */ {u"1"_s, 2, 0, "", u"Barra Fina para o Cod.Barras 1 deve ser de 1 a 10"_s},
        /* 11 */ {u"9"_s, 2, 1, "B8,8,0,9,1,2,80,N,\"789\"", {}},
        /* 12 */ {u"K"_s, 2, 1, "B8,8,0,K,1,2,80,N,\"789\"", {}},
        /* 13 */ {u"L"_s, 2, 1, "B8,8,0,L,1,2,80,N,\"789\"", {}},
        /* 14 */ {u"1"_s, 1, 1, "", u"Barra Larga deve ser de 2 a 30"_s},
        /* 15 */ {u"1"_s, 31, 1, "", u"Barra Larga deve ser de 2 a 30"_s},
        /* 16 */ {u"1"_s, 30, 1, "B8,8,0,1,1,30,80,N,\"789\"", {}},
        /* 17 */ {u"1"_s, 3, 4, "", u"Barra Fina deve ser inferior ou Igual a Barra Larga"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        const auto barras = [&] {
            etq.ImprimirBarras(orNormal, caso.tipo, caso.larga, caso.fina, 1, 1, u"789"_s, 10,
                TRvtETQBarraExibeCodigo::becNAO);
        };
        if (!caso.erro.isEmpty()) {
            etq.ListaCmd().Clear();
            EXPECT_EQ(mensagemDe(barras), caso.erro);
            EXPECT_EQ(etq.ListaCmd().Count(), 0);
            continue;
        }
        EXPECT_EQ(comandoDe(barras), caso.esperado);
    }
    EXPECT_EQ(comandoDe([&] {
        etq.ImprimirBarras(or270, TRvtTipoCodBarra::barCODE39, 4, 2, 0, 0, u"A\"1"_s, 5,
            TRvtETQBarraExibeCodigo::becPadrao);
    }),
        "B0,0,3,3,2,4,40,N,\"A\\\"1\""_ba);
}

TEST_F(Epl2Test, QRCodeLinhasECaixas)
{
    EXPECT_EQ(comandoDe([&] { etq.ImprimirQRCode(5, 10, u"http://x/\"1\""_s, 0, 3, 1); }),
        "b80,40,Q,m1,s1,eH,iA,\"http://x/\\\"1\\\"\""_ba);
    EXPECT_EQ(comandoDe([&] { etq.ImprimirQRCode(0, 0, u"abc"_s, 4, 0, 2); }),
        "b0,0,Q,m2,s4,eL,iA,\"abc\""_ba);
    EXPECT_EQ(comandoDe([&] { etq.ImprimirLinha(5, 10, 50, 1); }), "LO80,40,400,8"_ba);
    EXPECT_EQ(
        comandoDe([&] { etq.ImprimirCaixa(5, 10, 20, 10, 1, 2, 3); }), "X80,40,16,240,120"_ba);
    // 63 mm are 503.50 dots (504) and 1 mm 7.99 (8), but 64 mm are 511.50 (511):
    // the far corner is converted from the sum.
    EXPECT_EQ(comandoDe([&] { etq.ImprimirCaixa(1, 63, 1, 63, 0, 0, 0); }), "X504,8,1,511,511"_ba);
}

TEST_F(Epl2Test, DownloadDePcxEImagensArmazenadas)
{
    etq.Desativar();
    configurar(TRvtETQModelo::etqPplb);
    QString nome = u"Selo-loja 2025"_s;
    etq.CarregarImagem(pcx(1, 1), nome, false, u".pcx"_s);
    EXPECT_EQ(nome, u"SELOLOJA"_s);
    QString semTipo = u"s"_s;
    etq.CarregarImagem(pcx(1, 1), semTipo, true, QString());
    EXPECT_EQ(semTipo, u"S"_s);
    etq.ApagarImagem(u"*"_s);
    etq.ApagarImagem(u"selo.pcx"_s);

    const QByteArray imagem = pcx(1, 1);
    EXPECT_EQ(enviado(),
        "GK\"SELOLOJA\"\nGK\"SELOLOJA\"\nGM\"SELOLOJA\"144\n"_ba + imagem
            + "GK\"S\"\nGK\"S\"\nGM\"S\"144\n"_ba + imagem + "GK\"*\"\n"_ba
            + "GK\"SELOPCX\"\nGK\"SELOPCX\"\n"_ba);
    EXPECT_EQ(comandoDe([&] { etq.ImprimirImagem(3, 5, 10, u"Selo-loja 2025.pcx"_s); }),
        "GG80,40,\"SELOLOJA\""_ba);

    QDir(pasta.path()).mkpath(u"pcx"_s);
    QFile arquivo(pasta.filePath(u"pcx/Logo.PCX"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(imagem);
    arquivo.close();
    QString doArquivo = u"logo"_s;
    etq.CarregarImagem(arquivo.fileName(), doArquivo);
    EXPECT_TRUE(enviado().endsWith("GM\"LOGO\"144\n"_ba + imagem));
}

TEST_F(Epl2Test, RecusaImagensQueNaoSaoPcxMonocromaticas)
{
    QByteArray mentiroso = pcx(1, 1).left(65);
    const struct
    {
        QByteArray imagem;
        QString tipo;
    } casos[] = {
        /* 0 */ {pcx(1, 2), u"PCX"_s},
        /* 1 */ {pcx(8, 1), u"PCX"_s},
        /* 2 */ {pcx(1, 1).left(3), u"PCX"_s},
        /* 3 */ {mentiroso, u"PCX"_s},
        /* 4 */ {QByteArray(), QString()},
        /* 5 */ {pcx(1, 1), u".bmp"_s},
        /* 6 */ {bmp(8, 1, QByteArray(4, 0)), u"BMP"_s},
        /* 7 */ {png(1), u"PNG"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        QString nome = u"img"_s;
        EXPECT_EQ(mensagemDe([&] {
            etq.CarregarImagem(casos[linha].imagem, nome, false, casos[linha].tipo);
        }),
            u"Imagem não é PCX Monocromática"_s);
        EXPECT_EQ(nome, u"img"_s);
    }
    EXPECT_EQ(enviado(), QByteArray());
}

TEST_F(Epl2Test, RfidNaoImplementado)
{
    EXPECT_EQ(mensagemDe([&] { etq.ComandoGravaRFIDASCII(u"ABC"_s); }),
        u"Metodo: ComandoGravaRFIDASCII não implementada em: EPL2"_s);
    EXPECT_EQ(mensagemDe([&] { etq.ComandoGravaRFIDHexaDecimal(u"0A"_s); }),
        u"Metodo: ComandoGravaRFIDHexaDecimal não implementada em: EPL2"_s);
    EXPECT_EQ(etq.ListaCmd().Count(), 0);
}
