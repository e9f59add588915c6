// Bar codes drawn with zint, read back with zbarimg.
#include "RenderTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

ZplLabelGeometry squareGeometry()
{
    ZplLabelGeometry geometry;
    geometry.widthInches = 3;
    geometry.heightInches = 3;
    return geometry;
}

TEST(ZplBarcodes, AreReadBackByAnIndependentDecoder)
{
    struct Row
    {
        QByteArray field;
        QStringList symbols;
    };
    const Row rows[] = {
        /*0*/ {"^FO60,10^BY2^BEN,80,Y,N^FD789868178052^FS"_ba, {u"EAN-13:7898681780525"_s}},
        // A wrong check digit is not printed: the printer computes its own.
        /*1*/ {"^FO60,10^BY2^BEN,80,N,N^FD7898681780522^FS"_ba, {u"EAN-13:7898681780525"_s}},
        /*2*/ {"^FO60,10^BY2^BCN,80,Y,N^FDABC123^FS"_ba, {u"CODE-128:ABC123"_s}},
        /*3*/ {"^FO60,10^BY2^BCN,80,N,N^FH\\^FDAB\\5ECD\\7E^FS"_ba, {u"CODE-128:AB^CD~"_s}},
        /*4*/ {"^FO60,10^BY2^B8N,80,Y,N^FD1234567^FS"_ba, {u"EAN-8:12345670"_s}},
        /*5*/ {"^FO60,10^BY2^BUN,80,Y,N^FD03600029145^FS"_ba, {u"EAN-13:0036000291452"_s}},
        /*6*/ {"^FO60,10^BY2^B3N,N,80,Y,N^FDABC-12^FS"_ba, {u"CODE-39:ABC-12"_s}},
        /*7*/ {"^FO60,10^BY2^BAN,80,Y,N^FDCODE93^FS"_ba, {u"CODE-93:CODE93"_s}},
        /*8*/ {"^FO60,10^BY2^B2N,80,Y,N^FD123456^FS"_ba, {u"I2/5:123456"_s}},
        /*9*/ {"^FO60,10^BY2^BKN,N,80,Y,N,A,B^FD12345^FS"_ba, {u"Codabar:A12345B"_s}},
        /*10*/ {"^FO60,5^BQN,2,3^FDMA,Zadozuvod 123^FS"_ba, {u"QR-Code:Zadozuvod 123"_s}},
        /*11*/ {"^FO60,5^BQN,2,2^FDHM,B0005ABCDE^FS"_ba, {u"QR-Code:ABCDE"_s}},
        /*12*/
        {"^FO20,10^BY2^BEN,80,Y,N^FD789868178052^FS^FO400,5^BQN,2,3^FDQA,7898681780525^FS"_ba,
            {u"EAN-13:7898681780525"_s, u"QR-Code:7898681780525"_s}},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(decodeSymbols(renderLabel("^XA" + rows[row].field + "^XZ")), rows[row].symbols);
    }
}

TEST(ZplBarcodes, TurnWithTheFieldOrientation)
{
    for (const char orientation : {'N', 'R', 'I', 'B'}) {
        SCOPED_TRACE(orientation);
        const QByteArray zpl = "^XA^FO100,100^BY2^BC"_ba + orientation + ",100,N,N^FDVIRADO^FS^XZ";
        const QImage picture = renderLabel(zpl, squareGeometry());
        EXPECT_EQ(decodeSymbols(picture), QStringList {u"CODE-128:VIRADO"_s});
        // ^FO is the top left corner of the turned field.
        const QRect ink = inkBounds(picture);
        EXPECT_EQ(ink.topLeft(), QPoint(100, 100));
        const bool upright = orientation == 'N' || orientation == 'I';
        EXPECT_EQ(upright ? ink.width() > ink.height() : ink.height() > ink.width(), true);
    }
}

TEST(ZplBarcodes, FollowTheModuleWidthAndRatioOfBY)
{
    const auto inkWidth = [](const QByteArray &field) {
        return inkBounds(renderLabel("^XA^FO10,10" + field + "^XZ")).width();
    };
    const int narrow = inkWidth("^BY2^BCN,60,N,N^FDABC123^FS");
    EXPECT_EQ(inkWidth("^BY3^BCN,60,N,N^FDABC123^FS") * 2, narrow * 3);
    // Code 39 has wide elements of ratio × module width.
    EXPECT_GT(inkWidth("^BY2,3^B3N,N,60,N,N^FDAB^FS"), inkWidth("^BY2,2^B3N,N,60,N,N^FDAB^FS"));
    EXPECT_EQ(inkBounds(renderLabel("^XA^FO10,10^BY2,,70^BCN,,N,N^FDABC^FS^XZ")).height(), 70);
}

TEST(ZplBarcodes, PrintTheInterpretationLineWhenAsked)
{
    struct Row
    {
        QByteArray flags;
        bool below;
        bool above;
    };
    const Row rows[] = {
        /*0*/ {"Y,N"_ba, true, false},
        /*1*/ {"N,N"_ba, false, false},
        /*2*/ {"Y,Y"_ba, false, true},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const QImage picture
            = renderLabel("^XA^FO10,30^BY2^BCN,50," + rows[row].flags + "^FD1234^FS^XZ");
        // The first column of the field is the start bar: it spans the bar rows only.
        const QRect bars = inkBounds(picture, QRect(10, 0, 1, 142));
        EXPECT_EQ(bars.height(), 50);
        EXPECT_EQ(!inkBounds(picture, QRect(0, 0, 853, bars.top())).isNull(), rows[row].above);
        EXPECT_EQ(
            !inkBounds(picture, QRect(0, bars.bottom() + 1, 853, 142)).isNull(), rows[row].below);
    }
}

} // namespace
