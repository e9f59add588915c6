#include "EtqTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace EtqTeste;

// Whole jobs through the command-line tool. Each scripts/<name>.etq sends to the
// file port "job.txt"; scripts/<name>.job holds the bytes the port must receive
// and scripts/<name>.out the exit status, standard output and standard error.
// ZADOZUVOD_REGENERATE=1 rewrites both from the current tool.

namespace {

struct Execucao
{
    int status = -1;
    QByteArray saida;
    QByteArray erros;
    QByteArray trabalho;
};

void gravar(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    arquivo.write(conteudo);
}

// Pictures the scripts download: a 10 x 2 monochrome BMP, a 1-bit PNG, a
// monochrome PCX and a 24-bit BMP.
void criarImagens(const QDir &pasta)
{
    gravar(pasta.filePath(u"logo.bmp"_s),
        bmp(10, 2,
            QByteArray("\x0F\x00\0\0"
                       "\xF0\x40\0\0",
                8)));
    gravar(pasta.filePath(u"mono.png"_s), png(1));
    gravar(pasta.filePath(u"selo.pcx"_s), pcx(1, 1));
    gravar(pasta.filePath(u"cor.bmp"_s), bmp(8, 1, QByteArray(24, 0), 24));
}

Execucao executar(const QStringList &argumentos, const QByteArray &entrada = {})
{
    QTemporaryDir pasta;
    criarImagens(QDir(pasta.path()));
    QProcess processo;
    processo.setWorkingDirectory(pasta.path());
    processo.start(QStringLiteral(ZADOZUVOD_ETQ_TOOL), argumentos);
    processo.waitForStarted();
    processo.write(entrada);
    processo.closeWriteChannel();
    processo.waitForFinished(60000);
    Execucao execucao;
    execucao.status = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    execucao.saida = processo.readAllStandardOutput();
    execucao.erros = processo.readAllStandardError();
    execucao.trabalho = lerArquivo(pasta.filePath(u"job.txt"_s));
    return execucao;
}

QByteArray resumo(const Execucao &execucao)
{
    return "status: "_ba + QByteArray::number(execucao.status) + "\n--- stdout\n"_ba
        + execucao.saida + "--- stderr\n"_ba + execucao.erros;
}

} // namespace

TEST(ZadozuvodEtqToolTest, RoteirosReproduzemOsTrabalhosDeReferencia)
{
    const QDir roteiros(QStringLiteral(ZADOZUVOD_ETQ_SCRIPTS));
    const QStringList nomes = roteiros.entryList({u"*.etq"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(nomes.isEmpty());
    const bool regenerar = qEnvironmentVariableIntValue("ZADOZUVOD_REGENERATE") == 1;
    for (const QString &nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        const QString base = roteiros.filePath(nome.chopped(4));
        const Execucao execucao = executar({roteiros.filePath(nome)});
        if (regenerar) {
            gravar(base + u".job"_s, execucao.trabalho);
            gravar(base + u".out"_s, resumo(execucao));
            continue;
        }
        EXPECT_EQ(execucao.trabalho, lerArquivo(base + u".job"_s));
        EXPECT_EQ(resumo(execucao), lerArquivo(base + u".out"_s));
    }
}

TEST(ZadozuvodEtqToolTest, LeORoteiroDaEntradaPadrao)
{
    const Execucao execucao = executar({},
        "Modelo etqZPLII\nUnidade etqMilimetros\nPorta \"NULL\"\n"
        "ImprimirTexto orNormal 0 30 30 5 10 \"x\" 0 false\n"
        "GerarStreamBase64 1 0\n"_ba);
    EXPECT_EQ(execucao.status, 0);
    EXPECT_EQ(QByteArray::fromBase64(execucao.saida.trimmed()),
        "^XA\r\n^MMT\r\n^MCY\r\n~SD10\r\n^PON\r\n^FO80,40^A0N,30,30^FDx^FS\r\n^PQ1\r\n"
        "^XZ\r\n^MCY\r\n"_ba);
    EXPECT_EQ(execucao.erros, QByteArray());
}

TEST(ZadozuvodEtqToolTest, MostraAAjuda)
{
    const Execucao execucao = executar({u"--help"_s});
    EXPECT_EQ(execucao.status, 0);
    EXPECT_TRUE(execucao.saida.startsWith("Uso: zadozuvod-etq [--help] [ARQUIVO]\n"));
}
