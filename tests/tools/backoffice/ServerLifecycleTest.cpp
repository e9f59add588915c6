// Starting and stopping the server, and what it refuses at start.
#include "BackofficeTestSupport.h"
#include "Erro.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString startError(BackofficeServer &server, int port)
{
    try {
        server.start(port);
    } catch (const Erro &error) {
        return error.mensagem();
    }
    return QString();
}

TEST_F(BackofficeServerTest, ABusyPortIsReported)
{
    startServer();
    BackofficeServer second(BackofficeData::load(sharedDataFolder()), {});
    EXPECT_EQ(startError(second, m_server->port()),
        u"cannot listen on 127.0.0.1:%1"_s.arg(m_server->port()));
}

TEST_F(BackofficeServerTest, StoppingTwiceIsHarmlessAndEndsAnswering)
{
    startServer();
    EXPECT_TRUE(get("/web_control/sincronizar.php").received);
    m_server->stop();
    m_server->stop();
    EXPECT_FALSE(get("/web_control/sincronizar.php").received);
}

TEST(BackofficeServerSettings, AreCheckedBeforeServing)
{
    QTemporaryDir folder;
    struct Row
    {
        BackofficeServer::Settings settings;
        QString message;
    };
    BackofficeServer::Settings noPages;
    noPages.pageSize = 0;
    BackofficeServer::Settings unwritableRecord;
    unwritableRecord.recordFile = folder.filePath(u"nenhuma/pasta/pedidos.txt"_s);
    const Row rows[] = {
        /*0*/ {noPages, u"the page size must be at least 1"_s},
        /*1*/
        {unwritableRecord,
            u"cannot open the record file %1: No such file or directory"_s.arg(
                unwritableRecord.recordFile)},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        try {
            BackofficeServer server(BackofficeData::load(sharedDataFolder()), rows[row].settings);
            ADD_FAILURE() << "no error";
        } catch (const Erro &error) {
            EXPECT_EQ(error.mensagem(), rows[row].message);
        }
    }
}

} // namespace
