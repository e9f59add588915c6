// Cutting a job into commands, and the character sets of field data.
#include "ZplCharset.h"
#include "ZplCommandReader.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArrayList readAll(const QByteArray &job)
{
    QByteArrayList commands;
    ZplCommandReader reader(job);
    while (const std::optional<ZplCommand> command = reader.next())
        commands << command->name() + ' ' + command->parameters;
    return commands;
}

TEST(ZplCommandReader, CutsJobsIntoCommands)
{
    struct Row
    {
        QByteArray job;
        QByteArrayList commands;
    };
    const Row rows[] = {
        /*0*/ {"^XA\r\n^FO10,20^A0N,30,30^FDArroz 5kg^FS\r\n^XZ"_ba,
            {"^XA "_ba, "^FO 10,20"_ba, "^A 0N,30,30"_ba, "^FD Arroz 5kg"_ba, "^FS "_ba,
                "^XZ "_ba}},
        /*1*/ {"^xa^fo1,2^xz"_ba, {"^XA "_ba, "^FO 1,2"_ba, "^XZ "_ba}},
        /*2*/ {"lixo\r\n^XA"_ba, {"^XA "_ba}},
        /*3*/ {"^FDduas\r\nlinhas^FS"_ba, {"^FD duaslinhas"_ba, "^FS "_ba}},
        // Binary download data may hold the prefix characters; the byte count decides.
        /*4*/ {"~DYR:X.PNG,B,P,4,0,^~^~^XZ"_ba, {"~DY R:X.PNG,B,P,4,0,^~^~"_ba, "^XZ "_ba}},
        /*5*/ {"~DYR:X.PNG,B,P,9,0,^~"_ba, {"~DY R:X.PNG,B,P,9,0,^~"_ba}},
        /*6*/
        {"~DYR:X.PNG,P,P,4,0,:B64:AAAA:1234^XZ"_ba,
            {"~DY R:X.PNG,P,P,4,0,:B64:AAAA:1234"_ba, "^XZ "_ba}},
        /*7*/ {"^F"_ba, {"^F "_ba}},
        /*8*/ {"^A@N,20^S(CLM,D,W"_ba, {"^A@ N,20"_ba, "^S( CLM,D,W"_ba}},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(readAll(rows[row].job), rows[row].commands);
    }
}

TEST(ZplCommandReader, GivesWhereEachCommandSits)
{
    ZplCommandReader reader("xx^FO10,20\r\n^FS"_ba);
    const std::optional<ZplCommand> origin = reader.next();
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->offset, 2);
    EXPECT_EQ(origin->size, 10);
    const std::optional<ZplCommand> end = reader.next();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->offset, 12);
    EXPECT_EQ(end->size, 3);
    EXPECT_FALSE(reader.next());
}

TEST(ZplCharset, DecodesTheSetsOfTheWriters)
{
    struct Row
    {
        QByteArray bytes;
        int characterSet;
        QString text;
    };
    const Row rows[] = {
        /*0*/ {"A\x87"
               "a\xA1"_ba,
            13, u"Açaí"_s},
        /*1*/
        {"A\x87"
         "a\xA1"_ba,
            0, u"Açaí"_s},
        /*2*/
        {"A\xE7"
         "a\xED"_ba,
            27, u"Açaí"_s},
        /*3*/ {u"Açaí R$ 5,00"_s.toUtf8(), 28, u"Açaí R$ 5,00"_s},
        /*4*/ {"\xC6\xE4\xF8"_ba, 13, u"ãõ°"_s},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ZplCharset::decode(rows[row].bytes, rows[row].characterSet), rows[row].text);
    }
    EXPECT_TRUE(ZplCharset::isKnown(28));
    EXPECT_FALSE(ZplCharset::isKnown(31));
}

} // namespace
