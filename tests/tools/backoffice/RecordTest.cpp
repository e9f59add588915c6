// The record file: one line per request, exactly as sent, with passwords masked.
#include "BackofficeTestSupport.h"
#include "QueryString.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST_F(BackofficeServerTest, RecordKeepsEveryRequestLineWithoutPasswords)
{
    QTemporaryDir folder;
    BackofficeServer::Settings settings;
    settings.recordFile = folder.filePath(u"pedidos.txt"_s);
    startServer(settings);

    get("/off/log_get.php?usuario=10001&senha=demo&origem=ZIZO2");
    get(catalogueTarget("prod", "2", "0", "2024-03-01%2008:05:09"));
    get(promotionsTarget("2"));
    get("/fotos_produtos/501/p100001.png");
    m_server.reset();

    QFile record(settings.recordFile);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray contents = record.readAll();
    EXPECT_EQ(contents,
        "GET /off/log_get.php?usuario=10001&senha=***&origem=ZIZO2\n"
        "GET /web_control/sincronismo/sincronizaEtiquetaJSON.php?CODIGO=10001&SENHA=***"
        "&TABELA=prod&SINC=2&TYPE=0&DATA_SINC=2024-03-01%2008:05:09&NOVA_SINCRONIA=1\n"
        "GET /web_control/sincronismo/sincronizaEtiquetaJSON.php?CODIGO=10001&SENHA=***"
        "&TABELA=prod&SINC=2&TYPE=1&DATA_SINC=&NOVA_SINCRONIA=1&TABELA=promo\n"
        "GET /fotos_produtos/501/p100001.png\n"_ba);
}

TEST(QueryString, MasksEveryPasswordKeyAndKeepsTheRest)
{
    const std::pair<QByteArray, QByteArray> rows[] = {
        /*0*/ {"/a?SENHA=x&b=1", "/a?SENHA=***&b=1"},
        /*1*/ {"/a?senha=x&SENHA=y", "/a?senha=***&SENHA=***"},
        /*2*/ {"/a?SENHA", "/a?SENHA=***"},
        /*3*/ {"/a?S%45NHA=segredo", "/a?S%45NHA=***"},
        /*4*/ {"/a?b=SENHA&c=%20", "/a?b=SENHA&c=%20"},
        /*5*/ {"/a", "/a"},
        /*6*/ {"/a?&&SENHA=1=2&", "/a?&&SENHA=***&"},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(QueryString::maskPasswords(rows[row].first), rows[row].second);
    }
}

TEST(QueryString, ReadsRepeatedKeysAndDecodesAsPhpDoes)
{
    const QueryString query("/p?TABELA=prod&X=a+b%C3%A7&TABELA=promo&V"_ba);
    EXPECT_EQ(query.first(u"TABELA"_s), u"prod"_s);
    EXPECT_EQ(query.last(u"TABELA"_s), u"promo"_s);
    EXPECT_EQ(query.first(u"X"_s), u"a bç"_s);
    EXPECT_TRUE(query.contains(u"V"_s));
    EXPECT_FALSE(query.contains(u"W"_s));
    EXPECT_EQ(query.first(u"W"_s), QString());
}

} // namespace
