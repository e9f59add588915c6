#include "ZplInterpreter.h"

#include "Erro.h"
#include "ZplBarcode.h"
#include "ZplCharset.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// A label may be painted over this many times its own area; beyond that the job
// is drawing for nothing but time.
constexpr double PaintedAreaPerLabel = 64;
// Graphic data decoded in one job, over every download of it.
constexpr qsizetype MaxDecodedGraphicBytes = 64 * 1024 * 1024;
constexpr int MaxDots = 32000;

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c & ~0x20) - 'A' + 10;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The first `count` comma-separated fields; the last one keeps the rest, commas and all.
QList<QByteArray> splitLeading(const QByteArray &parameters, int count)
{
    QList<QByteArray> fields;
    qsizetype start = 0;
    while (fields.size() < count - 1) {
        const qsizetype comma = parameters.indexOf(',', start);
        if (comma < 0)
            break;
        fields.append(parameters.sliced(start, comma - start));
        start = comma + 1;
    }
    fields.append(parameters.sliced(start));
    return fields;
}

// Graphic hexadecimal data, plain or with the printer's run-length compression:
// G-Y repeat the next digit 1-19 times, g-z 20-400 times, "," ends the row with
// zeros, "!" with ones, ":" repeats the previous row.
QByteArray decodeGraphicHex(QByteArrayView text, int bytesPerRow, qsizetype limit)
{
    const qsizetype rowDigits = qsizetype(bytesPerRow) * 2;
    QByteArray bytes;
    QByteArray row;
    QByteArray previousRow(rowDigits, '0');
    qsizetype repeat = 0;
    const auto endRow = [&](char fill) {
        row.append(rowDigits - row.size(), fill);
        for (qsizetype i = 0; i + 1 < row.size() && bytes.size() < limit; i += 2)
            bytes.append(char(hexValue(row[i]) << 4 | hexValue(row[i + 1])));
        previousRow = row;
        row.clear();
    };
    for (const char c : text) {
        if (bytes.size() >= limit)
            break;
        if (c >= 'G' && c <= 'Y') {
            repeat += c - 'G' + 1;
        } else if (c >= 'g' && c <= 'z') {
            repeat += (c - 'g' + 1) * 20;
        } else if (isHexDigit(c)) {
            for (qsizetype n = qMax<qsizetype>(1, repeat); n > 0 && bytes.size() < limit; --n) {
                row += c;
                if (row.size() == rowDigits)
                    endRow('0');
            }
            repeat = 0;
        } else if (c == ',' || c == '!') {
            endRow(c == ',' ? '0' : 'F');
        } else if (c == ':') {
            row = previousRow;
            endRow('0');
        }
    }
    if (!row.isEmpty() && bytes.size() < limit)
        endRow('0');
    return bytes;
}

QByteArray inflateBounded(const QByteArray &compressed, qsizetype limit, bool &failed)
{
    z_stream stream {};
    failed = inflateInit(&stream) != Z_OK;
    if (failed)
        return {};
    QByteArray out;
    char chunk[16384];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    int status = Z_OK;
    while (status == Z_OK && out.size() < limit) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        if (stream.avail_out == sizeof chunk && status == Z_OK)
            break;
    }
    failed = status != Z_OK && status != Z_STREAM_END;
    inflateEnd(&stream);
    out.truncate(limit);
    return out;
}

int orientationAngle(char orientation)
{
    switch (orientation) {
    case 'R':
        return 90;
    case 'I':
        return 180;
    case 'B':
        return 270;
    default:
        return 0;
    }
}

// Where the bar code commands keep their settings among their parameters (-1: absent).
struct BarcodeLayout
{
    char type;
    int height;
    int humanReadable;
    int above;
    int check;
};

constexpr BarcodeLayout BarcodeLayouts[] = {
    {'C', 1, 2, 3, -1},
    {'E', 1, 2, 3, -1},
    {'8', 1, 2, 3, -1},
    {'U', 1, 2, 3, -1},
    {'2', 1, 2, 3, 4},
    {'J', 1, 2, 3, -1},
    {'3', 2, 3, 4, 1},
    {'A', 1, 2, 3, -1},
    {'K', 2, 3, 4, -1},
    {'M', 2, 3, 4, 1},
    {'1', 2, 3, 4, 1},
};

// Symbologies whose wide elements follow the ^BY ratio instead of whole modules.
bool usesRatio(char type)
{
    return QByteArrayView("23JKM1").contains(type);
}

QByteArray digitsPadded(const QByteArray &data, int count)
{
    QByteArray digits = data.trimmed();
    if (digits.size() < count)
        digits.prepend(QByteArray(count - digits.size(), '0'));
    return digits.left(count);
}

} // namespace

ZplInterpreter::ZplInterpreter(const ZplLabelGeometry &geometry)
    : m_geometry(geometry)
    , m_labelDots(geometry.labelDots())
    , m_defaultFont(ZplFont::withDefaultSize('A'))
{ }

ZplRunSummary ZplInterpreter::run(QByteArrayView job, ZplLabelSink *sink)
{
    m_sink = sink;
    ZplCommandReader reader(job);
    std::optional<ZplCommand> command;
    while ((command = reader.next())) {
        m_command = &*command;
        execute(*command);
    }
    if (m_inLabel) {
        const ZplCommand end {'^', "XZ", {}, job.size(), 0};
        m_command = &end;
        warn(0, u"the last label has no ^XZ"_s);
        finishField();
        endLabel();
    }
    m_command = nullptr;
    return std::move(m_summary);
}

void ZplInterpreter::execute(const ZplCommand &command)
{
    const QByteArray name = command.name();
    const QList<QByteArray> fields = command.parameters.split(',');

    if (name == "~DG")
        return downloadGraphic(splitLeading(command.parameters, 4));
    if (name == "~DY")
        return downloadObject(splitLeading(command.parameters, 6));
    if (name == "^ID")
        return m_graphics.remove(command.parameters);
    if (name == "^XA")
        return startLabel();
    if (name == "^FS") {
        if (m_inLabel)
            finishField();
        return;
    }
    static const QList<QByteArray> Settings
        = {"^MM", "^MC", "~SD", "^PR", "^PQ", "^PH", "~PH", "~JS", "^FX"};
    if (Settings.contains(name))
        return;
    if (!m_inLabel) {
        warn(0, u"outside ^XA ... ^XZ, skipped"_s);
        return;
    }

    if (name == "^XZ") {
        finishField();
        endLabel();
    } else if (name == "^FO" || name == "^FT") {
        m_field.origin
            = QPoint(integer(fields, 0, 0, 0, MaxDots), integer(fields, 1, 0, 0, MaxDots));
        m_field.typeset = name == "^FT";
    } else if (name == "^A") {
        setFont(fields, true);
    } else if (name == "^CF") {
        setFont(fields, false);
    } else if (name == "^FD" || name == "^FV") {
        QByteArray data = command.parameters;
        if (data.size() > MaxFieldBytes) {
            warn(1, u"field data longer than %1 bytes, cut"_s.arg(MaxFieldBytes));
            data.truncate(MaxFieldBytes);
        }
        m_field.data = data;
    } else if (name == "^FH") {
        m_field.hexEscape = command.parameters.isEmpty() ? '_' : command.parameters.front();
    } else if (name == "^FR") {
        m_field.reverse = true;
    } else if (name == "^FB") {
        setBlock(fields);
    } else if (name == "^BY") {
        m_moduleWidth = integer(fields, 0, m_moduleWidth, 1, 10);
        bool isNumber = false;
        const double ratio = fields.value(1).trimmed().toDouble(&isNumber);
        if (isNumber)
            m_ratio = qBound(2.0, ratio, 3.0);
        m_barHeight = integer(fields, 2, m_barHeight, 1, MaxDots);
    } else if (name == "^BQ") {
        setQrCode(fields);
    } else if (name.size() == 3 && name.startsWith("^B")
        && std::any_of(std::begin(BarcodeLayouts), std::end(BarcodeLayouts),
            [&](const BarcodeLayout &layout) { return layout.type == name[2]; })) {
        setBarcode(fields);
    } else if (name == "^GB") {
        setBox(fields);
    } else if (name == "^XG") {
        m_field.kind = FieldKind::Recall;
        m_field.recall.command = command;
        m_field.recall.name = ZplGraphicStore::storedName(fields.value(0));
        m_field.recall.magnificationX = integer(fields, 1, 1, 1, 10);
        m_field.recall.magnificationY = integer(fields, 2, 1, 1, 10);
    } else if (name == "^CI") {
        const int characterSet = integer(fields, 0, 0, 0, 36);
        if (ZplCharset::isKnown(characterSet))
            m_characterSet = characterSet;
        else
            warn(1,
                u"character set %1 is not supported; kept %2"_s.arg(characterSet)
                    .arg(m_characterSet));
    } else if (name == "^LH") {
        m_home = QPoint(integer(fields, 0, 0, 0, MaxDots), integer(fields, 1, 0, 0, MaxDots));
    } else if (name == "^LL") {
        m_labelLength = integer(fields, 0, 0, 1, MaxDots);
    } else if (name == "^PW") {
        m_printWidth = integer(fields, 0, 0, 2, MaxDots);
    } else if (name == "^LR") {
        m_reverseLabel = letter(fields, 0, 'N', "YN") == 'Y';
    } else if (name == "^PO") {
        m_inverted = letter(fields, 0, 'N', "NI") == 'I';
    } else if (name == "^RF") {
        m_field.kind = FieldKind::Rfid;
    } else {
        warn(0, u"unknown command, skipped"_s);
    }
}

void ZplInterpreter::startLabel()
{
    if (m_inLabel) {
        warn(0, u"a label is already open"_s);
        return;
    }
    m_inLabel = true;
    m_field = Field();
    m_paintedArea = 0;
    m_summary.reverses.append(false);
    const int index = m_summary.labelCount;
    m_painter = m_sink && index < MaxDrawnLabels ? m_sink->beginLabel(index) : nullptr;
    if (m_painter) {
        m_labelTransform = m_painter->worldTransform();
        const bool smooth = m_geometry.quality == ZplQuality::Grayscale;
        m_painter->setRenderHint(QPainter::Antialiasing, smooth);
        m_painter->setRenderHint(QPainter::TextAntialiasing, smooth);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
}

void ZplInterpreter::endLabel()
{
    if (m_painter)
        m_sink->endLabel(m_summary.labelCount);
    m_painter = nullptr;
    m_inLabel = false;
    ++m_summary.labelCount;
}

void ZplInterpreter::finishField()
{
    if (m_field.reverse || m_reverseLabel) {
        if (m_field.kind != FieldKind::Rfid
            && (m_field.data || m_field.kind == FieldKind::Box
                || m_field.kind == FieldKind::Recall))
            m_summary.reverses.last() = true;
    }
    switch (m_field.kind) {
    case FieldKind::Text:
        if (m_field.data)
            drawText(fieldText());
        break;
    case FieldKind::Barcode:
        if (m_field.data)
            drawBarcode(fieldBytes());
        break;
    case FieldKind::QrCode:
        if (m_field.data)
            drawQrCode(fieldBytes());
        break;
    case FieldKind::Box:
        drawBox();
        break;
    case FieldKind::Recall:
        drawRecall();
        break;
    case FieldKind::Rfid:
        break;
    }
    // The origin stays, as in the printer, so a ^FS without a new ^FO draws in place.
    const QPoint origin = m_field.origin;
    const bool typeset = m_field.typeset;
    m_field = Field();
    m_field.origin = origin;
    m_field.typeset = typeset;
}

void ZplInterpreter::setFont(const QList<QByteArray> &fields, bool fieldFont)
{
    const QByteArray first = fields.value(0).trimmed();
    char name = first.isEmpty() ? m_defaultFont.name : upper(first[0]);
    if (!((name >= '0' && name <= '9') || (name >= 'A' && name <= 'Z'))) {
        warn(1,
            u"font %1 does not exist; used %2"_s.arg(QChar::fromLatin1(name))
                .arg(QChar::fromLatin1(m_defaultFont.name)));
        name = m_defaultFont.name;
    }
    if (fieldFont) {
        const char orientation = first.size() > 1 ? upper(first[1]) : 'N';
        if (QByteArrayView("NRIB").contains(orientation)) {
            m_field.orientation = orientation;
        } else {
            warn(1, u"orientation %1 does not exist; used N"_s.arg(QChar::fromLatin1(orientation)));
            m_field.orientation = 'N';
        }
    }
    const int defaultHeight
        = fieldFont ? m_defaultFont.height : ZplFont::withDefaultSize(name).height;
    const int height = integer(fields, 1, defaultHeight, 1, MaxDots);
    const int width = integer(fields, 2, ZplFont::scaledToHeight(name, height).width, 1, MaxDots);
    const ZplFont font = ZplFont::printedCell(name, height, width);
    if (fieldFont)
        m_field.font = font;
    else
        m_defaultFont = font;
}

void ZplInterpreter::setBarcode(const QList<QByteArray> &fields)
{
    const char type = m_command->code[1];
    const BarcodeLayout &layout = *std::find_if(std::begin(BarcodeLayouts),
        std::end(BarcodeLayouts), [&](const BarcodeLayout &each) { return each.type == type; });
    BarcodeField &barcode = m_field.barcode;
    m_field.kind = FieldKind::Barcode;
    barcode.type = type;
    barcode.orientation = letter(fields, 0, 'N', "NRIB");
    barcode.height = integer(fields, layout.height, m_barHeight, 1, MaxDots);
    barcode.humanReadable = letter(fields, layout.humanReadable, 'Y', "YN") == 'Y';
    barcode.humanReadableAbove = letter(fields, layout.above, 'N', "YN") == 'Y';
    switch (type) {
    case '2':
    case '3':
        barcode.checkDigits = letter(fields, layout.check, 'N', "YN") == 'Y' ? 1 : 0;
        break;
    case '1':
        // Y: one check digit (zint 1), N: two (zint 0).
        barcode.checkDigits = letter(fields, layout.check, 'N', "YN") == 'Y' ? 1 : 0;
        break;
    case 'M': {
        const char check = letter(fields, layout.check, 'B', "ABCD");
        barcode.checkDigits = check == 'A' ? 0 : check == 'B' ? 1 : check == 'C' ? 2 : 4;
        break;
    }
    case 'K':
        barcode.codabarStart = letter(fields, 5, 'A', "ABCD");
        barcode.codabarStop = letter(fields, 6, 'A', "ABCD");
        break;
    default:
        break;
    }
}

void ZplInterpreter::setQrCode(const QList<QByteArray> &fields)
{
    m_field.kind = FieldKind::QrCode;
    letter(fields, 0, 'N', "N");
    integer(fields, 1, 2, 1, 2);
    const int defaultMagnification = m_geometry.dotsPerMm <= 6 ? 1
        : m_geometry.dotsPerMm == 8                            ? 2
        : m_geometry.dotsPerMm == 12                           ? 3
                                                               : 6;
    m_field.barcode.qrMagnification = integer(fields, 2, defaultMagnification, 1, 10);
    const char level = letter(fields, 3, 'Q', "HQML");
    m_field.barcode.qrErrorLevel = level == 'L' ? 1 : level == 'M' ? 2 : level == 'Q' ? 3 : 4;
}

void ZplInterpreter::setBox(const QList<QByteArray> &fields)
{
    BoxField &box = m_field.box;
    m_field.kind = FieldKind::Box;
    box.thickness = integer(fields, 2, 1, 1, MaxDots);
    box.width = qMax(box.thickness, integer(fields, 0, box.thickness, 1, MaxDots));
    box.height = qMax(box.thickness, integer(fields, 1, box.thickness, 1, MaxDots));
    box.white = letter(fields, 3, 'B', "BW") == 'W';
    box.rounding = integer(fields, 4, 0, 0, 8);
}

void ZplInterpreter::setBlock(const QList<QByteArray> &fields)
{
    TextBlock block;
    block.width = integer(fields, 0, 0, 0, MaxDots);
    block.lines = integer(fields, 1, 1, 1, 9999);
    block.lineSpacing = integer(fields, 2, 0, -9999, 9999);
    block.justification = letter(fields, 3, 'L', "LCRJ");
    m_field.block = block;
}

void ZplInterpreter::downloadGraphic(const QList<QByteArray> &fields)
{
    const QByteArray name = ZplGraphicStore::storedName(fields.value(0));
    const int totalBytes = integer(fields, 1, 0, 0, int(ZplGraphicStore::BudgetBytes));
    const int bytesPerRow = integer(fields, 2, 0, 0, MaxDots / 8);
    if (totalBytes < 1 || bytesPerRow < 1) {
        warn(0, u"the graphic has no size, not stored"_s);
        return;
    }
    const qsizetype allowance = graphicDecodingAllowance(totalBytes);
    if (allowance == 0)
        return;
    const QByteArray data = fields.value(3).trimmed();
    QByteArray rows;
    if (data.startsWith(":B64:") || data.startsWith(":Z64:")) {
        const QByteArray encoded = data.sliced(5).split(':').value(0);
        const auto decoded
            = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        bool failed = !decoded;
        rows = failed ? QByteArray() : *decoded;
        if (!failed && data.startsWith(":Z64:"))
            rows = inflateBounded(rows, allowance, failed);
        if (failed) {
            warn(4, u"the graphic data cannot be decoded, not stored"_s);
            return;
        }
    } else {
        rows = decodeGraphicHex(data, bytesPerRow, allowance);
    }
    m_decodedGraphicBytes += rows.size();
    const int rowCount = int((qint64(totalBytes) + bytesPerRow - 1) / bytesPerRow);
    const QString refused = m_graphics.storeRaster(name, rows, bytesPerRow, rowCount);
    if (!refused.isEmpty())
        warn(0, refused + u", not stored"_s);
}

void ZplInterpreter::downloadObject(const QList<QByteArray> &fields)
{
    const char format = letter(fields, 1, 'A', "ABCP");
    const char extension = letter(fields, 2, 'G', "BEGPTX");
    const QByteArray extensionName = extension == 'P' ? "PNG"
        : extension == 'G'                            ? "GRF"
        : extension == 'B'                            ? "BMP"
        : extension == 'X'                            ? "PCX"
                                                      : "DAT";
    const QByteArray name = ZplGraphicStore::storedName(fields.value(0), extensionName);
    const int totalBytes = integer(fields, 3, 0, 0, int(ZplGraphicStore::BudgetBytes));
    const QByteArray data = fields.value(5);
    const qsizetype allowance = graphicDecodingAllowance(qMax<qsizetype>(data.size(), totalBytes));
    if (allowance == 0)
        return;
    QByteArray bytes;
    if (data.startsWith(":B64:") || data.startsWith(":Z64:")) {
        const auto decoded = QByteArray::fromBase64Encoding(
            data.sliced(5).split(':').value(0), QByteArray::AbortOnBase64DecodingErrors);
        bool failed = !decoded;
        bytes = failed ? QByteArray() : *decoded;
        if (!failed && data.startsWith(":Z64:"))
            bytes = inflateBounded(bytes, allowance, failed);
        if (failed) {
            warn(6, u"the object data cannot be decoded, not stored"_s);
            return;
        }
    } else if (format == 'A' || format == 'P') {
        bytes = QByteArray::fromHex(data.trimmed());
    } else {
        bytes = data;
    }
    m_decodedGraphicBytes += bytes.size();

    QString refused;
    if (extension == 'P' || bytes.startsWith("\x89PNG")) {
        refused = m_graphics.storePng(name, bytes);
    } else if (extension == 'G') {
        const int bytesPerRow = integer(fields, 4, 0, 0, MaxDots / 8);
        refused = bytesPerRow < 1 || totalBytes < 1
            ? u"the graphic has no size"_s
            : m_graphics.storeRaster(
                name, bytes, bytesPerRow, (totalBytes + bytesPerRow - 1) / bytesPerRow);
    } else {
        refused = u"only PNG and GRF objects can be drawn"_s;
    }
    if (!refused.isEmpty())
        warn(0, refused + u", not stored"_s);
}

qsizetype ZplInterpreter::graphicDecodingAllowance(qsizetype wanted)
{
    const qsizetype left = MaxDecodedGraphicBytes - m_decodedGraphicBytes;
    if (left <= 0) {
        warn(0,
            u"the graphics of this job exceed %1 MB, not stored"_s.arg(
                MaxDecodedGraphicBytes / (1024 * 1024)));
        return 0;
    }
    return qMin(wanted, left);
}

QByteArray ZplInterpreter::fieldBytes() const
{
    const QByteArray &data = *m_field.data;
    if (!m_field.hexEscape)
        return data;
    const char escape = *m_field.hexEscape;
    QByteArray bytes;
    bytes.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == escape && i + 2 < data.size() && isHexDigit(data[i + 1])
            && isHexDigit(data[i + 2])) {
            bytes += char(hexValue(data[i + 1]) << 4 | hexValue(data[i + 2]));
            i += 2;
        } else {
            bytes += data[i];
        }
    }
    return bytes;
}

QString ZplInterpreter::fieldText() const
{
    return ZplCharset::decode(fieldBytes(), m_characterSet);
}

QTransform ZplInterpreter::fieldTransform(QSizeF size, double baselineY, char orientation) const
{
    const QTransform rotation = QTransform().rotate(orientationAngle(orientation));
    const QPointF origin = QPointF(m_home + m_field.origin);
    if (m_field.typeset)
        return QTransform::fromTranslate(0, -baselineY) * rotation
            * QTransform::fromTranslate(origin.x(), origin.y());
    // ^FO names the top left corner of the field as it lies on the label, turned or not.
    const QRectF turned = rotation.mapRect(QRectF(QPointF(), size));
    return rotation
        * QTransform::fromTranslate(origin.x() - turned.left(), origin.y() - turned.top());
}

bool ZplInterpreter::beginFieldPainting(const QTransform &transform, QSizeF size)
{
    const QSize clip(
        m_printWidth > 0 ? qMin(m_printWidth, m_labelDots.width()) : m_labelDots.width(),
        m_labelLength > 0 ? qMin(m_labelLength, m_labelDots.height()) : m_labelDots.height());
    const QRectF visible = transform.mapRect(QRectF(QPointF(), size)) & QRectF(QPointF(), clip);
    if (visible.isEmpty())
        return false;
    const double budget = PaintedAreaPerLabel * m_labelDots.width() * m_labelDots.height();
    if (m_paintedArea > budget)
        return false;
    m_paintedArea += visible.width() * visible.height();
    if (m_paintedArea > budget) {
        warn(0,
            u"the label paints more than %1 times its area; the rest is not drawn"_s.arg(
                PaintedAreaPerLabel));
        return false;
    }
    if (!m_painter)
        return false;
    const QTransform inversion = m_inverted
        ? QTransform(-1, 0, 0, -1, m_labelDots.width(), m_labelDots.height())
        : QTransform();
    m_painter->save();
    m_painter->setWorldTransform(inversion * m_labelTransform);
    m_painter->setClipRect(QRect(QPoint(), clip));
    m_painter->setWorldTransform(transform * inversion * m_labelTransform);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(inkColour());
    if (m_field.reverse || m_reverseLabel)
        m_painter->setCompositionMode(QPainter::CompositionMode_Difference);
    return true;
}

void ZplInterpreter::endFieldPainting()
{
    m_painter->restore();
}

QColor ZplInterpreter::inkColour() const
{
    // Drawn with the difference mode, white inverts what lies beneath.
    return m_field.reverse || m_reverseLabel ? QColor(Qt::white) : QColor(Qt::black);
}

void ZplInterpreter::drawText(const QString &text)
{
    const ZplFont font = m_field.font.value_or(m_defaultFont);
    const ZplTextPainter painter(font);
    QStringList lines;
    double width = 0;
    if (m_field.block) {
        const TextBlock &block = *m_field.block;
        width = block.width > 0 ? block.width
                                : qMax(1, m_labelDots.width() - m_home.x() - m_field.origin.x());
        for (const QString &paragraph : text.split(u"\\&"_s)) {
            QString line;
            for (const QString &word : paragraph.split(u' ')) {
                const QString candidate = line.isEmpty() ? word : line + u' ' + word;
                if (!line.isEmpty() && painter.width(candidate) > width) {
                    lines.append(line);
                    line = word;
                } else {
                    line = candidate;
                }
            }
            lines.append(line);
        }
        if (lines.size() > block.lines)
            lines.resize(block.lines);
    } else {
        lines.append(text);
        width = painter.width(text);
    }
    const int spacing = m_field.block ? m_field.block->lineSpacing : 0;
    const double height = double(lines.size()) * font.height + double(lines.size() - 1) * spacing;
    const QSizeF size(qMax(1.0, width), qMax(1.0, height));
    if (!beginFieldPainting(fieldTransform(size, painter.baseline(), m_field.orientation), size))
        return;
    m_painter->setPen(inkColour());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        double x = 0;
        if (m_field.block && m_field.block->justification != 'L'
            && m_field.block->justification != 'J') {
            const double free = width - painter.width(lines[i]);
            x = m_field.block->justification == 'C' ? free / 2 : free;
        }
        m_painter->save();
        m_painter->translate(0, double(i) * (font.height + spacing));
        painter.draw(*m_painter, x, lines[i]);
        m_painter->restore();
    }
    endFieldPainting();
}

void ZplInterpreter::drawBarcode(const QByteArray &data)
{
    const BarcodeField &barcode = m_field.barcode;
    ZplSymbology symbology = ZplSymbology::Code128;
    QByteArray encoded = data;
    switch (barcode.type) {
    case 'C':
        // A leading subset invocation (>9, >: or >;) chooses what zint chooses by itself.
        if (encoded.size() > 2 && encoded[0] == '>' && QByteArrayView("9:;").contains(encoded[1]))
            encoded.remove(0, 2);
        break;
    case 'E':
        symbology = ZplSymbology::Ean13;
        encoded = digitsPadded(data, 12);
        break;
    case '8':
        symbology = ZplSymbology::Ean8;
        encoded = digitsPadded(data, 7);
        break;
    case 'U':
        symbology = ZplSymbology::UpcA;
        encoded = digitsPadded(data, 11);
        break;
    case '2':
        symbology = ZplSymbology::Interleaved2of5;
        break;
    case 'J':
        symbology = ZplSymbology::Standard2of5;
        break;
    case '3':
        symbology = ZplSymbology::Code39;
        break;
    case 'A':
        symbology = ZplSymbology::Code93;
        break;
    case 'K':
        symbology = ZplSymbology::Codabar;
        encoded = barcode.codabarStart + data + barcode.codabarStop;
        break;
    case 'M':
        symbology = ZplSymbology::Msi;
        break;
    case '1':
        symbology = ZplSymbology::Code11;
        break;
    }

    ZplSymbol symbol;
    try {
        symbol = ZplBarcode::encode(symbology, encoded, {barcode.checkDigits, 0});
    } catch (const Erro &error) {
        warn(0, u"the bar code cannot be drawn: %1"_s.arg(error.mensagem()));
        return;
    }

    struct Bar
    {
        double x;
        double width;
    };
    QList<Bar> bars;
    const double narrow = m_moduleWidth;
    const double wide = std::round(m_moduleWidth * m_ratio);
    double x = 0;
    for (int column = 0; column < symbol.columns;) {
        int run = 1;
        while (column + run < symbol.columns
            && symbol.isDark(column + run, 0) == symbol.isDark(column, 0))
            ++run;
        const double runWidth = usesRatio(barcode.type) ? (run > 1 ? wide : narrow) : run * narrow;
        if (symbol.isDark(column, 0))
            bars.append({x, runWidth});
        x += runWidth;
        column += run;
    }
    const double barsWidth = x;

    const ZplFont textFont {'A', qMax(9, 9 * m_moduleWidth), qMax(5, 6 * m_moduleWidth)};
    const ZplTextPainter textPainter(textFont);
    const bool withText = barcode.humanReadable && !symbol.humanReadable.isEmpty();
    const double gap = withText ? m_moduleWidth : 0;
    const double textHeight = withText ? textFont.height : 0;
    const double barsTop = barcode.humanReadableAbove ? textHeight + gap : 0;
    const QSizeF size(barsWidth, barcode.height + gap + textHeight);
    if (!beginFieldPainting(
            fieldTransform(size, barsTop + barcode.height, barcode.orientation), size))
        return;
    for (const Bar &bar : bars)
        m_painter->drawRect(QRectF(bar.x, barsTop, bar.width, barcode.height));
    if (withText) {
        m_painter->setPen(inkColour());
        m_painter->translate(0, barcode.humanReadableAbove ? 0 : barcode.height + gap);
        const double textX = (barsWidth - textPainter.width(symbol.humanReadable)) / 2;
        textPainter.draw(*m_painter, textX, symbol.humanReadable);
    }
    endFieldPainting();
}

void ZplInterpreter::drawQrCode(const QByteArray &data)
{
    // The field data start with the error correction level and the input mode: "QA,text".
    int level = m_field.barcode.qrErrorLevel;
    QByteArray payload = data;
    if (data.size() >= 3 && data[2] == ',') {
        const qsizetype levelIndex = QByteArrayView("LMQH").indexOf(upper(data[0]));
        if (levelIndex >= 0)
            level = int(levelIndex) + 1;
        payload = data.sliced(3);
        if (upper(data[1]) == 'M' && !payload.isEmpty()) {
            // Manual input: a character mode letter, and for bytes a four-digit count.
            payload = upper(payload[0]) == 'B' ? payload.mid(5) : payload.mid(1);
        }
    }
    ZplSymbol symbol;
    try {
        symbol = ZplBarcode::encode(ZplSymbology::QrCode, payload, {0, level});
    } catch (const Erro &error) {
        warn(0, u"the QR code cannot be drawn: %1"_s.arg(error.mensagem()));
        return;
    }
    const int module = m_field.barcode.qrMagnification;
    const QSizeF size(double(symbol.columns) * module, double(symbol.rows) * module);
    if (!beginFieldPainting(fieldTransform(size, size.height(), 'N'), size))
        return;
    for (int row = 0; row < symbol.rows; ++row) {
        for (int column = 0; column < symbol.columns;) {
            int run = 1;
            while (column + run < symbol.columns
                && symbol.isDark(column + run, row) == symbol.isDark(column, row))
                ++run;
            if (symbol.isDark(column, row))
                m_painter->drawRect(QRectF(
                    double(column) * module, double(row) * module, double(run) * module, module));
            column += run;
        }
    }
    endFieldPainting();
}

void ZplInterpreter::drawBox()
{
    const BoxField &box = m_field.box;
    const QSizeF size(box.width, box.height);
    if (!beginFieldPainting(fieldTransform(size, box.height, 'N'), size))
        return;
    if (box.white && !m_field.reverse && !m_reverseLabel)
        m_painter->setBrush(Qt::white);
    // Rounding 0-8 runs from square corners to half the shorter side.
    const double radius = box.rounding * qMin(box.width, box.height) / 16.0;
    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    outline.addRoundedRect(QRectF(QPointF(), size), radius, radius);
    const double innerWidth = box.width - 2.0 * box.thickness;
    const double innerHeight = box.height - 2.0 * box.thickness;
    if (innerWidth > 0 && innerHeight > 0) {
        const double innerRadius = qMax(0.0, radius - box.thickness);
        outline.addRoundedRect(QRectF(box.thickness, box.thickness, innerWidth, innerHeight),
            innerRadius, innerRadius);
    }
    m_painter->drawPath(outline);
    endFieldPainting();
}

void ZplInterpreter::drawRecall()
{
    const QImage *graphic = m_graphics.find(m_field.recall.name);
    if (!graphic) {
        const ZplCommand *finishing = m_command;
        m_command = &m_field.recall.command;
        warn(1, u"graphic %1 is not stored"_s.arg(QString::fromLatin1(m_field.recall.name)));
        m_command = finishing;
        return;
    }
    const QSizeF size(double(graphic->width()) * m_field.recall.magnificationX,
        double(graphic->height()) * m_field.recall.magnificationY);
    if (!beginFieldPainting(fieldTransform(size, size.height(), 'N'), size))
        return;
    if (m_field.reverse || m_reverseLabel) {
        QImage inverting = *graphic;
        inverting.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 255)});
        m_painter->drawImage(QRectF(QPointF(), size), inverting);
    } else {
        m_painter->drawImage(QRectF(QPointF(), size), *graphic);
    }
    endFieldPainting();
}

int ZplInterpreter::integer(
    const QList<QByteArray> &fields, int index, int fallback, int minimum, int maximum)
{
    const QByteArray text = fields.value(index).trimmed();
    if (text.isEmpty())
        return fallback;
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value)) {
        warn(index + 1,
            u"%1 is not a number; used %2"_s.arg(QString::fromLatin1(text)).arg(fallback));
        return fallback;
    }
    if (value < minimum || value > maximum) {
        const int used = value < minimum ? minimum : maximum;
        warn(index + 1,
            u"%1 is outside %2 to %3; used %4"_s.arg(QString::fromLatin1(text))
                .arg(minimum)
                .arg(maximum)
                .arg(used));
        return used;
    }
    return int(value);
}

char ZplInterpreter::letter(
    const QList<QByteArray> &fields, int index, char fallback, QByteArrayView allowed)
{
    const QByteArray text = fields.value(index).trimmed();
    if (text.isEmpty())
        return fallback;
    const char value = upper(text[0]);
    if (text.size() == 1 && allowed.contains(value))
        return value;
    warn(index + 1,
        u"%1 is not one of %2; used %3"_s.arg(QString::fromLatin1(text))
            .arg(QString::fromLatin1(allowed))
            .arg(QChar::fromLatin1(fallback)));
    return fallback;
}

void ZplInterpreter::warn(int parameter, const QString &message)
{
    if (m_summary.warnings.size() >= MaxWarnings || !m_command)
        return;
    m_summary.warnings.append(
        {m_command->offset, m_command->size, m_command->name(), parameter, message});
}
