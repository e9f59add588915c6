// The fuzz entry point over the seed inputs, so that every build runs it.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

TEST(FuzzRenderRegression, RunsOverEverySeed)
{
    const QDir seeds(QString::fromUtf8(ZADOZUVOD_RENDER_SEEDS));
    const QStringList files = seeds.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 8);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        EXPECT_EQ(LLVMFuzzerTestOneInput(
                      reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size())),
            0);
    }
}

} // namespace
