#include "Paths.h"

#include "ScopedRoot.h"
#include "ServiceUrls.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Paths, FoldersComeFromTheRootAndAreCreatedOnDemand)
{
    ScopedRoot root;
    EXPECT_EQ(Paths::rootFolder(), root.path());
    EXPECT_FALSE(QFileInfo::exists(root.file(u"Zadozuvod"_s)));
    EXPECT_EQ(Paths::dataFolder(), root.path() + u"/Zadozuvod"_s);
    EXPECT_TRUE(QFileInfo(root.file(u"Zadozuvod"_s)).isDir());
    EXPECT_EQ(Paths::logsFolder(), root.path() + u"/Logs"_s);
    EXPECT_TRUE(QFileInfo(root.file(u"Logs"_s)).isDir());
    EXPECT_EQ(Paths::printerLogFile(), root.path() + u"/Log.txt"_s);
    EXPECT_EQ(Paths::configIni(), root.path() + u"/Zadozuvod/config.ini"_s);
    EXPECT_EQ(Paths::localDatabase(), root.path() + u"/Zadozuvod/LOCALDB.FDB"_s);
    EXPECT_EQ(Paths::programFolder(), Paths::dataFolder());
}

TEST(ServiceUrls, EnvironmentOverridesTheBuiltInAddressesAndEndsWithASlash)
{
    qputenv("ZADOZUVOD_BASE_URL", "http://127.0.0.1:9999");
    qputenv("ZADOZUVOD_LABELARY_URL", "http://127.0.0.1:7777/");
    EXPECT_EQ(ServiceUrls::baseUrl(), u"http://127.0.0.1:9999/"_s);
    EXPECT_EQ(ServiceUrls::labelaryBaseUrl(), u"http://127.0.0.1:7777/"_s);
    qunsetenv("ZADOZUVOD_BASE_URL");
    qunsetenv("ZADOZUVOD_LABELARY_URL");
    EXPECT_TRUE(ServiceUrls::baseUrl().endsWith(u'/'));
    EXPECT_TRUE(ServiceUrls::labelaryBaseUrl().startsWith(u"http"_s));
}
