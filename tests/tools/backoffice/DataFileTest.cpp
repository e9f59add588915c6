// Company and client data files: the file-name answer, then the zip archive whose
// .nx1 file decodes to the payload.
#include "BackofficeTestSupport.h"
#include "Cp1252.h"
#include "ZipReader.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The payload as the station reads it: the Base64 decoding of the last line.
QByteArray payloadOf(const QByteArray &nx1)
{
    QByteArray last;
    for (const QByteArray &line : nx1.split('\n')) {
        if (!line.trimmed().isEmpty())
            last = QByteArray::fromBase64(line.trimmed());
    }
    return last;
}

QString fieldValue(const QString &field)
{
    const qsizetype colon = field.indexOf(u':');
    return (colon < 0 ? field : field.mid(colon + 1)).left(255).trimmed();
}

class DataFileTest : public BackofficeServerTest
{
protected:
    // Asks for the name, fetches the archive and returns the payload of its one entry.
    QByteArray fetchPayload(
        const QByteArray &path, const QByteArray &table, const QString &expectedName)
    {
        const Answer name = get(dataFileNameTarget(path, table));
        EXPECT_EQ(name.body, expectedName.toLatin1());
        const Answer archive = get("/web_control/sincronismo/" + name.body + ".zip");
        EXPECT_EQ(archive.status, 200);
        EXPECT_EQ(archive.contentType, "application/zip");
        const auto entries = zipEntries(archive.body);
        if (!entries) {
            ADD_FAILURE() << "the archive cannot be read";
            return QByteArray();
        }
        EXPECT_EQ(entries->keys(), QStringList {expectedName + u".nx1"_s});
        const QByteArray nx1 = entries->value(expectedName + u".nx1"_s);
        EXPECT_GE(nx1.count('\n'), 2) << "the payload comes after an earlier line";
        return payloadOf(nx1);
    }
};

TEST_F(DataFileTest, CompanyPayloadHoldsNameLogoAndComplementAtTheirPositions)
{
    startServer();
    const QString payload
        = Cp1252::decode(fetchPayload("sincronizaEmpresa.php", "emp", u"empresa"_s));
    const QStringList records = payload.split(u'#');
    ASSERT_EQ(records.size(), 1);
    const QStringList fields = records.first().split(u',');
    ASSERT_GE(fields.size(), 50);
    EXPECT_EQ(fieldValue(fields[2]), u"Loja Demonstração Zadozuvod"_s);
    EXPECT_EQ(fieldValue(fields[28]), u"logos/501/logomarca.png"_s);
    EXPECT_EQ(fieldValue(fields[49]), u"Loja 2 – Térreo"_s);
}

TEST_F(DataFileTest, ClientPayloadIsServedLikeTheCompanyPayload)
{
    startServer();
    const QString payload = Cp1252::decode(fetchPayload("sincronizaCli.php", "down", u"cliente"_s));
    EXPECT_EQ(payload.split(u'#').size(), 2);
    EXPECT_TRUE(payload.contains(u"José Conceição"_s));
}

TEST_F(DataFileTest, RefusedNameRequestsAndUnknownArchives)
{
    startServer();
    struct Row
    {
        QByteArray target;
        int status;
        QByteArray body;
    };
    const Row rows[] = {
        /*0*/ {dataFileNameTarget("sincronizaEmpresa.php", "emp", "errada"), 200, ""_ba},
        /*1*/ {dataFileNameTarget("sincronizaCli.php", "down", "errada"), 200, ""_ba},
        /*2*/
        {dataFileNameTarget("sincronizaEmpresa.php", "down"), 400,
            "this path answers TABELA=emp only"_ba},
        /*3*/
        {dataFileNameTarget("sincronizaCli.php", "prod"), 400,
            "this path answers TABELA=down only"_ba},
        /*4*/ {"/web_control/sincronismo/outro.zip"_ba, 404, ""_ba},
        /*5*/ {"/web_control/sincronismo/..%2Faccounts.zip"_ba, 404, ""_ba},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const Answer answer = get(rows[row].target);
        ASSERT_TRUE(answer.received);
        EXPECT_EQ(answer.status, rows[row].status);
        EXPECT_EQ(answer.body, rows[row].body);
    }
}

TEST_F(DataFileTest, AFolderWithoutCompanyDataAnswersAnEmptyName)
{
    QTemporaryDir folder;
    writeSmallDataFolder(folder.path());
    ASSERT_TRUE(QFile::remove(folder.filePath(u"empresa.txt"_s)));
    startServer({}, folder.path());
    const Answer name = get(dataFileNameTarget("sincronizaEmpresa.php", "emp"));
    EXPECT_EQ(name.status, 200);
    EXPECT_EQ(name.body, ""_ba);
    EXPECT_EQ(get("/web_control/sincronismo/empresa.zip").status, 404);
}

} // namespace
