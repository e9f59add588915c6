#include "Erro.h"
#include "PortaTestSupport.h"
#include "TRvtDevice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

const QString programaCupsd = u"/usr/sbin/cupsd"_s;

void gravarTexto(const QString &caminho, const QString &texto)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(texto.toUtf8());
}

QByteArray conteudo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// A CUPS scheduler of the test's own, listening only on a unix socket in a temporary
// folder, with one queue "testraw" that writes every job to out.prn. A raw queue
// ("-m raw") with a file: device writes nothing in CUPS 2.4, so the queue gets a
// driver whose only filter passes raw jobs through unchanged.
class CupsPrivado : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(programaCupsd))
            GTEST_SKIP() << "cupsd não instalado (" << programaCupsd.toStdString() << ")";
        ASSERT_TRUE(m_pasta.isValid());
        for (const QString &sub : {u"spool"_s, u"cache"_s, u"state"_s, u"log"_s, u"tmp"_s})
            ASSERT_TRUE(QDir(m_pasta.path()).mkdir(sub));
        gravarTexto(m_pasta.filePath(u"cupsd.conf"_s),
            u"Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
            u"DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
            u"</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
            u"  </Limit>\n</Policy>\n"_s.arg(soquete()));
        gravarTexto(m_pasta.filePath(u"cups-files.conf"_s),
            u"FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
            u"StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
            u"ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
            u"ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"_s.arg(m_pasta.path()));
        gravarTexto(m_pasta.filePath(u"passagem.ppd"_s),
            u"*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
            u"*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
            u"*PCFileName: \"PASSAGEM.PPD\"\n*Manufacturer: \"Zadozuvod\"\n"
            u"*Product: \"(Passagem)\"\n*ModelName: \"Passagem\"\n"
            u"*ShortNickName: \"Passagem\"\n*NickName: \"Passagem\"\n"
            u"*PSVersion: \"(3010.000) 0\"\n"
            u"*cupsFilter: \"application/vnd.cups-raw 0 gziptoany\"\n"_s);

        m_cupsd.setProgram(programaCupsd);
        m_cupsd.setArguments({u"-f"_s, u"-c"_s, m_pasta.filePath(u"cupsd.conf"_s), u"-s"_s,
            m_pasta.filePath(u"cups-files.conf"_s)});
        m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
        // The scheduler must not outlive a test binary that crashes.
        m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start();
        ASSERT_TRUE(m_cupsd.waitForStarted(10000)) << m_cupsd.errorString().toStdString();
        ASSERT_TRUE(aguardarScheduler()) << "cupsd não respondeu: " << registroErros();

        cupsSetServer(QFile::encodeName(soquete()).constData());
        administrar({u"-p"_s, u"testraw"_s, u"-E"_s, u"-v"_s, u"file://"_s + saida(), u"-P"_s,
            m_pasta.filePath(u"passagem.ppd"_s)});
    }

    void TearDown() override
    {
        cupsSetServer(nullptr);
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(10000);
        }
    }

    QString soquete() const { return m_pasta.filePath(u"cups.sock"_s); }
    QString saida() const { return m_pasta.filePath(u"out.prn"_s); }

    // lpadmin, cupsreject ... against the private scheduler.
    void executar(const QString &programa, QStringList argumentos)
    {
        argumentos.prepend(soquete());
        argumentos.prepend(u"-h"_s);
        QProcess processo;
        processo.setProcessChannelMode(QProcess::MergedChannels);
        processo.start(programa, argumentos);
        ASSERT_TRUE(processo.waitForFinished(20000));
        ASSERT_EQ(processo.exitCode(), 0) << processo.readAll().toStdString();
    }
    void administrar(const QStringList &argumentos) { executar(u"lpadmin"_s, argumentos); }

    // Jobs of testraw that the scheduler finished.
    int trabalhosConcluidos() const
    {
        cups_job_t *trabalhos = nullptr;
        const int quantidade
            = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabalhos, "testraw", 0, CUPS_WHICHJOBS_COMPLETED);
        cupsFreeJobs(quantidade, trabalhos);
        return quantidade;
    }

    // The file a queue writes to appears when the scheduler runs the job.
    bool aguardarSaida(const QByteArray &esperado) const
    {
        const QDeadlineTimer prazo(20000);
        while (!prazo.hasExpired()) {
            if (conteudo(saida()) == esperado)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    std::string registroErros() const
    {
        return conteudo(m_pasta.filePath(u"log/error_log"_s)).toStdString();
    }

private:
    bool aguardarScheduler()
    {
        const QByteArray caminho = QFile::encodeName(soquete());
        const QDeadlineTimer prazo(20000);
        while (!prazo.hasExpired() && m_cupsd.state() == QProcess::Running) {
            if (QFileInfo::exists(soquete())) {
                http_t *conexao = httpConnect2(caminho.constData(), 0, nullptr, AF_UNSPEC,
                    HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
                if (conexao) {
                    httpClose(conexao);
                    return true;
                }
            }
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir m_pasta;
    QProcess m_cupsd;
};

QByteArray trabalho(int semente, qsizetype tamanho)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < tamanho; ++i)
        bytes.append(char((i * 7 + semente) % 256));
    return bytes;
}

} // namespace

TEST_F(CupsPrivado, EverySendIsOneRawJob)
{
    TRvtDevice device;
    device.setPorta(u"RAW:testraw"_s);
    EXPECT_EQ(device.TipoPorta(), TRvtTipoPorta::tpRaw);
    EXPECT_EQ(device.DeviceToString(), u"CUPS raw testraw"_s);
    device.Ativar();
    // Larger than the blocks the data is written in; every byte value included.
    const QByteArray primeiro = trabalho(1, 300 * 1024 + 5);
    device.EnviaString(primeiro);
    ASSERT_TRUE(aguardarSaida(primeiro)) << registroErros();
    const QByteArray segundo = "^XA^FO10,10^FDAção^FS^XZ\r\n"_ba;
    device.EnviaString(segundo);
    ASSERT_TRUE(aguardarSaida(segundo)) << registroErros();
    device.Desativar();
    EXPECT_EQ(trabalhosConcluidos(), 2);
}

TEST_F(CupsPrivado, AnInstalledPrinterNameIsARawPort)
{
    TRvtDevice device;
    device.setPorta(u"testraw"_s);
    EXPECT_EQ(device.TipoPorta(), TRvtTipoPorta::tpRaw);
    device.Ativar();
    device.EnviaString("N\r\nP1\r\n"_ba);
    EXPECT_TRUE(aguardarSaida("N\r\nP1\r\n"_ba)) << registroErros();
}

TEST_F(CupsPrivado, TheDefaultDestination)
{
    TRvtDevice device;
    device.setPorta(u"*"_s);
    EXPECT_EQ(mensagemDe([&] { device.Ativar(); }),
        u"Nenhuma impressora padrão definida no CUPS: No default destination."_s);
    administrar({u"-d"_s, u"testraw"_s});
    device.Ativar();
    EXPECT_EQ(device.DeviceToString(), u"CUPS raw testraw"_s);
    device.EnviaString("^XA^XZ\r\n"_ba);
    EXPECT_TRUE(aguardarSaida("^XA^XZ\r\n"_ba)) << registroErros();
}

TEST_F(CupsPrivado, FailuresCarryTheCupsText)
{
    TRvtDevice device;
    device.setPorta(u"RAW:naoexiste"_s);
    EXPECT_EQ(mensagemDe([&] { device.Ativar(); }),
        u"Impressora \"naoexiste\" não encontrada no CUPS: The printer or class does not "
        u"exist."_s);
    EXPECT_FALSE(device.Ativo());

    device.setPorta(u"RAW:testraw"_s);
    device.Ativar();
    executar(u"cupsreject"_s, {u"testraw"_s});
    EXPECT_EQ(mensagemDe([&] { device.EnviaString("^XA^XZ\r\n"_ba); }),
        u"Não foi possível imprimir na impressora \"testraw\" do CUPS (criação do trabalho): "
        u"Destination \"testraw\" is not accepting jobs."_s);
}
