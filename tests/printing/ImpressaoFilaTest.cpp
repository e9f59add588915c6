#include "ImpressaoFila.h"

#include "Erro.h"
#include "PrintingTestSupport.h"
#include "ScopedRoot.h"
#include "TrabalhoImpressao.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

using namespace ImpressaoTeste;

namespace {

class Impressao : public ::testing::Test
{
protected:
    Impressao()
    {
        ImpressaoFila::ConfiguracaoInicial(etq);
        etq.setArqLOG(QString());
        job.setAbridorDocumento(&abridor);
    }

    QString porta() const { return root.file(u"job.txt"_s); }

    TrabalhoImpressao trabalho(const QString &modelo, int colunas, QList<ItemFila> itens,
        QList<CampoEtiqueta> campos = {campo(u"PRODUTO"_s)})
    {
        return {etiqueta(modelo, colunas, porta()), std::move(campos), std::move(itens)};
    }

    ImpressaoFila::Resultado imprimir(const TrabalhoImpressao &t, bool preview = false)
    {
        return job.ImprimirFila(t, dados, caminhoLogo, preview);
    }

    // The product names of every ZPL II row sent, row by row.
    static QList<QStringList> linhasZpl(const QByteArray &enviado)
    {
        QList<QStringList> linhas;
        static const QRegularExpression texto(u"\\^FD(.*?)\\^FS"_s);
        const QStringList blocos = QString::fromLatin1(enviado).split(u"^XA"_s);
        for (qsizetype i = 1; i < blocos.size(); ++i) {
            QStringList textos;
            for (const QRegularExpressionMatch &m : texto.globalMatch(blocos.at(i)))
                textos.append(m.captured(1));
            linhas.append(textos);
        }
        return linhas;
    }

    void erroEsperado(const TrabalhoImpressao &t, const QString &mensagem)
    {
        try {
            imprimir(t);
            ADD_FAILURE() << "sem erro";
        } catch (const Erro &erro) {
            EXPECT_EQ(erro.mensagem(), mensagem);
        }
    }

    ScopedRoot root;
    DadosConfig dados;
    QString caminhoLogo;
    TRvtETQ etq;
    InteracaoGravada interacao;
    AbridorGravado abridor;
    ImpressaoFila job {etq, banco(), interacao};
};

TEST_F(Impressao, CadaUnidadeImprimeUmaLinhaCheiaDoMesmoItem)
{
    struct Caso
    {
        int colunas;
        QList<ItemFila> itens;
        QList<QStringList> linhas;
    };
    const QStringList a3 {u"A"_s, u"A"_s, u"A"_s};
    const QStringList b3 {u"B"_s, u"B"_s, u"B"_s};
    const Caso casos[] = {
        /* 0 */ {3, {item(u"A"_s, 1), item(u"B"_s, 2)}, {a3, b3, b3}},
        /* 1 */ {6, {item(u"A"_s, 1)}, {{u"A"_s, u"A"_s, u"A"_s, u"A"_s}}},
        /* 2 */ {0, {item(u"A"_s, 2)}, {{}}},
        /* 3 */ {2, {}, {}},
        /* 4 */ {2, {item(u"A"_s, 0), item(u"B"_s, 1)}, {{u"B"_s, u"B"_s}}},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        const ImpressaoFila::Resultado resultado
            = imprimir(trabalho(u"etqZPLII"_s, caso.colunas, caso.itens));
        EXPECT_TRUE(resultado.concluido);
        EXPECT_EQ(resultado.linhasImpressas, caso.linhas.size());
        EXPECT_EQ(linhasZpl(lerArquivo(porta())), caso.linhas);
    }
}

TEST_F(Impressao, ProgressoContaLinhasEPodeParar)
{
    const TrabalhoImpressao t = trabalho(u"etqZPLII"_s, 3, {item(u"A"_s, 1), item(u"B"_s, 2)});
    imprimir(t);
    EXPECT_EQ(interacao.progressos, (QList<std::pair<int, int>> {{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    interacao.progressos.clear();
    interacao.pararDepoisDe = 1;
    const ImpressaoFila::Resultado resultado = imprimir(t);
    EXPECT_FALSE(resultado.concluido);
    EXPECT_EQ(resultado.linhasImpressas, 1);
    EXPECT_EQ(linhasZpl(lerArquivo(porta())), (QList<QStringList> {{u"A"_s, u"A"_s, u"A"_s}}));
}

TEST_F(Impressao, ControleDeImpressaoPerguntaQuantosItens)
{
    dados.impressaoFreq = true;
    QList<ItemFila> itens;
    for (const QString &nome : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        itens.append(item(nome, 1));
    const TrabalhoImpressao t = trabalho(u"etqZPLII"_s, 1, itens);
    struct Caso
    {
        std::optional<QString> resposta;
        QString mensagem;
        QList<QStringList> linhas;
    };
    const Caso casos[] = {
        /* 0 */ {std::nullopt, {}, {}},
        /* 1 */
        {u"abc"_s, QString(32, u' ') + u"Atenção|Esse campo só aceita números. Ex: 1,2,3..."_s, {}},
        /* 2 */ {u"0"_s, u"|Informe um número válido de impressões."_s, {}},
        /* 3 */
        {u"6"_s, u"|O número informado é maior que a quantidade de produtos disponíveis em fila."_s,
            {}},
        /* 4 */ {u"2"_s, {}, {{u"A"_s}, {u"B"_s}}},
        /* 5 */ {u"5"_s, {}, {{u"A"_s}, {u"B"_s}, {u"C"_s}, {u"D"_s}, {u"E"_s}}},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        interacao.resposta = caso.resposta;
        interacao.perguntas.clear();
        interacao.mensagens.clear();
        dados.limparFila = true;
        const ImpressaoFila::Resultado resultado = imprimir(t);
        EXPECT_EQ(interacao.perguntas,
            QStringList {
                u"Controle de Impressão|Informe a quantidade de itens a serem impressos "_s});
        EXPECT_EQ(interacao.mensagens,
            caso.mensagem.isEmpty() ? QStringList() : QStringList {caso.mensagem});
        EXPECT_EQ(linhasZpl(lerArquivo(porta())), caso.linhas);
        EXPECT_EQ(resultado.esvaziarFila, !caso.linhas.isEmpty());
    }
}

TEST_F(Impressao, ConfiguracoesDaEtiquetaAntesDeCadaTrabalho)
{
    TrabalhoImpressao t = trabalho(u"etqZPLII"_s, 1, {item(u"A"_s, 1)});
    t.etiqueta.setValor(ColunaEtiqueta::INVERTIDO, u"S"_s);
    imprimir(t);
    EXPECT_TRUE(lerArquivo(porta()).contains("^POI"));
    t.etiqueta.setValor(ColunaEtiqueta::INVERTIDO, u"N"_s);
    imprimir(t);
    EXPECT_TRUE(lerArquivo(porta()).contains("^PON"));
    EXPECT_EQ(etq.Origem(), TRvtETQOrigem::ogNone);

    imprimir(trabalho(u"etqPpla"_s, 1, {item(u"A"_s, 1)}));
    t.etiqueta.setValor(ColunaEtiqueta::BACKFEED, u"bfOn"_s);
    imprimir(t);
    EXPECT_EQ(etq.BackFeed(), TRvtETQBackFeed::bfOn);
    EXPECT_TRUE(lerArquivo(porta()).contains("~JSA"));
    EXPECT_EQ(etq.Temperatura(), 15);
    EXPECT_EQ(etq.Velocidade(), -1);
    EXPECT_EQ(etq.Unidade(), TRvtETQUnidade::etqMilimetros);
}

TEST_F(Impressao, ValorForaDaListaDaEtiquetaRecusado)
{
    const std::tuple<ColunaEtiqueta, QString, QString> casos[] = {
        {ColunaEtiqueta::MODELO, u"Zebra"_s,
            u"Valor \"Zebra\" inválido para o modelo da etiqueta."_s},
        {ColunaEtiqueta::DPI, u"dpi999"_s, u"Valor \"dpi999\" inválido para o DPI da etiqueta."_s},
        {ColunaEtiqueta::BACKFEED, QString(),
            u"Valor \"\" inválido para o backfeed da etiqueta."_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const auto &[coluna, valor, mensagem] = casos[linha];
        TrabalhoImpressao t = trabalho(u"etqZPLII"_s, 1, {item(u"A"_s, 1)});
        t.etiqueta.setValor(coluna, valor);
        erroEsperado(t, mensagem);
    }
}

TEST_F(Impressao, FalhaParaNaLinhaEFilaNaoEsvazia)
{
    ItemFila ruim = item(u"B"_s, 1);
    ruim.VALOR = u"12,9O"_s;
    dados.limparFila = true;
    const TrabalhoImpressao t = trabalho(
        u"etqZPLII"_s, 2, {item(u"A"_s, 1), ruim}, {campo(u"PRODUTO"_s), campo(u"VALOR"_s, 1, 5)});
    erroEsperado(t, u"\"12,9O\" não é um valor numérico válido."_s);
    EXPECT_EQ(linhasZpl(lerArquivo(porta())),
        (QList<QStringList> {{u"A"_s, u"R$ 12,90"_s, u"A"_s, u"R$ 12,90"_s}}));
}

TEST_F(Impressao, PreviewSempreEmZplNoArquivoDePreview)
{
    ConfigIni().setUsarDavavu(true);
    RenderizadorGravado renderizador;
    job.setRenderizadorPdf(&renderizador);
    imprimir(trabalho(u"etqPpla"_s, 2, {item(u"EX"_s, 3)}), true);
    EXPECT_EQ(linhasZpl(lerArquivo(ImpressaoFila::arquivoPreview())),
        (QList<QStringList>(3, {u"EX"_s, u"EX"_s})));
    EXPECT_EQ(etq.Modelo(), TRvtETQModelo::etqZPLII);
    EXPECT_TRUE(renderizador.zpls.isEmpty());
    EXPECT_TRUE(abridor.arquivos.isEmpty());
}

TEST_F(Impressao, DavavuRenderizaCadaLinhaEmUmPdf)
{
    ConfigIni().setUsarDavavu(true);
    RenderizadorGravado renderizador;
    job.setRenderizadorPdf(&renderizador);
    const ImpressaoFila::Resultado resultado
        = imprimir(trabalho(u"etqZPLII"_s, 2, {item(u"A"_s, 1), item(u"B"_s, 1)}));
    EXPECT_TRUE(resultado.concluido);
    EXPECT_TRUE(lerArquivo(porta()).isEmpty());
    ASSERT_EQ(renderizador.zpls.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString &zpl = renderizador.zpls.at(i);
        EXPECT_TRUE(zpl.startsWith(u"^XA"_s)) << zpl.toStdString();
        EXPECT_TRUE(zpl.endsWith(u"^XZ"_s));
        EXPECT_EQ(zpl.count(u"^XA"_s), 1);
        EXPECT_EQ(zpl.count(u"^XZ"_s), 1);
        EXPECT_FALSE(zpl.contains(u"\r\n"_s));
        EXPECT_EQ(linhasZpl(zpl.toLatin1()),
            (QList<QStringList> {{QString(u"AB"_s.at(i)), QString(u"AB"_s.at(i))}}));
    }
    EXPECT_EQ(renderizador.dpis, (QStringList {u"dpi203"_s, u"dpi203"_s}));
    EXPECT_EQ(abridor.arquivos, QStringList(2, ImpressaoFila::arquivoPdf()));
    EXPECT_EQ(abridor.conteudos, (QByteArrayList {"%PDF-1.4 linha 1", "%PDF-1.4 linha 2"}));
}

TEST_F(Impressao, DavavuSemRenderizacaoSegueOuFalha)
{
    ConfigIni().setUsarDavavu(true);
    RenderizadorGravado renderizador;
    renderizador.falhar = true;
    job.setRenderizadorPdf(&renderizador);
    const TrabalhoImpressao t = trabalho(u"etqZPLII"_s, 1, {item(u"A"_s, 2)});
    const ImpressaoFila::Resultado resultado = imprimir(t);
    EXPECT_TRUE(resultado.concluido);
    EXPECT_EQ(renderizador.zpls.size(), 2);
    EXPECT_TRUE(abridor.arquivos.isEmpty());

    job.setRenderizadorPdf(nullptr);
    erroEsperado(t, u"A renderização de etiquetas em PDF não está disponível."_s);
}

TEST_F(Impressao, ImpressoraDeRedeRecebeOTrabalho)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TrabalhoImpressao t = trabalho(u"etqZPLII"_s, 2, {item(u"Rede"_s, 1)});
    t.etiqueta.setValor(ColunaEtiqueta::PORTA, u"TCP:127.0.0.1:%1"_s.arg(servidor.serverPort()));
    imprimir(t);
    etq.Desativar();
    ASSERT_TRUE(servidor.waitForNewConnection(5000));
    QTcpSocket *cliente = servidor.nextPendingConnection();
    QByteArray recebido;
    while (cliente->state() == QAbstractSocket::ConnectedState && cliente->waitForReadyRead(5000))
        recebido += cliente->readAll();
    recebido += cliente->readAll();
    EXPECT_EQ(linhasZpl(recebido), (QList<QStringList> {{u"Rede"_s, u"Rede"_s}}));
    const quint16 portaFechada = servidor.serverPort();
    servidor.close();

    // Nothing listens there any more.
    erroEsperado(t,
        u"Não foi possível conectar à impressora em 127.0.0.1:%1: Connection refused"_s.arg(
            portaFechada));
}

class ImagensNaImpressao : public Impressao
{
protected:
    ImagensNaImpressao()
    {
        job.setSorteio([this] { return 17 + 1000 * m_sorteados++; });
    }
    int m_sorteados = 0;
};

TEST_F(ImagensNaImpressao, LogoEImagemDoProduto)
{
    gravarBmpMonocromatico(root.file(u"Zadozuvod/Logo/logo.bmp"_s));
    gravarBmpMonocromatico(root.file(u"Zadozuvod/Imagens/789.bmp"_s));
    caminhoLogo = root.file(u"Zadozuvod/Logo/logo.bmp"_s);
    ItemFila comFoto = item(u"A"_s, 1);
    comFoto.CaminhoImagem = u"fotos/789.png"_s;
    RegistroDesenho registro(etq);
    imprimir(trabalho(u"etqZPLII"_s, 2, {comFoto},
        {campo(u"LOGO EMPRESA"_s, 2, 3), campo(u"IMAGEM PRODUTO"_s, 10, 1)}));
    EXPECT_EQ(registro.linhas.filter(u"- CarregarImagem"_s).size(), 4);
    const QByteArray enviado = lerArquivo(porta());
    // Each picture is downloaded ahead of the row that recalls it, each time anew.
    EXPECT_EQ(enviado.count("~DG"), 4);
    EXPECT_LT(enviado.indexOf("~DG"), enviado.indexOf("^XA"));
    EXPECT_EQ(enviado.count("^XG"), 4);
    const QStringList imprimir = registro.linhas.filter(u"- ImprimirImagem"_s);
    ASSERT_EQ(imprimir.size(), 4);
    EXPECT_TRUE(imprimir.at(0).contains(u"Vertical:5, Horizontal:5,"_s));
    EXPECT_TRUE(imprimir.at(1).contains(u"Vertical:3, Horizontal:13,"_s));
    EXPECT_TRUE(imprimir.at(2).contains(u"Vertical:5, Horizontal:18,"_s));
    EXPECT_TRUE(imprimir.at(3).contains(u"Vertical:3, Horizontal:26,"_s));
    EXPECT_NE(
        imprimir.at(0).section(u"NomeImagem:"_s, 1), imprimir.at(2).section(u"NomeImagem:"_s, 1));
}

TEST_F(ImagensNaImpressao, SemArquivoNadaSaiENadaSeDiz)
{
    gravarBmpMonocromatico(root.file(u"Zadozuvod/Imagens/789.bmp"_s));
    const std::pair<QString, QString> casos[] = {
        {QString(), QString()},
        {root.file(u"Zadozuvod/Logo/nao-existe.bmp"_s), u"fotos/nao-existe.png"_s},
        {QString(), u"789.png"_s}, // no "/" before the first ".": no picture name
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        caminhoLogo = casos[linha].first;
        ItemFila i = item(u"A"_s, 1);
        i.CaminhoImagem = casos[linha].second;
        RegistroDesenho registro(etq);
        imprimir(trabalho(u"etqZPLII"_s, 1, {i},
            {campo(u"LOGO EMPRESA"_s), campo(u"IMAGEM PRODUTO"_s), campo(u"PRODUTO"_s)}));
        EXPECT_EQ(registro.linhas.size(), 1);
        EXPECT_EQ(linhasZpl(lerArquivo(porta())), QList<QStringList> {{u"A"_s}});
    }
}

TEST_F(ImagensNaImpressao, ImagemRecusadaPeloEscritorInterrompe)
{
    gravarBmpMonocromatico(root.file(u"Zadozuvod/Logo/logo.bmp"_s));
    gravarBmpColorido(root.file(u"Zadozuvod/Imagens/789.bmp"_s));
    caminhoLogo = root.file(u"Zadozuvod/Logo/logo.bmp"_s);
    ItemFila i = item(u"A"_s, 1);
    i.CaminhoImagem = u"fotos/789.png"_s;
    const std::tuple<QString, QString, QString> casos[] = {
        {u"etqEpl2"_s, u"LOGO EMPRESA"_s,
            u"Não foi possível imprimir a logo da empresa. Mensagem Técnica: Imagem não é PCX "
            u"Monocromática"_s},
        {u"etqPpla"_s, u"IMAGEM PRODUTO"_s,
            u"Não foi possível imprimir a imagem do produto. Mensagem Técnica: Imagem não é BMP "
            u"Monocromática"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const auto &[modelo, nome, mensagem] = casos[linha];
        erroEsperado(trabalho(modelo, 1, {i}, {campo(nome)}), mensagem);
    }
}

} // namespace
