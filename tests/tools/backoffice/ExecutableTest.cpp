// The real tool: its first output line, its options and its refusals.
#include "BackofficeTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <httplib.h>

using namespace Qt::StringLiterals;

namespace {

const QString Executable = QString::fromUtf8(ZADOZUVOD_BACKOFFICE_EXECUTABLE);

TEST(BackofficeExecutable, PrintsTheAddressFirstAndStopsOnTerminate)
{
    QProcess process;
    process.start(Executable, {u"--data"_s, sharedDataFolder(), u"--port"_s, u"0"_s});
    ASSERT_TRUE(process.waitForStarted());
    while (!process.canReadLine() && process.state() == QProcess::Running)
        process.waitForReadyRead(1000);
    const QString line = QString::fromUtf8(process.readLine());
    const QRegularExpressionMatch match
        = QRegularExpression(u"^listening on http://127\\.0\\.0\\.1:(\\d+)/\\n$"_s).match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();

    httplib::Client client("127.0.0.1", match.captured(1).toInt());
    const auto answer = client.Get(catalogueTarget("buscQtdTot", "1", "").toStdString());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "2");

    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(BackofficeExecutable, HelpDocumentsEveryFaultSwitch)
{
    QProcess process;
    process.start(Executable, {u"--help"_s});
    ASSERT_TRUE(process.waitForFinished());
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &option : {u"--delay-ms"_s, u"--cut-page"_s, u"--malformed-page"_s,
             u"--bad-id-grade"_s, u"--fail-path"_s, u"--empty-path"_s, u"--damaged-zip"_s,
             u"--record"_s, u"--page-size"_s, u"--generate"_s, u"--seed"_s, u"--out"_s})
        EXPECT_TRUE(help.contains(option)) << option.toStdString();
}

TEST(BackofficeExecutable, RefusesBadOptionsWithAMessage)
{
    QTemporaryDir empty;
    struct Row
    {
        QStringList arguments;
        QString message;
    };
    const Row rows[] = {
        /*0*/ {
            {}, u"zadozuvod-backoffice: give --data DIR to serve, or --generate N --out DIR\n"_s},
        /*1*/
        {{u"--data"_s, empty.path()},
            u"zadozuvod-backoffice: cannot read %1/accounts.json: No such file or directory\n"_s
                .arg(empty.path())},
        /*2*/
        {{u"--data"_s, sharedDataFolder(), u"--page-size"_s, u"0"_s},
            u"zadozuvod-backoffice: --page-size needs an integer of at least 1\n"_s},
        /*3*/
        {{u"--data"_s, sharedDataFolder(), u"--bad-id-grade"_s, u"2"_s},
            u"zadozuvod-backoffice: --bad-id-grade needs PAGE:ELEMENT, two integers of at least 0\n"_s},
        /*4*/
        {{u"--data"_s, sharedDataFolder(), u"--port"_s, u"70000"_s},
            u"zadozuvod-backoffice: --port needs an integer of at most 65535\n"_s},
        /*5*/ {{u"--generate"_s, u"10"_s}, u"zadozuvod-backoffice: --generate needs --out DIR\n"_s},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        QProcess process;
        process.start(Executable, rows[row].arguments);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), rows[row].message);
    }
}

} // namespace
