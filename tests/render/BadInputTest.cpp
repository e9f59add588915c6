// What the renderer does with broken, hostile or foreign jobs: draws what it can,
// says what it skipped, and refuses sizes it cannot draw.
#include "Erro.h"
#include "RenderTestSupport.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

TEST(ZplWarnings, NameTheCommandTheParameterAndWhy)
{
    struct Row
    {
        QByteArray zpl;
        ZplWarnings warnings;
    };
    const Row rows[] = {
        /*0*/ {"^XA^FO10,10^ZZ1^GB99999,5,1^FS^XZ"_ba,
            {{11, 4, "^ZZ"_ba, 0, u"unknown command, skipped"_s},
                {15, 12, "^GB"_ba, 1, u"99999 is outside 1 to 32000; used 32000"_s}}},
        /*1*/ {"^XA^FOx,10^FS^XZ"_ba, {{3, 7, "^FO"_ba, 1, u"x is not a number; used 0"_s}}},
        /*2*/ {"^XA^FO0,0^AaN,20^FDa^FS^XZ"_ba, {}},
        /*3*/
        {"^XA^FO0,0^A#N,20^FDa^FS^XZ"_ba, {{9, 7, "^A"_ba, 1, u"font # does not exist; used A"_s}}},
        /*4*/ {"^XA^BCX,50^FDA^FS^XZ"_ba, {{3, 7, "^BC"_ba, 1, u"X is not one of NRIB; used N"_s}}},
        /*5*/
        {"^XA^CI31^XZ"_ba, {{3, 5, "^CI"_ba, 1, u"character set 31 is not supported; kept 0"_s}}},
        /*6*/
        {"^FO1,1^XZ"_ba,
            {{0, 6, "^FO"_ba, 0, u"outside ^XA ... ^XZ, skipped"_s},
                {6, 3, "^XZ"_ba, 0, u"outside ^XA ... ^XZ, skipped"_s}}},
        /*7*/ {"^XA^FO1,1^FDtexto"_ba, {{17, 0, "^XZ"_ba, 0, u"the last label has no ^XZ"_s}}},
        /*8*/
        {"^XA^FO0,0^XGR:NADA.GRF,1,1^FS^XZ"_ba,
            {{9, 17, "^XG"_ba, 1, u"graphic NADA.GRF is not stored"_s}}},
        /*9*/
        {"~DYR:X,P,P,12,0,:B64:iVBORw0KGgo=:0000"_ba,
            {{0, 38, "~DY"_ba, 0, u"the PNG picture cannot be read, not stored"_s}}},
        // Settings commands of the writer are taken silently.
        /*10*/ {"~JSA^XA^MMT^MCY~SD15^PON^PR5^CI13^PQ3^XZ^PH"_ba, {}},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ZplDocument(rows[row].zpl, previewGeometry()).warnings(), rows[row].warnings);
    }
}

TEST(ZplWarnings, BadBarCodeDataIsReported)
{
    const ZplDocument document("^XA^FO10,10^BEN,50^FDABC^FS^XZ"_ba, previewGeometry());
    ASSERT_EQ(document.warnings().size(), 1);
    EXPECT_TRUE(document.warnings()[0].message.startsWith(u"the bar code cannot be drawn: "_s))
        << document.warnings()[0].message.toStdString();
    EXPECT_TRUE(inkBounds(document.image(0)).isNull());
}

TEST(ZplBadInput, IsDrawnAsFarAsItGoes)
{
    QByteArray garbage(64 * 1024, '\0');
    QRandomGenerator random(20240101);
    for (char &byte : garbage)
        byte = "^~XAFDGBYQ0123456789,:;\r\nABCZ"[random.bounded(29)];
    QByteArray repeatedDownloads;
    for (int i = 0; i < 2000; ++i)
        repeatedDownloads += "~DGR:G" + QByteArray::number(i) + ".GRF,100000,100,zzzzzzzzzzF";
    QByteArray boxes = "^XA";
    for (int i = 0; i < 200; ++i)
        boxes += "^FO0,0^GB853,142,142^FR^FS";
    boxes += "^XZ";

    struct Row
    {
        QByteArray zpl;
        int labels;
        QString warning; // among the warnings; empty: none needed
    };
    const Row rows[] = {
        /*0*/ {garbage, -1, QString()},
        /*1*/ {"^XA^FO10,10^A0N,30"_ba, 1, u"the last label has no ^XZ"_s},
        /*2*/
        {"^XA^FO0,0^GB999999999,999999999,1^FS^XZ"_ba, 1,
            u"999999999 is outside 1 to 32000; used 32000"_s},
        /*3*/
        {"~DGR:BIG.GRF,99999999999,100,FF^XA^FO0,0^XGR:BIG.GRF,10,10^FS^XZ"_ba, 1,
            u"99999999999 is outside 0 to 16777216; used 16777216"_s},
        /*4*/
        {repeatedDownloads + "^XA^XZ", 1,
            u"the graphic does not fit in the 16 MB of graphic memory, not stored"_s},
        /*5*/
        {"^XA^FO0,0^FD" + QByteArray(10000, 'A') + "^FS^XZ", 1,
            u"field data longer than 3072 bytes, cut"_s},
        /*6*/ {boxes, 1, u"the label paints more than 64 times its area; the rest is not drawn"_s},
        /*7*/
        {"~DYR:X,B,P,99999,0,\x89PNG\r\n"_ba, 0, u"the PNG picture cannot be read, not stored"_s},
        /*8*/ {"^XA^FO10,10^BQN,2,10^FDMA," + QByteArray(3000, '9') + "^FS^XZ", 1, QString()},
        /*9*/ {"^XA^XA^XZ^XZ^XZ"_ba, 1, u"a label is already open"_s},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const ZplDocument document(rows[row].zpl, previewGeometry());
        if (rows[row].labels >= 0) {
            EXPECT_EQ(document.labelCount(), rows[row].labels);
        }
        if (!rows[row].warning.isEmpty()) {
            QStringList messages;
            for (const ZplWarning &warning : document.warnings())
                messages << warning.message;
            EXPECT_TRUE(messages.contains(rows[row].warning)) << messages.join(u'\n').toStdString();
        }
        EXPECT_LE(document.warnings().size(), 100);
        for (int index = 0; index < qMin(document.labelCount(), 3); ++index)
            EXPECT_EQ(document.image(index).size(), QSize(853, 142));
        if (document.labelCount() > 0) {
            EXPECT_TRUE(document.pdf(0).startsWith("%PDF-"));
        }
    }
}

TEST(ZplBadInput, EscLabelSetUpAndColourCommandsAreSkipped)
{
    const ZplDocument document("^XA^S(CLM,D,W^S(CLR,R,200^FO80,40^A0N,30,30"
                               "^F(C0,0,0,255,D,255,255,255,0,D^FDArroz^FS^XZ"_ba,
        previewGeometry());
    ASSERT_EQ(document.warnings().size(), 3);
    EXPECT_EQ(document.warnings()[0].command, "^S("_ba);
    EXPECT_EQ(document.warnings()[2].command, "^F("_ba);
    const QRect ink = inkBounds(document.image(0));
    EXPECT_LE(ink.left() - 80, 3);
    EXPECT_TRUE(QRect(80, 40, 200, 30).contains(ink));
}

TEST(ZplGeometry, RefusesWhatThePrinterCannotHave)
{
    struct Row
    {
        int dotsPerMm;
        double width;
        double height;
        int rotation;
        QString message;
    };
    const Row rows[] = {
        /*0*/ {7, 4, 6, 0, u"the resolution must be 6, 8, 12 or 24 dpmm"_s},
        /*1*/ {8, 0, 0, 0, u"the label width and height must be above 0 and at most 15 inches"_s},
        /*2*/
        {8, 100, 100, 0, u"the label width and height must be above 0 and at most 15 inches"_s},
        /*3*/
        {8, 15.1, 1, 0, u"the label width and height must be above 0 and at most 15 inches"_s},
        /*4*/ {8, 0.001, 1, 0, u"the label is smaller than one dot"_s},
        /*5*/ {8, 4, 6, 45, u"X-Rotation must be 0, 90, 180 or 270"_s},
    };
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        ZplLabelGeometry geometry;
        geometry.dotsPerMm = rows[row].dotsPerMm;
        geometry.widthInches = rows[row].width;
        geometry.heightInches = rows[row].height;
        geometry.rotation = rows[row].rotation;
        try {
            ZplDocument("^XA^XZ"_ba, geometry);
            ADD_FAILURE() << "accepted";
        } catch (const Erro &error) {
            EXPECT_EQ(error.mensagem(), rows[row].message);
        }
    }
}

TEST(ZplGeometry, APictureTooLargeForMemoryIsRefusedButItsPdfIsDrawn)
{
    ZplLabelGeometry geometry;
    geometry.dotsPerMm = 24;
    geometry.widthInches = 15;
    geometry.heightInches = 15;
    const ZplDocument document("^XA^FO0,0^GB100,100,100^FS^XZ"_ba, geometry);
    try {
        document.image(0);
        ADD_FAILURE() << "drawn";
    } catch (const Erro &error) {
        EXPECT_EQ(
            error.mensagem(), u"a label of 9000 x 9000 dots is too large to draw as a picture"_s);
    }
    EXPECT_TRUE(document.pdf().startsWith("%PDF-"));
}

TEST(ZplGeometry, AMissingLabelIsRefused)
{
    const ZplDocument document("^XA^XZ^XA^XZ"_ba, previewGeometry());
    try {
        document.png(2);
        ADD_FAILURE() << "drawn";
    } catch (const Erro &error) {
        EXPECT_EQ(error.mensagem(), u"label 2 does not exist; the ZPL holds 2 label(s)"_s);
    }
}

} // namespace
