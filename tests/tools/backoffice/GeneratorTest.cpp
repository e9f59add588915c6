// The generated data folder: deterministic, and varied where the station must cope.
#include "BackofficeTestSupport.h"
#include "DemoDataGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool checkDigitIsRight(const QString &code)
{
    int sum = 0;
    for (qsizetype i = 0; i + 1 < code.size(); ++i) {
        const int weight = (code.size() - 1 - i) % 2 == 1 ? 3 : 1;
        sum += weight * code.at(i).digitValue();
    }
    return (sum + code.back().digitValue()) % 10 == 0;
}

QString barCodeKind(const QString &code)
{
    static const QRegularExpression digits(u"^\\d+$"_s);
    if (!digits.match(code).hasMatch())
        return u"alphanumeric"_s;
    const QString validity = checkDigitIsRight(code) ? u"valid"_s : u"wrong"_s;
    return u"%1 digits %2"_s.arg(code.size()).arg(validity);
}

TEST(DemoDataGenerator, SameSeedSameFilesOtherSeedOtherCatalogue)
{
    QTemporaryDir first;
    QTemporaryDir second;
    QTemporaryDir other;
    DemoDataGenerator(300, 42).write(first.path());
    DemoDataGenerator(300, 42).write(second.path());
    DemoDataGenerator(300, 43).write(other.path());
    for (const QString &name : {u"catalogue.json"_s, u"accounts.json"_s, u"empresa.txt"_s,
             u"cliente.txt"_s, u"policy.json"_s, u"ex/logos/501/logomarca.png"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(fileBytes(first.filePath(name)).isEmpty());
        EXPECT_EQ(fileBytes(first.filePath(name)), fileBytes(second.filePath(name)));
    }
    EXPECT_NE(fileBytes(first.filePath(u"catalogue.json"_s)),
        fileBytes(other.filePath(u"catalogue.json"_s)));
}

TEST(DemoDataGenerator, ProductsCarryEveryMemberInEveryVariety)
{
    const QString folder = sharedDataFolder();
    const QJsonArray catalogue = catalogueOf(folder);
    ASSERT_EQ(catalogue.size(), 1234);
    const QStringList members {u"ativo"_s, u"caminho_imagem"_s, u"codigo_barra"_s,
        u"codigo_interno"_s, u"cor"_s, u"custo_medio_venda"_s, u"data_alteracao"_s,
        u"data_cadastro"_s, u"descricao"_s, u"descricao_classificacao"_s, u"fantasia_fornecedor"_s,
        u"id_fornecedor"_s, u"id_grade"_s, u"promo_disponivel_final"_s,
        u"promo_disponivel_inicio"_s, u"promo_valor_atacado"_s, u"promo_valor_varejo"_s,
        u"qtd_atacado_inicio"_s, u"razao_fornecedor"_s, u"sigla_unidade"_s, u"tamanho"_s,
        u"valor_atacado_aprazo"_s};
    static const QRegularExpression decimal(u"^\\d+\\.\\d\\d$"_s);
    static const QRegularExpression moment(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s);
    static const QRegularExpression picturePath(u"^[^/]+/[^/.]+\\.(png|jpg)$"_s);

    QSet<QString> ativos, barCodeKinds, idGrades;
    int withAccents = 0, tradeNameOnly = 0, pictures = 0;
    int running = 0, ended = 0, future = 0;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject product = catalogue[i].toObject();
        ASSERT_EQ(product.keys(), members);
        ativos.insert(product[u"ativo"_s].toString());
        barCodeKinds.insert(barCodeKind(product[u"codigo_barra"_s].toString()));
        idGrades.insert(product[u"id_grade"_s].toVariant().toString());
        for (const QString &key :
            {u"custo_medio_venda"_s, u"valor_atacado_aprazo"_s, u"qtd_atacado_inicio"_s}) {
            const QString value = product[key].toString();
            EXPECT_TRUE(value.isEmpty() || decimal.match(value).hasMatch()) << value.toStdString();
        }
        EXPECT_TRUE(moment.match(product[u"data_cadastro"_s].toString()).hasMatch());
        EXPECT_TRUE(moment.match(product[u"data_alteracao"_s].toString()).hasMatch());
        const QString name = product[u"descricao"_s].toString();
        withAccents += name.toLatin1() != name.toUtf8() ? 1 : 0;
        tradeNameOnly += product[u"razao_fornecedor"_s].toString().isEmpty() ? 1 : 0;
        const QString path = product[u"caminho_imagem"_s].toString();
        if (!path.isEmpty()) {
            ++pictures;
            EXPECT_TRUE(picturePath.match(path).hasMatch()) << path.toStdString();
            EXPECT_TRUE(QFileInfo(folder + u"/fotos_produtos/"_s + path).isFile());
        }
        const QString start = product[u"promo_disponivel_inicio"_s].toString();
        if (!start.isEmpty()) {
            EXPECT_TRUE(decimal.match(product[u"promo_valor_varejo"_s].toString()).hasMatch());
            const QString end = product[u"promo_disponivel_final"_s].toString();
            running += start < u"2025"_s && end > u"2030"_s ? 1 : 0;
            ended += end < u"2024"_s ? 1 : 0;
            future += start > u"2030"_s ? 1 : 0;
        }
    }
    EXPECT_EQ(ativos, (QSet<QString> {u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(barCodeKinds,
        (QSet<QString> {u"13 digits valid"_s, u"13 digits wrong"_s, u"8 digits valid"_s,
            u"12 digits valid"_s, u"14 digits valid"_s, u"alphanumeric"_s}));
    EXPECT_EQ(idGrades.size(), catalogue.size());
    EXPECT_GT(withAccents, 0);
    EXPECT_GT(tradeNameOnly, 0);
    EXPECT_GT(pictures, catalogue.size() / 4);
    EXPECT_LT(pictures, catalogue.size() * 2 / 5);
    EXPECT_GT(running, 0);
    EXPECT_GT(ended, 0);
    EXPECT_GT(future, 0);
}

TEST(DemoDataGenerator, WritesTheDemoAccount)
{
    QFile file(sharedDataFolder() + u"/accounts.json"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject demo = QJsonDocument::fromJson(file.readAll()).array().first().toObject();
    EXPECT_EQ(demo[u"usuario"_s].toString(), QString::fromLatin1(DemoUser));
    EXPECT_EQ(demo[u"senha"_s].toString(), QString::fromLatin1(DemoPassword));
    EXPECT_EQ(demo[u"status"_s].toInt(), 200);
}

} // namespace
