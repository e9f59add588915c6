// The real service on 127.0.0.1: the requests the station sends, the answers and
// the refusals.
#include "RenderServer.h"
#include "RenderTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <httplib.h>

using namespace Qt::StringLiterals;

namespace {

const QString Executable = QString::fromUtf8(ZADOZUVOD_RENDER_EXECUTABLE);
const std::string PreviewPath = "/v1/printers/8dpmm/labels/4.2x0.7/0/";
const QByteArray Label = "^XA^FO50,20^A0N,40,40^FDArroz 5kg^FS"
                         "^FO400,10^BY2^BEN,80,Y,N^FD789868178052^FS^XZ"_ba;
// The headers of the station's preview request.
const httplib::Headers StationHeaders = {
    {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
    {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
};

class RenderServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { m_server.start(0); }

    httplib::Client client() const
    {
        httplib::Client connection("127.0.0.1", m_server.port());
        connection.set_read_timeout(30);
        return connection;
    }

    RenderServer m_server;
};

std::string percentEncoded(const QByteArray &zpl)
{
    return QUrl::toPercentEncoding(QString::fromLatin1(zpl)).toStdString();
}

QString pdfInfo(const std::string &pdf)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"label.pdf"_s);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(pdf.data(), qint64(pdf.size()));
    out.close();
    QProcess info;
    info.start(u"pdfinfo"_s, {file});
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput());
}

QString pdfField(const QString &info, const QString &name)
{
    const QRegularExpressionMatch match
        = QRegularExpression(u"^%1:\\s*(.*)$"_s.arg(name), QRegularExpression::MultilineOption)
              .match(info);
    return match.captured(1).trimmed();
}

TEST_F(RenderServiceTest, AnswersThePreviewRequestWithAPngOfLabelZero)
{
    httplib::Client connection = client();
    const auto answer = connection.Post(
        PreviewPath, StationHeaders, Label.toStdString(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(answer->get_header_value("X-Total-Count"), "1");
    EXPECT_FALSE(answer->has_header("X-Warnings"));
    const QImage picture = QImage::fromData(QByteArray::fromStdString(answer->body), "PNG");
    EXPECT_EQ(picture.size(), QSize(853, 142));
    EXPECT_EQ(decodeSymbols(picture), QStringList {u"EAN-13:7898681780525"_s});
}

TEST_F(RenderServiceTest, AnswersTheRenderedRowRequestWithAPdfPage)
{
    httplib::Client connection = client();
    const httplib::MultipartFormDataItems form = {{"file", Label.toStdString(), "", ""}};
    const auto answer = connection.Post(PreviewPath, {{"Accept", "application/pdf"}}, form);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/pdf");
    const QString info = pdfInfo(answer->body);
    EXPECT_EQ(pdfField(info, u"Pages"_s), u"1"_s);
    EXPECT_EQ(pdfField(info, u"Page size"_s), u"303 x 50 pts"_s);
}

TEST_F(RenderServiceTest, DrawsEveryLabelAsAPdfPageWithoutAnIndex)
{
    httplib::Client connection = client();
    const QByteArray three = Label + "^XA^FO0,0^FR^GB100,100,100^FS^XZ" + Label;
    const auto answer = connection.Post("/v1/printers/8dpmm/labels/4x6/",
        {{"Accept", "application/pdf"}}, three.toStdString(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("X-Total-Count"), "3");
    const QString info = pdfInfo(answer->body);
    EXPECT_EQ(pdfField(info, u"Pages"_s), u"3"_s);
    EXPECT_TRUE(pdfField(info, u"Page size"_s).startsWith(u"288 x 432 pts"_s))
        << info.toStdString();
}

TEST_F(RenderServiceTest, AnswersTheBrowserAddressesWithThePicture)
{
    // The station's fallback opens the request address, which ends in "?", followed by
    // the encoded ZPL; the path form is the other service's own.
    const std::string encoded = percentEncoded(Label);
    for (const std::string &target : {PreviewPath + "?" + encoded, PreviewPath + encoded}) {
        SCOPED_TRACE(target);
        httplib::Client connection = client();
        const auto answer = connection.Get(target);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->get_header_value("Content-Type"), "image/png");
        const QImage picture = QImage::fromData(QByteArray::fromStdString(answer->body), "PNG");
        EXPECT_EQ(decodeSymbols(picture), QStringList {u"EAN-13:7898681780525"_s});
    }
}

TEST_F(RenderServiceTest, RefusesBadRequestsWithAReason)
{
    QByteArray tooMany;
    for (int i = 0; i < 51; ++i)
        tooMany += "^XA^XZ";
    struct Row
    {
        std::string path;
        httplib::Headers headers;
        QByteArray body;
        int status;
        std::string reason;
    };
    const Row rows[] = {
        /*0*/ {"/v1/printers/7dpmm/labels/4x6/0/", {}, Label, 400,
            "the resolution must be 6, 8, 12 or 24 dpmm\n"},
        /*1*/
        {"/v1/printers/8dpmm/labels/0x0/0/", {}, Label, 400,
            "the label width and height must be above 0 and at most 15 inches\n"},
        /*2*/
        {"/v1/printers/8dpmm/labels/100x100/0/", {}, Label, 400,
            "the label width and height must be above 0 and at most 15 inches\n"},
        /*3*/
        {"/v1/printers/8dpmm/labels/4/0/", {}, Label, 400,
            "the label size must be WIDTHxHEIGHT in inches, as 4x6 or 4.2x0.7\n"},
        /*4*/
        {"/v1/printers/8dpmm/labels/4x6/x/", {}, Label, 400,
            "the label index must be a whole number from 0\n"},
        /*5*/
        {"/v1/printers/8dpmm/labels/4x6/5/", {}, Label, 404,
            "label 5 does not exist; the ZPL holds 1 label(s)\n"},
        /*6*/
        {"/v1/printers/8dpmm/labels/4x6/0/", {}, "nenhuma etiqueta"_ba, 400,
            "the ZPL holds no label (^XA ... ^XZ)\n"},
        /*7*/
        {"/v1/printers/8dpmm/labels/4x6/", {}, Label, 400,
            "a PNG picture needs the label index in the address\n"},
        /*8*/
        {"/v1/printers/8dpmm/labels/4x6/0/", {}, tooMany, 400,
            "the ZPL holds 51 labels; at most 50 are drawn in one request\n"},
        /*9*/
        {"/v1/printers/8dpmm/labels/4x6/0/", {{"X-Rotation", "45"}}, Label, 400,
            "X-Rotation must be 0, 90, 180 or 270\n"},
        /*10*/
        {"/v1/printers/8dpmm/labels/4x6/0/", {{"X-Quality", "Colour"}}, Label, 400,
            "X-Quality must be Grayscale or Bitonal\n"},
        /*11*/
        {"/v2/printers/8dpmm/labels/4x6/0/", {}, Label, 404,
            "no such address; labels are under "
            "/v1/printers/{dpmm}dpmm/labels/{width}x{height}/{index}/\n"},
        /*12*/ {"/v1/printers/8dpmm/labels/4x6/0/", {}, QByteArray(), 400, "no ZPL was sent\n"},
        /*13*/
        {"/v1/printers/24dpmm/labels/15x15/0/", {}, Label, 400,
            "a label of 9000 x 9000 dots is too large to draw as a picture\n"},
    };
    httplib::Client connection = client();
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const auto answer = connection.Post(rows[row].path, rows[row].headers,
            rows[row].body.toStdString(), "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, rows[row].status);
        EXPECT_EQ(answer->body, rows[row].reason);
        EXPECT_EQ(answer->get_header_value("Content-Type"), "text/plain; charset=utf-8");
    }
}

TEST_F(RenderServiceTest, RefusesAFormWithoutTheFileFieldAndBodiesOverOneMegabyte)
{
    httplib::Client connection = client();
    const httplib::MultipartFormDataItems form = {{"zpl", Label.toStdString(), "", ""}};
    const auto withoutFile = connection.Post(PreviewPath, form);
    ASSERT_TRUE(withoutFile);
    EXPECT_EQ(withoutFile->status, 400);
    EXPECT_EQ(withoutFile->body, "the form has no field \"file\" with the ZPL\n");

    const std::string large(RenderServer::MaxBodyBytes + 8192, 'A');
    const auto tooLarge = client().Post(PreviewPath, large, "application/x-www-form-urlencoded");
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
}

TEST_F(RenderServiceTest, HonoursRotationAndQualityAndListsWarnings)
{
    httplib::Client connection = client();
    const auto answer
        = connection.Post(PreviewPath, {{"X-Rotation", "90"}, {"X-Quality", "Bitonal"}},
            "^XA^FO0,0^GB100,20,20^FS^ZZ1^FO1,1^GB99999,5,1^FS^XZ",
            "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("X-Warnings"),
        "24|4|^ZZ|0|unknown command, skipped|34|12|^GB|1|99999 is outside 1 to 32000; used 32000");
    const QImage picture = QImage::fromData(QByteArray::fromStdString(answer->body), "PNG");
    EXPECT_EQ(picture.size(), QSize(142, 853));
    EXPECT_EQ(picture.depth(), 1);
    EXPECT_TRUE(isDark(picture, 141, 0));
    EXPECT_FALSE(isDark(picture, 0, 0));
}

TEST(RenderServiceExecutable, PrintsTheAddressFirstAndStopsOnTerminate)
{
    QProcess process;
    process.start(Executable, {u"--port"_s, u"0"_s});
    ASSERT_TRUE(process.waitForStarted());
    while (!process.canReadLine() && process.state() == QProcess::Running)
        process.waitForReadyRead(1000);
    const QString line = QString::fromUtf8(process.readLine());
    const QRegularExpressionMatch match
        = QRegularExpression(u"^listening on http://127\\.0\\.0\\.1:(\\d+)/\\n$"_s).match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();

    httplib::Client connection("127.0.0.1", match.captured(1).toInt());
    const auto answer
        = connection.Post(PreviewPath, Label.toStdString(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "image/png");

    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(RenderServiceExecutable, RefusesABadPort)
{
    QProcess process;
    process.start(Executable, {u"--port"_s, u"70000"_s});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError())
                  .split(u'\n')
                  .filter(u"zadozuvod-render:"_s),
        QStringList {u"zadozuvod-render: --port needs an integer from 0 to 65535"_s});
}

} // namespace
