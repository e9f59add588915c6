// Page count, product pages for a full load and for changes only, promotions, and
// the answers to wrong credentials and malformed requests.
#include "BackofficeTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QJsonArray parsedArray(const Answer &answer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << answer.body.left(200).constData();
    EXPECT_TRUE(document.isArray());
    return document.array();
}

// Every page from 0 to the announced count, joined.
QJsonArray allPages(const std::function<Answer(const QByteArray &)> &get, const QByteArray &sinc,
    const QByteArray &dataSinc, int expectedLastPage)
{
    const Answer count = get(catalogueTarget("buscQtdTot", sinc, "", dataSinc));
    EXPECT_EQ(count.body, QByteArray::number(expectedLastPage));
    QJsonArray joined;
    for (int page = 0; page <= count.body.toInt(); ++page) {
        const Answer answer
            = get(catalogueTarget("prod", sinc, QByteArray::number(page), dataSinc));
        EXPECT_EQ(answer.contentType, "application/json; charset=utf-8");
        for (const QJsonValue &element : parsedArray(answer))
            joined.append(element);
    }
    return joined;
}

class CatalogueTest : public BackofficeServerTest
{
protected:
    std::function<Answer(const QByteArray &)> getter()
    {
        return [this](const QByteArray &target) {
            return get(target);
        };
    }
};

TEST_F(CatalogueTest, FullLoadPagesHoldTheWholeCatalogueInOrder)
{
    startServer();
    const QJsonArray catalogue = catalogueOf(sharedDataFolder());
    ASSERT_EQ(catalogue.size(), 1234);
    // 1234 products in pages of 500: pages 0, 1 and 2.
    EXPECT_EQ(allPages(getter(), "1", "", 2), catalogue);
    EXPECT_EQ(parsedArray(get(catalogueTarget("prod", "1", "0"))).size(), 500);
    EXPECT_EQ(get(catalogueTarget("prod", "1", "3")).body, "[]"_ba);
}

TEST_F(CatalogueTest, PageSizeSetsThePageCount)
{
    BackofficeServer::Settings settings;
    settings.pageSize = 100;
    startServer(settings);
    EXPECT_EQ(allPages(getter(), "1", "", 12), catalogueOf(sharedDataFolder()));
}

TEST_F(CatalogueTest, ChangesOnlyHoldTheProductsChangedAfterDataSinc)
{
    startServer();
    QJsonArray changed;
    for (const QJsonValue &product : catalogueOf(sharedDataFolder())) {
        // The generated moments all have the form yyyy-MM-dd HH:mm:ss, which sorts as text.
        if (product[u"data_alteracao"_s].toString() > u"2023-06-30 12:00:00"_s)
            changed.append(product);
    }
    ASSERT_GT(changed.size(), 0);
    ASSERT_LT(changed.size(), 1234);
    const int lastPage = int((changed.size() + 499) / 500) - 1;
    EXPECT_EQ(allPages(getter(), "2", "2023-06-30%2012:00:00", lastPage), changed);
}

TEST_F(CatalogueTest, ChangesOnlyWithoutDataSincHoldEverything)
{
    startServer();
    EXPECT_EQ(allPages(getter(), "2", "", 2), catalogueOf(sharedDataFolder()));
}

TEST_F(CatalogueTest, NothingChangedGivesOneEmptyPage)
{
    startServer();
    EXPECT_EQ(allPages(getter(), "2", "2030-01-01%2000:00:00", 0), QJsonArray());
}

TEST_F(CatalogueTest, PromotionsAreTheProductsWithAPromotionalPrice)
{
    startServer();
    QJsonArray expected;
    for (const QJsonValue &product : catalogueOf(sharedDataFolder())) {
        if (product[u"promo_valor_varejo"_s].toString().toDouble() > 0) {
            QJsonObject promotion;
            for (const QString &key :
                {u"codigo_barra"_s, u"id_grade"_s, u"promo_disponivel_inicio"_s,
                    u"promo_disponivel_final"_s, u"promo_valor_varejo"_s, u"promo_valor_atacado"_s})
                promotion.insert(key, product[key]);
            expected.append(promotion);
        }
    }
    ASSERT_GT(expected.size(), 0);
    for (const QByteArray &sinc : {"1"_ba, "2"_ba}) {
        SCOPED_TRACE(sinc.constData());
        const Answer answer = get(promotionsTarget(sinc));
        EXPECT_EQ(answer.contentType, "application/json; charset=utf-8");
        EXPECT_EQ(parsedArray(answer), expected);
    }
}

struct RefusedRow
{
    QByteArray target;
    int status;
    QByteArray body;
};

TEST_F(CatalogueTest, WrongCredentialsAndMalformedRequestsAreRefused)
{
    startServer();
    const QByteArray path = "/web_control/sincronismo/sincronizaEtiquetaJSON.php"_ba;
    const RefusedRow rows[] = {
        /*0*/ {catalogueTarget("buscQtdTot", "1", "", "", DemoUser, "errada"), 200, ""_ba},
        /*1*/ {catalogueTarget("prod", "1", "0", "", DemoUser, "errada"), 200, ""_ba},
        /*2*/ {catalogueTarget("prod", "1", "0", "", "10009", DemoPassword), 200, ""_ba},
        /*3*/ {promotionsTarget().replace("SENHA=demo", "SENHA=Demo"), 200, ""_ba},
        // A blocked account gets no data.
        /*4*/ {catalogueTarget("prod", "1", "0", "", "10002", DemoPassword), 200, ""_ba},
        /*5*/ {path, 200, ""_ba},
        /*6*/ {path + "?CODIGO=10001&SENHA=demo", 400, "missing TABELA"_ba},
        /*7*/ {catalogueTarget("xyz", "1", "0"), 400, "unknown TABELA: xyz"_ba},
        /*8*/ {catalogueTarget("prod", "1", "abc"), 400, "TYPE must be a page number"_ba},
        /*9*/ {catalogueTarget("prod", "1", "-1"), 400, "TYPE must be a page number"_ba},
        /*10*/ {catalogueTarget("prod", "1", ""), 400, "TYPE must be a page number"_ba},
        /*11*/ {catalogueTarget("prod", "3", "0"), 400, "SINC must be 1 or 2"_ba},
        /*12*/ {catalogueTarget("buscQtdTot", "", ""), 400, "SINC must be 1 or 2"_ba},
        /*13*/
        {catalogueTarget("prod", "2", "0", "ontem"), 400,
            "DATA_SINC must be yyyy-MM-dd HH:mm:ss"_ba},
        /*14*/
        {catalogueTarget("prod", "2", "0", "2024-02-30%2000:00:00"), 400,
            "DATA_SINC must be yyyy-MM-dd HH:mm:ss"_ba},
        /*15*/ {path + "?%zz=%&&&=&CODIGO", 200, ""_ba},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const Answer answer = get(rows[row].target);
        ASSERT_TRUE(answer.received);
        EXPECT_EQ(answer.status, rows[row].status);
        EXPECT_EQ(answer.body, rows[row].body);
    }
}

TEST_F(CatalogueTest, HugeRequestsAreRefusedAndTheServerGoesOn)
{
    startServer();
    const Answer huge = get(catalogueTarget("prod", "1", "0", QByteArray(200000, '9')));
    ASSERT_TRUE(huge.received);
    EXPECT_EQ(huge.status, 414);
    const Answer after = get(catalogueTarget("buscQtdTot", "1", ""));
    ASSERT_TRUE(after.received);
    EXPECT_EQ(after.body, "2"_ba);
}

} // namespace
