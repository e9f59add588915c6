// Each fault switch, checked against the same request without it.
#include "BackofficeTestSupport.h"
#include "ZipReader.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

class FaultSwitchTest : public BackofficeServerTest
{
protected:
    void startWith(const BackofficeFaults &faults)
    {
        BackofficeServer::Settings settings;
        settings.faults = faults;
        startServer(settings);
    }
};

TEST_F(FaultSwitchTest, DelayMakesEveryAnswerLate)
{
    BackofficeFaults faults;
    faults.delayMs = 1500;
    startWith(faults);
    // A client that waits far less than the delay gets nothing; one that waits gets the answer.
    EXPECT_FALSE(get("/web_control/sincronizar.php", 50).received);
    EXPECT_EQ(get("/web_control/sincronizar.php", 20000).status, 200);
}

TEST_F(FaultSwitchTest, CutPageDropsTheConnectionOnThatPageOnly)
{
    BackofficeFaults faults;
    faults.cutPage = 1;
    startWith(faults);
    EXPECT_TRUE(get(catalogueTarget("prod", "1", "0")).received);
    EXPECT_FALSE(get(catalogueTarget("prod", "1", "1")).received);
    EXPECT_TRUE(get(catalogueTarget("prod", "1", "2")).received);
}

TEST_F(FaultSwitchTest, MalformedPageIsNotJson)
{
    BackofficeFaults faults;
    faults.malformedPage = 2;
    startWith(faults);
    QJsonParseError error;
    QJsonDocument::fromJson(get(catalogueTarget("prod", "1", "1")).body, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    const Answer broken = get(catalogueTarget("prod", "1", "2"));
    EXPECT_EQ(broken.status, 200);
    EXPECT_TRUE(broken.body.startsWith("[{"));
    QJsonDocument::fromJson(broken.body, &error);
    EXPECT_NE(error.error, QJsonParseError::NoError);
}

TEST_F(FaultSwitchTest, BadIdGradeChangesOneElementOnly)
{
    BackofficeFaults faults;
    faults.badIdGrade = BackofficeFaults::Element {1, 3};
    startWith(faults);
    const QJsonArray page
        = QJsonDocument::fromJson(get(catalogueTarget("prod", "1", "1")).body).array();
    const QJsonArray catalogue = catalogueOf(sharedDataFolder());
    ASSERT_EQ(page.size(), 500);
    for (qsizetype i = 0; i < page.size(); ++i) {
        SCOPED_TRACE(i);
        QJsonObject expected = catalogue[500 + i].toObject();
        if (i == 3)
            expected[u"id_grade"_s] = u"abc"_s;
        EXPECT_EQ(page[i].toObject(), expected);
    }
    const QJsonArray untouched
        = QJsonDocument::fromJson(get(catalogueTarget("prod", "1", "0")).body).array();
    ASSERT_EQ(untouched.size(), 500);
    for (qsizetype i = 0; i < untouched.size(); ++i)
        EXPECT_EQ(untouched[i], catalogue[i]) << i;
}

TEST_F(FaultSwitchTest, FailingAndEmptyPathsAnswerOnThosePathsOnly)
{
    BackofficeFaults faults;
    faults.failingPaths = {u"web_control/sincronismo/sincronizaEmpresa.php"_s};
    faults.emptyPaths = {u"/off/log_get.php"_s};
    startWith(faults);
    struct Row
    {
        QByteArray target;
        int status;
        bool emptyBody;
    };
    const Row rows[] = {
        /*0*/ {dataFileNameTarget("sincronizaEmpresa.php", "emp"), 500, true},
        /*1*/ {dataFileNameTarget("sincronizaCli.php", "down"), 200, false},
        /*2*/ {"/off/log_get.php?usuario=10001&senha=demo&origem=ZIZO2", 200, true},
        /*3*/ {catalogueTarget("buscQtdTot", "1", ""), 200, false},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const Answer answer = get(rows[row].target);
        EXPECT_EQ(answer.status, rows[row].status);
        EXPECT_EQ(answer.body.isEmpty(), rows[row].emptyBody);
    }
}

TEST_F(FaultSwitchTest, DamagedZipCannotBeOpened)
{
    BackofficeFaults faults;
    faults.damagedZip = true;
    startWith(faults);
    EXPECT_EQ(get(dataFileNameTarget("sincronizaEmpresa.php", "emp")).body, "empresa"_ba);
    const Answer archive = get("/web_control/sincronismo/empresa.zip");
    EXPECT_EQ(archive.status, 200);
    EXPECT_TRUE(archive.body.startsWith("PK\x03\x04"));
    EXPECT_FALSE(zipEntries(archive.body).has_value());
}

} // namespace
