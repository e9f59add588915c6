#include "ImpressaoFila.h"
#include "PrintingTestSupport.h"
#include "ScopedRoot.h"

#include <QProcess>

using namespace ImpressaoTeste;

namespace {

// The tool opens the station's database itself: the test fills it and lets it go
// before the tool starts, as embedded Firebird serves one process per file.
// Leak statistics of the sanitizer would join the tool's own messages.
void semEstatisticasDoSanitizer(QProcess &processo)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(
        u"LSAN_OPTIONS"_s, ambiente.value(u"LSAN_OPTIONS"_s) + u":print_suppressions=0"_s);
    processo.setProcessEnvironment(ambiente);
}

void prepararEstacao()
{
    TDmPrincipal dataModule;
    dataModule.executarComando(
        u"insert into etiquetas_p (CODIGO, DESCRICAO, LARGURA, COLUNAS, PORTA, MODELO, DPI, "
        u"BACKFEED, INVERTIDO, ORIENTACAO, AVANCO_FEED, TOPO, ESQUERDA, BARRA_ALTURA, "
        u"BARRA_LARGURA, BARRA_FINA) values (1, 'Gôndola', 33, 2, 'NULL', 'etqZPLII', 'dpi203', "
        u"'bfNone', 'N', 'NORMAL', 0, 1, 1, 5, 2, 2)"_s);
    dataModule.executarComando(
        u"insert into etiqueta_p_campos (CODIGO, FK_ETIQUETAS, DESCRICAO, COLUNA, LINHA, FONTES, "
        u"CARACTERES, MAXLINHAS) values (1, 1, 'PRODUTO', 1, 1, 2, 20, 1)"_s);
    for (const auto &[ean, nome] :
        {std::pair {u"7891000100103"_s, u"Café"_s}, std::pair {u"7898681780522"_s, u"Sacola"_s}})
        dataModule.executarComando(
            u"insert into produto (COD_EAN, NOME_PRODUTO, VALOR_PRODUTO, DATA_ALT) "
            u"values (?, ?, 5, current_timestamp)"_s,
            {ean, nome});
}

TEST(FerramentaImpressao, ImprimeProdutosComUmaEtiqueta)
{
    const ScopedRoot root;
    prepararEstacao();
    const QString job = root.file(u"job.txt"_s);
    const QString falha = u"Não foi possível imprimir a etiqueta. Mensagem Técnica : "_s;
    struct Caso
    {
        QStringList argumentos;
        int status;
        QString saida;
        QString erros;
        int textosNoJob;
    };
    const Caso casos[] = {
        /* 0 */ {
            {u"--porta"_s, job, u"--template"_s, u"Gôndola"_s, u"--item"_s, u"7891000100103:2"_s},
            0, u"2 linha(s) de etiquetas impressa(s).\n"_s, {}, 4},
        /* 1 */
        {{u"--template"_s, u"Inexistente"_s}, 1, {},
            falha + u"Não foi possível selecionar a etiqueta.\n"_s, 0},
        /* 2 */
        {{u"--template"_s, u"Gôndola"_s, u"--item"_s, u"000"_s}, 1, {},
            falha + u"Produto com código de barras \"000\" não encontrado.\n"_s, 0},
        /* 3 */
        {{u"--template"_s, u"Gôndola"_s, u"--item"_s, u"7898681780522"_s}, 1, {},
            falha + u"Código GTIN inválido.\n"_s, 0},
        /* 4 */
        {{u"--porta"_s, job, u"--itens"_s, u"x"_s, u"--template"_s, u"Gôndola"_s}, 0,
            u"0 linha(s) de etiquetas impressa(s).\n"_s, {}, 0},
        /* 5 */
        {{u"--porta"_s, job, u"--template"_s, u"Gôndola"_s, u"--item"_s, u"7891000100103"_s,
             u"--item"_s, u"7891000100103:3"_s},
            0, u"4 linha(s) de etiquetas impressa(s).\n"_s, {}, 8},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        QFile::remove(job);
        QProcess processo;
        semEstatisticasDoSanitizer(processo);
        processo.start(QStringLiteral(ZADOZUVOD_PRINT_TOOL), caso.argumentos);
        ASSERT_TRUE(processo.waitForFinished(60000));
        EXPECT_EQ(processo.exitCode(), caso.status);
        EXPECT_EQ(QString::fromUtf8(processo.readAllStandardOutput()), caso.saida);
        EXPECT_EQ(QString::fromUtf8(processo.readAllStandardError()), caso.erros);
        const QString enviado = QString::fromLatin1(lerArquivo(job));
        EXPECT_EQ(enviado.count(u"^FD"_s), caso.textosNoJob);
    }
}

TEST(FerramentaImpressao, ControleDeImpressaoEPreview)
{
    const ScopedRoot root;
    prepararEstacao();
    ConfigIni().setImpressaoFreq(true);
    QProcess processo;
    semEstatisticasDoSanitizer(processo);
    processo.start(QStringLiteral(ZADOZUVOD_PRINT_TOOL),
        {u"--preview"_s, u"--itens"_s, u"0"_s, u"--template"_s, u"Gôndola"_s, u"--item"_s,
            u"7891000100103"_s});
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(processo.readAllStandardError()),
        u"Informe um número válido de impressões.\n"_s);

    processo.start(QStringLiteral(ZADOZUVOD_PRINT_TOOL),
        {u"--preview"_s, u"--template"_s, u"Gôndola"_s, u"--item"_s, u"7891000100103"_s});
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(processo.readAllStandardError()),
        u"Não foi possível imprimir a etiqueta. Mensagem Técnica : O Controle de Impressão está "
        u"ativo: informe quantos itens imprimir com --itens N.\n"_s);

    processo.start(QStringLiteral(ZADOZUVOD_PRINT_TOOL),
        {u"--preview"_s, u"--itens"_s, u"1"_s, u"--template"_s, u"Gôndola"_s, u"--item"_s,
            u"7891000100103:3"_s});
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_EQ(
        QString::fromLatin1(lerArquivo(ImpressaoFila::arquivoPreview())).count(u"^FDCaf"_s), 6);
}

} // namespace
