// Product pictures, the company logo, the version policy and the update package.
#include "BackofficeTestSupport.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString firstPictureEndingWith(const QString &suffix)
{
    for (const QJsonValue &product : catalogueOf(sharedDataFolder())) {
        const QString path = product[u"caminho_imagem"_s].toString();
        if (path.endsWith(suffix))
            return path;
    }
    return QString();
}

TEST_F(BackofficeServerTest, ProductPicturesDecodeAsPngAndJpeg)
{
    startServer();
    struct Row
    {
        QString suffix;
        const char *format;
        std::string contentType;
    };
    const Row rows[] = {
        /*0*/ {u".png"_s, "PNG", "image/png"},
        /*1*/ {u".jpg"_s, "JPEG", "image/jpeg"},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const QString path = firstPictureEndingWith(rows[row].suffix);
        ASSERT_FALSE(path.isEmpty());
        const Answer answer = get("/fotos_produtos/" + path.toUtf8());
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(answer.contentType, rows[row].contentType);
        const QImage image = QImage::fromData(answer.body, rows[row].format);
        EXPECT_FALSE(image.isNull());
    }
}

TEST_F(BackofficeServerTest, CompanyLogoIsAPng)
{
    startServer();
    const Answer answer = get("/ex/logos/501/logomarca.png");
    ASSERT_EQ(answer.status, 200);
    const QImage logo = QImage::fromData(answer.body, "PNG");
    EXPECT_EQ(logo.size(), QSize(300, 100));
}

TEST_F(BackofficeServerTest, OnlyFilesInsideThePictureFoldersAreServed)
{
    startServer();
    const QByteArray targets[] = {
        /*0*/ "/fotos_produtos/501/nenhuma.png",
        /*1*/ "/fotos_produtos/501",
        /*2*/ "/fotos_produtos/../accounts.json",
        /*3*/ "/fotos_produtos/%2E%2E/accounts.json",
        /*4*/ "/fotos_produtos/501/..%2F..%2Fpolicy.json",
        /*5*/ "/ex/../../../../etc/passwd",
        /*6*/ "/ex//etc/passwd",
        /*7*/ "/downloads/off/UpdateEtiquetas.zip",
    };
    for (size_t row = 0; row < std::size(targets); ++row) {
        SCOPED_TRACE(row);
        const Answer answer = get(targets[row]);
        ASSERT_TRUE(answer.received);
        EXPECT_EQ(answer.status, 404);
    }
}

TEST_F(BackofficeServerTest, VersionPolicyIsTheJsonOfTheDataFolder)
{
    startServer();
    const Answer answer = get("/downloads/off/VersaoServ.php?sistema=Zadozuvod");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.contentType, "application/json; charset=utf-8");
    const QJsonObject policy = QJsonDocument::fromJson(answer.body).object();
    EXPECT_EQ(policy.keys(), (QStringList {u"dataLimite"_s, u"dataServidor"_s, u"versaoOnline"_s}));
    for (const QString &key : {u"dataLimite"_s, u"dataServidor"_s})
        EXPECT_TRUE(QDate::fromString(policy[key].toString(), u"dd/MM/yyyy"_s).isValid())
            << key.toStdString();
    EXPECT_EQ(policy[u"versaoOnline"_s].toString(), u"1.0"_s);

    EXPECT_EQ(get("/downloads/off/VersaoServ.php?sistema=Outro").body, "{}"_ba);
    EXPECT_EQ(get("/downloads/off/VersaoServ.php").body, "{}"_ba);
}

TEST_F(BackofficeServerTest, UpdatePackageAndSignatureComeFromTheDataFolder)
{
    QTemporaryDir folder;
    writeSmallDataFolder(folder.path());
    const QByteArray package = "PK\x03\x04 pacote de teste"_ba;
    const QByteArray signature = QByteArray(64, '\x5a');
    for (const auto &[name, contents] : {std::pair {u"UpdateEtiquetas.zip"_s, package},
             std::pair {u"UpdateEtiquetas.zip.sig"_s, signature}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    startServer({}, folder.path());
    const Answer zip = get("/downloads/off/UpdateEtiquetas.zip");
    EXPECT_EQ(zip.status, 200);
    EXPECT_EQ(zip.contentType, "application/zip");
    EXPECT_EQ(zip.body, package);
    EXPECT_EQ(get("/downloads/off/UpdateEtiquetas.zip.sig").body, signature);
    EXPECT_EQ(get("/downloads/off/catalogue.json").status, 404);
}

TEST_F(BackofficeServerTest, AFolderWithoutPolicyAnswers404)
{
    QTemporaryDir folder;
    writeSmallDataFolder(folder.path());
    ASSERT_TRUE(QFile::remove(folder.filePath(u"policy.json"_s)));
    startServer({}, folder.path());
    EXPECT_EQ(get("/downloads/off/VersaoServ.php?sistema=Zadozuvod").status, 404);
}

} // namespace
