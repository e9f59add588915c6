// Where texts, boxes and graphics land on the label, dot by dot.
#include "RenderTestSupport.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace {

TEST(ZplText, LandsInItsCell)
{
    struct Row
    {
        QByteArray zpl;
        QRect cell; // every dark dot lies inside
        QPoint corner; // the top left of the ink lies at most 3 dots right and 12 below
    };
    const Row rows[] = {
        /*0*/ {"^FO100,30^A0N,40,40^FDHELLO^FS"_ba, {100, 30, 400, 40}, {100, 30}},
        /*1*/ {"^LH20,10^FO100,30^A0N,40,40^FDHELLO^FS"_ba, {120, 40, 400, 40}, {120, 40}},
        // ^FT places the base line; capitals sit on it.
        /*2*/ {"^FT100,70^A0N,40,40^FDHELLO^FS"_ba, {100, 30, 400, 41}, {100, 40}},
        /*3*/ {"^CF0,50^FO10,10^FDAB^FS"_ba, {10, 10, 200, 50}, {10, 10}},
        /*4*/ {"^FO10,20^ADN,36,20^FDMMMM^FS"_ba, {10, 20, 80, 36}, {10, 20}},
        // Turned by 90 degrees: the text runs downwards, its top to the right.
        /*5*/ {"^FO200,5^A0R,40,40^FDHI^FS"_ba, {200, 5, 40, 120}, {206, 5}},
        /*6*/ {"^FO300,10^A0N,30,30^FR^FDINV^FS"_ba, {300, 10, 200, 30}, {300, 10}},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const QImage picture = renderLabel("^XA" + rows[row].zpl + "^XZ");
        const QRect ink = inkBounds(picture);
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(rows[row].cell.contains(ink))
            << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x' << ink.height();
        EXPECT_LE(ink.left() - rows[row].corner.x(), 3);
        EXPECT_LE(ink.top() - rows[row].corner.y(), 12);
        EXPECT_GE(qMax(ink.width(), ink.height()), 20);
    }
}

TEST(ZplText, BitmapFontsGrowByWholeMultiplesOfTheirCell)
{
    struct Row
    {
        QByteArray font;
        int cellHeight; // the printed cell: the ink is at most this high
        int minimumInk; // and at least this high
    };
    const Row rows[] = {
        /*0*/ {"^AAN,1,1"_ba, 9, 5}, // below the base cell: font A at its own size
        /*1*/ {"^AAN,20,10"_ba, 18, 10}, // twice the cell
        /*2*/ {"^AAN,500,500"_ba, 90, 50}, // at most ten times
        /*3*/ {"^AQN,1,1"_ba, 28, 14},
        /*4*/ {"^AVN,117,117"_ba, 80, 40},
        /*5*/ {"^A0N,12,12"_ba, 12, 6}, // the scalable font takes the asked cell
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const QRect ink = inkBounds(renderLabel("^XA^FO10,10" + rows[row].font + "^FDHE^FS^XZ"));
        ASSERT_FALSE(ink.isNull());
        EXPECT_LE(ink.height(), rows[row].cellHeight);
        EXPECT_GE(ink.height(), rows[row].minimumInk);
        EXPECT_GE(ink.top(), 10);
    }
}

TEST(ZplText, FollowsTheCellWidthAndTheFieldBlock)
{
    const auto ink = [](const QByteArray &field) {
        return inkBounds(renderLabel("^XA" + field + "^XZ"));
    };
    const QRect normal = ink("^FO10,10^A0N,40,40^FDMMMM^FS");
    const QRect wide = ink("^FO10,10^A0N,40,80^FDMMMM^FS");
    EXPECT_NEAR(double(wide.width()) / normal.width(), 2.0, 0.1);

    const QRect centred = ink("^FO0,10^FB853,1,0,C^A0N,40,40^FDMMMM^FS");
    EXPECT_NEAR(centred.center().x(), 426, 6);
    const QRect right = ink("^FO0,10^FB853,1,0,R^A0N,40,40^FDMMMM^FS");
    EXPECT_NEAR(right.right(), 852, 6);
    // Lines of 40 dots with 10 between them, broken at \& and by the block width; the
    // block keeps at most its number of lines.
    const int oneLine = ink("^FO10,10^FB853,3,10,L^A0N,40,40^FDUM DOIS^FS").height();
    EXPECT_NEAR(ink("^FO10,10^FB853,3,10,L^A0N,40,40^FDUM\\&DOIS^FS").height(), oneLine + 50, 2);
    EXPECT_NEAR(ink("^FO10,10^FB120,3,10,L^A0N,40,40^FDUM DOIS^FS").height(), oneLine + 50, 2);
    EXPECT_EQ(ink("^FO10,10^FB120,1,10,L^A0N,40,40^FDUM DOIS^FS").height(), oneLine);

    // ^FT puts the base line where it says; capitals end on it.
    EXPECT_NEAR(ink("^FT100,70^A0N,40,40^FDHELLO^FS").bottom(), 69, 1);
}

TEST(ZplBoxes, AreDrawnDotForDot)
{
    struct Row
    {
        QByteArray zpl;
        QList<QPoint> dark;
        QList<QPoint> white;
    };
    const Row rows[] = {
        /*0*/ {"^FO10,10^GB100,50,3^FS"_ba, {{10, 10}, {12, 12}, {109, 59}, {60, 11}},
            {{13, 13}, {9, 10}, {110, 60}, {60, 30}}},
        // A thickness of half the shorter side or more fills the box.
        /*1*/ {"^FO10,10^GB100,50,25^FS"_ba, {{60, 35}, {10, 59}}, {{111, 10}}},
        /*2*/ {"^FO10,10^GB100,100,5,B,8^FS"_ba, {{60, 11}, {11, 60}}, {{10, 10}, {109, 109}}},
        /*3*/ {"^FO0,0^GB200,100,100^FS^FO50,20^GB50,50,50,W^FS"_ba, {{40, 30}}, {{60, 30}}},
        /*4*/
        {"^FO0,0^GB200,100,100^FS^FO50,20^FR^GB50,50,50^FS"_ba, {{40, 30}, {150, 30}}, {{60, 30}}},
        /*5*/ {"^LRY^FO0,0^GB200,100,100^FS^FO50,20^GB50,50,50^FS"_ba, {{40, 30}}, {{60, 30}}},
        // ^POI turns the whole label upside down.
        /*6*/ {"^POI^FO0,0^GB100,20,20^FS"_ba, {{852, 141}, {753, 122}}, {{0, 0}, {752, 121}}},
        /*7*/ {"^PW50^FO0,0^GB100,20,20^FS"_ba, {{49, 10}}, {{50, 10}}},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const QImage picture = renderLabel("^XA" + rows[row].zpl + "^XZ");
        for (const QPoint &point : rows[row].dark)
            EXPECT_TRUE(isDark(picture, point.x(), point.y())) << point.x() << ',' << point.y();
        for (const QPoint &point : rows[row].white)
            EXPECT_FALSE(isDark(picture, point.x(), point.y())) << point.x() << ',' << point.y();
    }
}

QByteArray monochromePng()
{
    // 16 × 2 dots, the left half black.
    QImage picture(16, 2, QImage::Format_Mono);
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    picture.fill(0);
    for (int x = 0; x < 8; ++x) {
        picture.setPixel(x, 0, 1);
        picture.setPixel(x, 1, 1);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

TEST(ZplGraphics, AreStoredAndRecalledWithMagnification)
{
    const QByteArray png = monochromePng();
    const QByteArray zlib = qCompress("\xFF\x00\xFF\x00"_ba).sliced(4);
    struct Row
    {
        QByteArray download;
        QByteArray name;
    };
    const Row rows[] = {
        /*0*/ {"~DGR:TESTE.GRF,4,2,FF00FF00"_ba, "R:TESTE.GRF"_ba},
        /*1*/ {"~DGE:TESTE.GRF,4,2,\r\nFF00\r\nFF00\r\n"_ba, "E:TESTE"_ba},
        // Compressed hexadecimal: H repeats twice, "," ends the row with zeros, ":" repeats it.
        /*2*/ {"~DGR:TESTE.GRF,4,2,HF,:"_ba, "R:TESTE.GRF"_ba},
        /*3*/ {"~DGR:TESTE.GRF,4,2,:B64:/wD/AA==:1234"_ba, "R:TESTE.GRF"_ba},
        /*4*/ {"~DGR:TESTE.GRF,4,2,:Z64:" + zlib.toBase64() + ":1234", "R:TESTE.GRF"_ba},
        // As the ZPL II writer sends a PNG, and as the ESC/Label writer does.
        /*5*/
        {"^IDR:FUNDO.PNG^FS~DYR:FUNDO.PNG,P,P," + QByteArray::number(png.size() + 6)
                + ",0,:B64:" + png.toBase64() + ":ABCD",
            "R:FUNDO.PNG"_ba},
        /*6*/
        {"^IDR:FUNDO.PNG^FS~DYR:FUNDO.PNG,B,P," + QByteArray::number(png.size()) + ",0," + png,
            "R:FUNDO.PNG"_ba},
        /*7*/ {"~DYR:CRU,A,G,4,2,FF00FF00"_ba, "R:CRU.GRF"_ba},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const ZplDocument document(
            rows[row].download + "\r\n^XA^FO10,10^XG" + rows[row].name + ",3,2^FS^XZ",
            previewGeometry());
        EXPECT_EQ(document.warnings(), ZplWarnings());
        EXPECT_EQ(inkBounds(document.image(0)), QRect(10, 10, 24, 4));
    }
}

TEST(ZplGraphics, StayStoredAcrossLabelsUntilDeleted)
{
    const ZplDocument document("~DGR:LOGO.GRF,2,1,FFFF^XA^FO0,0^XGR:LOGO.GRF,1,1^FS^XZ"
                               "^XA^FO5,5^XGR:LOGO.GRF,1,1^FS^XZ"
                               "^XA^IDR:*.*^FS^XZ^XA^FO5,5^XGR:LOGO.GRF,1,1^FS^XZ"_ba,
        previewGeometry());
    ASSERT_EQ(document.labelCount(), 4);
    EXPECT_EQ(inkBounds(document.image(0)), QRect(0, 0, 8, 2));
    EXPECT_EQ(inkBounds(document.image(1)), QRect(5, 5, 8, 2));
    EXPECT_TRUE(inkBounds(document.image(3)).isNull());
    ASSERT_EQ(document.warnings().size(), 1);
    EXPECT_EQ(document.warnings()[0].message, u"graphic LOGO.GRF is not stored"_s);
}

TEST(ZplPicture, FollowsRotationAndQuality)
{
    const QByteArray zpl = "^XA^FO0,0^GB100,20,20^FS^XZ"_ba;
    struct Row
    {
        int rotation;
        QSize size;
        QRect ink;
    };
    const Row rows[] = {
        /*0*/ {0, {853, 142}, {0, 0, 100, 20}},
        /*1*/ {90, {142, 853}, {122, 0, 20, 100}},
        /*2*/ {180, {853, 142}, {753, 122, 100, 20}},
        /*3*/ {270, {142, 853}, {0, 753, 20, 100}},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        ZplLabelGeometry geometry = previewGeometry();
        geometry.rotation = rows[row].rotation;
        const QImage picture = renderLabel(zpl, geometry);
        EXPECT_EQ(picture.size(), rows[row].size);
        EXPECT_EQ(inkBounds(picture), rows[row].ink);
    }
    ZplLabelGeometry bitonal = previewGeometry();
    bitonal.quality = ZplQuality::Bitonal;
    const QImage picture = renderLabel("^XA^FO10,10^A0N,40,40^FDTexto^FS^XZ"_ba, bitonal);
    EXPECT_EQ(picture.depth(), 1);
    EXPECT_EQ(renderLabel(zpl).format(), QImage::Format_Grayscale8);
}

TEST(ZplPicture, SizeFollowsResolutionAndInches)
{
    struct Row
    {
        int dotsPerMm;
        double width;
        double height;
        QSize size;
    };
    const Row rows[] = {
        /*0*/ {8, 4.2, 0.7, {853, 142}},
        /*1*/ {6, 4, 6, {608, 912}},
        /*2*/ {12, 4.2, 0.7, {1260, 210}},
        /*3*/ {24, 1, 0.5, {600, 300}},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        ZplLabelGeometry geometry;
        geometry.dotsPerMm = rows[row].dotsPerMm;
        geometry.widthInches = rows[row].width;
        geometry.heightInches = rows[row].height;
        EXPECT_EQ(renderLabel("^XA^XZ"_ba, geometry).size(), rows[row].size);
    }
}

} // namespace
