#include "GravaLog.h"

#include "Paths.h"
#include "ScopedRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GravaLog, FileNameAndLineFollowTheStationFormat)
{
    EXPECT_EQ(gravaLogNomeArquivo(u"SincProdEtiquetas"_s, QDate(2024, 3, 1)),
        u"01-03-2024 SincProdEtiquetas.txt"_s);
    const QDateTime moment(QDate(2024, 3, 1), QTime(8, 5, 9));
    EXPECT_EQ(
        gravaLogLinha(moment, {u"Geral3: falhou"_s}), u"[01/03/2024 08:05:09]  - Geral3: falhou"_s);
    EXPECT_EQ(gravaLogLinha(moment, {u"a"_s, u"b"_s}), u"[01/03/2024 08:05:09]  - a - b"_s);
    EXPECT_EQ(gravaLogLinha(moment, {}), u"[01/03/2024 08:05:09] "_s);
}

TEST(GravaLog, AppendsOneLinePerCallToTheDatedFile)
{
    ScopedRoot root;
    GravaLog(u"AttAuto"_s, {u"primeira"_s});
    GravaLog(u"AttAuto"_s, {u"segunda ação"_s});
    QFile file(
        Paths::join(Paths::logsFolder(), gravaLogNomeArquivo(u"AttAuto"_s, QDate::currentDate())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(u"]  - primeira"_s));
    EXPECT_TRUE(lines[1].endsWith(u"]  - segunda ação"_s));
}

TEST(GravaLog, AFailureToWriteIsSwallowed)
{
    ScopedRoot root;
    // A plain file where the logs folder should be: nothing can be written there.
    QFile blocker(root.file(u"Logs"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_NO_THROW(GravaLog(u"SincRequestEtiquetas"_s, {u"x"_s}));
    EXPECT_TRUE(QFileInfo(root.file(u"Logs"_s)).isFile());
}
