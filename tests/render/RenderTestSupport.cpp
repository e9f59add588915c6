#include "RenderTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

ZplLabelGeometry previewGeometry()
{
    ZplLabelGeometry geometry;
    geometry.dotsPerMm = 8;
    geometry.widthInches = 4.2;
    geometry.heightInches = 0.7;
    return geometry;
}

QImage renderLabel(const QByteArray &zpl, const ZplLabelGeometry &geometry, int index)
{
    return ZplDocument(zpl, geometry).image(index);
}

QStringList decodeSymbols(const QImage &picture)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"label.png"_s);
    if (!picture.save(file))
        return {u"cannot save the picture"_s};
    QProcess zbar;
    zbar.start(u"zbarimg"_s, {u"--quiet"_s, file});
    zbar.waitForFinished();
    QStringList symbols
        = QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    symbols.sort();
    return symbols;
}

bool isDark(const QImage &picture, int x, int y)
{
    return qGray(picture.pixel(x, y)) < 128;
}

QRect inkBounds(const QImage &picture, const QRect &area)
{
    QRect bounds;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isDark(picture, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect inkBounds(const QImage &picture)
{
    return inkBounds(picture, picture.rect());
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const ZplWarning &warning, std::ostream *out)
{
    *out << '{' << warning.byteIndex << ", " << warning.byteSize << ", "
         << warning.command.toStdString() << ", " << warning.parameter << ", "
         << warning.message.toStdString() << '}';
}
