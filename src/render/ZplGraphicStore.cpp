#include "ZplGraphicStore.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

const QList<QRgb> InkColours = {qRgba(255, 255, 255, 0), qRgba(0, 0, 0, 255)};

QImage blankGraphic(int width, int height)
{
    QImage graphic(width, height, QImage::Format_Mono);
    if (graphic.isNull())
        return graphic;
    graphic.setColorTable(InkColours);
    graphic.fill(0);
    return graphic;
}

} // namespace

QByteArray ZplGraphicStore::storedName(QByteArrayView name, QByteArrayView defaultExtension)
{
    QByteArray stored = name.trimmed().toByteArray().toUpper();
    const qsizetype colon = stored.indexOf(':');
    if (colon >= 0)
        stored = stored.sliced(colon + 1);
    if (!stored.contains('.'))
        stored += '.' + defaultExtension.toByteArray();
    return stored;
}

QString ZplGraphicStore::storeRaster(
    const QByteArray &name, QByteArrayView rows, int bytesPerRow, int rowCount)
{
    m_graphics.erase(name);
    if (bytesPerRow < 1 || rowCount < 1)
        return u"the graphic has no rows or no bytes per row"_s;
    if (qint64(bytesPerRow) * rowCount > BudgetBytes - usedBytes())
        return u"the graphic does not fit in the %1 MB of graphic memory"_s.arg(
            BudgetBytes / (1024 * 1024));
    QImage graphic = blankGraphic(bytesPerRow * 8, rowCount);
    if (graphic.isNull())
        return u"the graphic cannot be held in memory"_s;
    for (int row = 0; row < rowCount; ++row) {
        const qsizetype start = qsizetype(row) * bytesPerRow;
        if (start >= rows.size())
            break;
        const qsizetype length = qMin<qsizetype>(bytesPerRow, rows.size() - start);
        std::memcpy(graphic.scanLine(row), rows.data() + start, size_t(length));
    }
    return store(name, std::move(graphic));
}

QString ZplGraphicStore::storePng(const QByteArray &name, const QByteArray &png)
{
    m_graphics.erase(name);
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return u"the PNG picture cannot be read"_s;
    if (qint64(size.width()) * size.height() > MaxPngPixels)
        return u"the PNG picture has more than %1 pixels"_s.arg(MaxPngPixels);
    const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return u"the PNG picture cannot be read: %1"_s.arg(reader.errorString());
    QImage graphic = blankGraphic(picture.width(), picture.height());
    if (graphic.isNull())
        return u"the graphic cannot be held in memory"_s;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) >= 128 && qGray(line[x]) < 128)
                graphic.setPixel(x, y, 1);
        }
    }
    return store(name, std::move(graphic));
}

QString ZplGraphicStore::store(const QByteArray &name, QImage graphic)
{
    if (graphic.sizeInBytes() > BudgetBytes - usedBytes())
        return u"the graphic does not fit in the %1 MB of graphic memory"_s.arg(
            BudgetBytes / (1024 * 1024));
    m_graphics.emplace(name, std::move(graphic));
    return QString();
}

void ZplGraphicStore::remove(QByteArrayView pattern)
{
    const QByteArray name = storedName(pattern, "*");
    const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(
        QString::fromLatin1(name), QRegularExpression::UnanchoredWildcardConversion));
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(matcher.pattern()));
    std::erase_if(m_graphics, [&](const auto &entry) {
        return anchored.match(QString::fromLatin1(entry.first)).hasMatch();
    });
}

const QImage *ZplGraphicStore::find(const QByteArray &name) const
{
    const auto found = m_graphics.find(name);
    return found == m_graphics.end() ? nullptr : &found->second;
}

qsizetype ZplGraphicStore::usedBytes() const
{
    qsizetype used = 0;
    for (const auto &entry : m_graphics)
        used += entry.second.sizeInBytes();
    return used;
}
