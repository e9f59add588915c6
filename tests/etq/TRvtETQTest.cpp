#include "EtqTestSupport.h"

#include <Erro.h>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <RvtPaginaCodigo.h>
#include <TRvtETQ.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace EtqTeste;
using enum TRvtETQOrientacao;

namespace {

class FachadaTest : public FachadaEmArquivo
{
public:
    void SetUp() override { configurar(TRvtETQModelo::etqZPLII); }

    void texto(const QString &valor) { etq.ImprimirTexto(orNormal, u"0"_s, 30, 30, 5, 10, valor); }
};

constexpr const char *kInicio[] = {"^XA", "^MMT", "^MCY", "~SD15", "^PON"};

QByteArray inicio()
{
    QByteArray texto;
    for (const char *linha : kInicio)
        texto += QByteArray(linha) + "\r\n";
    return texto;
}

QByteArray campo(const char *valor)
{
    return "^FO80,40^A0N,30,30^FD"_ba + valor + "^FS\r\n"_ba;
}

QByteArray fim(int copias, bool avanco = false)
{
    return "^PQ"_ba + QByteArray::number(copias) + "\r\n^XZ\r\n"_ba + (avanco ? "^PH\r\n"_ba : "");
}

} // namespace

TEST_F(FachadaTest, MontagemDasEtiquetasDoTrabalho)
{
    struct Caso
    {
        std::function<void(FachadaTest &)> roteiro;
        QByteArray esperado;
    };
    const Caso casos[] = {
        // 0: without IniciarEtiqueta the job is start, drawing, end.
        {[](FachadaTest &t) {
             t.texto(u"a"_s);
             t.etq.Imprimir(1, 0);
         },
            inicio() + campo("a") + fim(1) + "^MCY\r\n"},
        // 1: drawing before IniciarEtiqueta follows the start block.
        {[](FachadaTest &t) {
             t.texto(u"a"_s);
             t.etq.IniciarEtiqueta();
             t.texto(u"b"_s);
             t.etq.Imprimir(1, 0);
         },
            inicio() + campo("a") + campo("b") + fim(1) + "^MCY\r\n"},
        // 2: two labels in one job.
        {[](FachadaTest &t) {
             t.etq.IniciarEtiqueta();
             t.texto(u"a"_s);
             t.etq.FinalizarEtiqueta(2, 0);
             t.etq.IniciarEtiqueta();
             t.texto(u"b"_s);
             t.etq.Imprimir(1, 0);
         },
            inicio() + campo("a") + fim(2) + inicio() + campo("b") + fim(1) + "^MCY\r\n"},
        // 3: a label started twice gets no end block.
        {[](FachadaTest &t) {
             t.etq.IniciarEtiqueta();
             t.texto(u"a"_s);
             t.etq.IniciarEtiqueta();
             t.etq.Imprimir(1, 0);
         },
            inicio() + campo("a") + inicio() + fim(1) + "^MCY\r\n"},
        // 4: Imprimir(0, 0) keeps the copies and feed of FinalizarEtiqueta.
        {[](FachadaTest &t) {
             t.etq.IniciarEtiqueta();
             t.texto(u"a"_s);
             t.etq.FinalizarEtiqueta(3, 5);
             t.etq.Imprimir(0, 0);
         },
            inicio() + campo("a") + fim(3, true) + "^MCY\r\n"},
        // 5: Imprimir(4, 0) overrides them.
        {[](FachadaTest &t) {
             t.etq.IniciarEtiqueta();
             t.texto(u"a"_s);
             t.etq.FinalizarEtiqueta(3, 5);
             t.etq.Imprimir(4, 0);
         },
            inicio() + campo("a") + fim(4, true) + "^MCY\r\n"},
        // 6: copies 0 become 1; no clear-memory command when not asked for.
        {[](FachadaTest &t) {
             t.etq.setLimparMemoria(false);
             t.etq.FinalizarEtiqueta(0, 0);
             t.etq.Imprimir(0, 0);
         },
            "^XA\r\n^MMT\r\n~SD15\r\n^PON\r\n"_ba + fim(1)},
        // 7: the left margin moves every field.
        {[](FachadaTest &t) {
             t.etq.setMargemEsquerda(5);
             t.texto(u"a"_s);
             t.etq.Imprimir(1, 0);
         },
            inicio() + "^FO120,40^A0N,30,30^FDa^FS\r\n"_ba + fim(1) + "^MCY\r\n"},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        etq.Desativar();
        etq.setLimparMemoria(true);
        etq.setMargemEsquerda(0);
        casos[linha].roteiro(*this);
        EXPECT_EQ(enviado(), casos[linha].esperado);
        EXPECT_EQ(etq.ListaCmd().Count(), 0);
        EXPECT_FALSE(etq.EtqInicializada());
        EXPECT_FALSE(etq.EtqFinalizada());
    }
}

TEST_F(FachadaTest, CopiasForaDoLimitePerdemOTrabalho)
{
    etq.IniciarEtiqueta();
    texto(u"a"_s);
    EXPECT_EQ(mensagemDe([&] { etq.Imprimir(1000, 0); }), u"NumCopias deve ser de 1 a 999"_s);
    EXPECT_EQ(etq.ListaCmd().Count(), 0);
    EXPECT_TRUE(etq.Ativo());
    EXPECT_EQ(enviado(), QByteArray());
    texto(u"b"_s);
    etq.Imprimir(1, 0);
    EXPECT_EQ(enviado(), inicio() + campo("b") + fim(1) + "^MCY\r\n");
}

TEST_F(FachadaTest, TrocaDeModelo)
{
    etq.setVelocidade(4);
    etq.setDPI(TRvtETQDPI::dpi300);
    etq.setAvanco(7);
    etq.setLimparMemoria(false);
    etq.setBackFeed(TRvtETQBackFeed::bfOn);
    etq.setOrigem(TRvtETQOrigem::ogBottom);
    etq.setGuilhotina(true);
    etq.setPaginaDeCodigo(TRvtETQPaginaCodigo::pce850);

    etq.setModelo(TRvtETQModelo::etqPpla);
    EXPECT_EQ(etq.ModeloStr(), u"PPLA"_s);
    EXPECT_EQ(etq.Temperatura(), 15);
    EXPECT_EQ(etq.Velocidade(), 4);
    EXPECT_EQ(etq.DPI(), TRvtETQDPI::dpi300);
    EXPECT_EQ(etq.Unidade(), TRvtETQUnidade::etqMilimetros);
    EXPECT_EQ(etq.Avanco(), 7);
    EXPECT_FALSE(etq.LimparMemoria());
    EXPECT_EQ(etq.BackFeed(), TRvtETQBackFeed::bfNone);
    EXPECT_EQ(etq.Origem(), TRvtETQOrigem::ogNone);
    EXPECT_FALSE(etq.Guilhotina());
    EXPECT_EQ(etq.PaginaDeCodigo(), TRvtETQPaginaCodigo::pceNone);
    EXPECT_EQ(etq.DeteccaoEtiqueta(), TRvtETQDeteccaoEtiqueta::mdeGap);

    QStringList linhas;
    etq.setOnGravarLog([&](const QString &linha, bool &tratado) {
        linhas.append(linha);
        tratado = true;
    });
    TRvtETQClass *escritor = &etq.ETQ();
    etq.setModelo(TRvtETQModelo::etqPpla);
    EXPECT_EQ(&etq.ETQ(), escritor);
    etq.Ativar();
    EXPECT_EQ(mensagemDe([&] { etq.setModelo(TRvtETQModelo::etqZPLII); }),
        u"Não é possível mudar o Modelo com RvtETQ Ativo"_s);
    EXPECT_EQ(&etq.ETQ(), escritor);
    EXPECT_EQ(etq.Modelo(), TRvtETQModelo::etqPpla);
    EXPECT_EQ(linhas.first(), u"- SetModelo. etqPpla"_s);
    EXPECT_EQ(linhas.last(), u"- SetModelo. etqZPLII"_s);
    etq.setOnGravarLog({});
}

TEST_F(FachadaTest, TextosPreparadosParaAPaginaDeCodigo)
{
    EXPECT_EQ(RvtPaginaCodigo::PrepararTexto(
                  u"Preço: R$ 10,00 – Promoção"_s, TRvtETQPaginaCodigo::pceNone),
        "Preco: R$ 10,00   Promocao"_ba);
    EXPECT_EQ(RvtPaginaCodigo::PrepararTexto(
                  u"ÀÆÇÐÑ×ØÝÞßàçðñ÷øýþÿ\u0001"_s, TRvtETQPaginaCodigo::pceNone),
        "AACDNx0YbBacon/0yby "_ba);
    struct Caso
    {
        TRvtETQPaginaCodigo pagina;
        QByteArray esperado;
    };
    using enum TRvtETQPaginaCodigo;
    // "Açaí €" in each code page; the euro sign exists only in 1250 and 1252.
    const Caso casos[] = {
        /* 0 */ {pce437,
            "A\x87"
            "a\xA1 ?"},
        /* 1 */
        {pce850,
            "A\x87"
            "a\xA1 ?"},
        /* 2 */
        {pce852,
            "A\x87"
            "a\xA1 ?"},
        /* 3 */
        {pce860,
            "A\x87"
            "a\xA1 ?"},
        /* 4 */
        {pce1250,
            "A\xE7"
            "a\xED \x80"},
        /* 5 */
        {pce1252,
            "A\xE7"
            "a\xED \x80"},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(RvtPaginaCodigo::PrepararTexto(u"Açaí €"_s, casos[linha].pagina),
            casos[linha].esperado);
    }
    // Outside the station's code page first, so "ā" is "?" everywhere.
    EXPECT_EQ(RvtPaginaCodigo::PrepararTexto(u"ā"_s, pce850), "?"_ba);
}

TEST_F(FachadaTest, LogDasOperacoesEDosComandos)
{
    const QString arquivoLog = pasta.filePath(u"Log.txt"_s);
    etq.setArqLOG(arquivoLog);
    etq.setMargemEsquerda(5);
    etq.ImprimirTexto(orNormal, u"0"_s, 30, 30, 5, 10, u"Ação"_s, 0, false);
    etq.ImprimirBarras(orNormal, TRvtTipoCodBarra::barCODE128, 2, 2, 20, 10, u"ABC"_s, 15,
        TRvtETQBarraExibeCodigo::becSIM);
    etq.ImprimirQRCode(1, 2, u"q"_s, 0, 1, 5);
    etq.ImprimirLinha(1, 2, 3, 4);
    etq.ImprimirCaixa(1, 2, 3, 4, 5, 6, 7);
    etq.ImprimirImagem(2, 1, 2, u"logo"_s);
    etq.DefinirCor(0x00ABCDEFu, 255, 0xFFFFFFu, 0);
    etq.DefinirDimensoes(60, 40, 3, 0);
    etq.ComandoGravaRFIDASCII(u"AB"_s);
    etq.Imprimir(1, 0);
    etq.Desativar();

    const QList<QByteArray> linhas = lerArquivo(arquivoLog).split('\n');
    const QByteArrayList esperadas = {
        "- ImprimirTexto:  Orientacao:orNormal, Fonte:0, MultiplicadorH:30, MultiplicadorV:30, "
        "Vertical:5, Horizontal:10, Texto:A\xE7\xE3o, SubFonte:0, ImprimirReverso:False\r",
        "- ImprimirBarras:  Orientacao:orNormal, TipoBarras:C, LarguraBarraLarga:2, "
        "LarguraBarraFina:2, Vertical:20, Horizontal:10, Texto:ABC, AlturaCodBarras:15, "
        "ExibeCodigo:becSIM\r",
        "- ImprimirQRCode:  Vertical:1, Horizontal:2, Texto:q, LarguraModulo:1, ErrorLevel:1, "
        "Tipo:2\r",
        "- ImprimirLinha:  Vertical:1, Horizontal:2, Largura:3, Altura:4\r",
        "- ImprimirCaixa:  Vertical:1, Horizontal:2, Largura:3, Altura:4, EspessuraVertical:5, "
        "EspessuraHorizontal:6, Canto:7\r",
        "- ImprimirImagem:  MultiplicadorImagem:2, Vertical:1, Horizontal:2, NomeImagem:logo\r",
        "- DefinirCor:  Frente:ABCDEF, FrenteOpacidade:255  Fundo:FFFFFF, FundoOpacidade:0\r",
        "- DefinirDimensoes:  Largura:60, Altura:40, EspacoEntreEtiquetas:3, EspacoEsquerda:0\r",
        "- GravarRFIDASCII : AB\r",
        "- Imprimir. Copias:1, AvancoEtq:0\r",
    };
    ASSERT_GE(linhas.size(), esperadas.size() + 8);
    for (qsizetype i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        // "-- dd/mm hh:nn:ss:zzz " comes first.
        EXPECT_EQ(linhas[i].mid(22), esperadas[i]);
        EXPECT_EQ(linhas[i].left(3), "-- "_ba);
    }
    // The activation banner spans several lines; the job follows it translated.
    const QByteArray conteudo = lerArquivo(arquivoLog);
    EXPECT_TRUE(conteudo.contains("\r\n" + QByteArray(80, '-') + "\r\nATIVAR - "));
    EXPECT_TRUE(conteudo.contains(" - Modelo: ZPLII - Porta: "_ba));
    EXPECT_TRUE(conteudo.contains(" ^XA[CR][LF]^MMT[CR][LF]^MCY[CR][LF]~SD15[CR][LF]^PON[CR][LF]"
                                  "^FO120,40^A0N,30,30^FDAcao^FS[CR][LF]"_ba));
    EXPECT_TRUE(conteudo.endsWith(" DESATIVAR\r\n"_ba));
}

TEST_F(FachadaTest, TraducaoDosBytesDeControle)
{
    QByteArray todos;
    for (const int byte :
        {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 17, 21, 27, 28, 29, 31, 32, 126, 127, 200})
        todos += char(byte);
    EXPECT_EQ(TRvtETQ::TraduzirComandos(todos),
        "[NUL][SOH][STX][ETX][4][ENQ][ACK][BS][TAB][LF][FF][CR][WAK][NAK][ESC][FS][GS][31] ~[127][200]"_ba);

    QStringList recebidas;
    bool tratar = false;
    etq.setOnGravarLog([&](const QString &linha, bool &tratado) {
        recebidas.append(linha);
        tratado = tratar;
    });
    const QString arquivoLog = pasta.filePath(u"Log.txt"_s);
    etq.setArqLOG(arquivoLog);
    etq.GravarLog("\x02L"_ba, true);
    tratar = true;
    etq.GravarLog("oculto"_ba, false);
    EXPECT_EQ(recebidas, QStringList({u"[STX]L"_s, u"oculto"_s}));
    const QByteArray conteudo = lerArquivo(arquivoLog);
    EXPECT_TRUE(conteudo.endsWith(" [STX]L\r\n"_ba));
    EXPECT_FALSE(conteudo.contains("oculto"));

    // A log file in a missing folder is not created and stops nothing.
    etq.setOnGravarLog({});
    etq.setArqLOG(pasta.filePath(u"nao/existe/Log.txt"_s));
    etq.GravarLog("x"_ba, false);
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"nao/existe/Log.txt"_s)));
}

TEST_F(FachadaTest, GerarStreamBase64DevolveOTrabalhoSemEnviar)
{
    etq.IniciarEtiqueta();
    texto(u"a"_s);
    const QByteArray base64 = etq.GerarStreamBase64(2, 0);
    EXPECT_EQ(QByteArray::fromBase64(base64), inicio() + campo("a") + fim(2) + "^MCY\r\n");
    EXPECT_EQ(enviado(), QByteArray());
    EXPECT_EQ(etq.ListaCmd().Count(), 0);

    etq.Desativar();
    etq.setModelo(TRvtETQModelo::etqPpla);
    etq.ImprimirTexto(orNormal, u"2"_s, 1, 1, 5, 10, u"x"_s);
    EXPECT_EQ(QByteArray::fromBase64(etq.GerarStreamBase64(1, 0)),
        "\x02L\r\n\x02V0\r\n\x02m\r\n\x02Q\r\nH15\r\nD11\r\n121100000500100x\r\n"
        "Q0001\r\nE\r\n\x02"
        "f220\r\n\x02Q\r\n"_ba);
}

TEST_F(FachadaTest, ErrosDaFachada)
{
    EXPECT_EQ(mensagemDe([&] {
        QString nome = u"n"_s;
        etq.CarregarImagem(pasta.filePath(u"falta.bmp"_s), nome);
    }),
        u"Arquivo "_s + pasta.filePath(u"falta.bmp"_s) + u" não encontrado"_s);

    // The file form passes the extension with its dot.
    QFile arquivo(pasta.filePath(u"Logo Loja.bmp"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bmp(8, 1, QByteArray("\x0F\0\0\0", 4)));
    arquivo.close();
    QString nome = u"Logo Loja"_s;
    etq.CarregarImagem(arquivo.fileName(), nome);
    EXPECT_EQ(nome, u"LOGOLOJA.GRF"_s);
    EXPECT_EQ(enviado(), "^IDR:LOGOLOJA.GRF^FS~DGR:LOGOLOJA.GRF,1,1,F0"_ba);
    etq.Desativar();

    etq.setModelo(TRvtETQModelo::etqNenhum);
    EXPECT_EQ(mensagemDe([&] { texto(u"a"_s); }),
        u"Metodo: ComandoImprimirTexto não implementada em: Não Definida"_s);
    etq.setModelo(TRvtETQModelo::etqPplb);
    EXPECT_EQ(etq.Modelo(), TRvtETQModelo::etqPplb);

    etq.setPorta(QString());
    EXPECT_EQ(etq.Porta(), QString());
    etq.Ativar();
    EXPECT_TRUE(etq.Ativo());
    etq.Desativar();
    etq.setPorta(pasta.filePath(u"job.txt"_s));
    etq.Ativar();
    EXPECT_EQ(mensagemDe([&] { etq.setPorta(u"NULL"_s); }),
        u"Não é possível mudar a Porta com o Dispositivo Ativo"_s);
}

TEST_F(FachadaTest, EnviaOTrabalhoAUmaImpressoraDeRede)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    const QByteArray esperado = inicio() + campo("a") + fim(1) + "^MCY\r\n";

    etq.setPorta(u"TCP:127.0.0.1:"_s + QString::number(servidor.serverPort()));
    texto(u"a"_s);
    etq.Imprimir(1, 0);
    etq.Desativar();

    ASSERT_TRUE(servidor.waitForNewConnection(10000));
    QTcpSocket *conexao = servidor.nextPendingConnection();
    QByteArray recebido;
    while (recebido.size() < esperado.size() && conexao->waitForReadyRead(10000))
        recebido += conexao->readAll();
    recebido += conexao->readAll();
    EXPECT_EQ(recebido, esperado);
}
