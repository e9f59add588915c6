#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

#ifdef ZADOZUVOD_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Third-party libraries (Firebird, ICU, fontconfig) keep allocations until exit.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfbclient.so\nleak:libEngine12.so\nleak:libqsqlibase.so\n"
           "leak:libicuuc.so\nleak:libicui18n.so\nleak:libfontconfig.so\nleak:libcups.so\n";
}

int main(int argc, char **argv)
{
    // Programs the tests start get the same suppressions.
    qputenv("LSAN_OPTIONS", "suppressions=" ZADOZUVOD_LSAN_SUPPRESSIONS);
    // Never touch a real station's folders.
    QTemporaryDir root;
    qputenv("RAVELTO_ROOT", root.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
