#include "ZplTextPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int OutlinePixelSize = 100;

struct OutlineFont
{
    QFont font;
    double ascent = 0;
    double cellHeight = 0; // ascent + descent
    double advance = 0; // of "M"; meaningful for the monospaced font
};

OutlineFont makeOutlineFont(const QString &family, bool bold, QFont::StyleHint hint)
{
    OutlineFont outline;
    outline.font = QFont(family);
    outline.font.setStyleHint(hint);
    outline.font.setPixelSize(OutlinePixelSize);
    outline.font.setBold(bold);
    outline.font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(outline.font);
    outline.ascent = metrics.ascent();
    outline.cellHeight = metrics.ascent() + metrics.descent();
    outline.advance = metrics.horizontalAdvance(u'M');
    return outline;
}

const OutlineFont &proportionalFont()
{
    static const OutlineFont font = makeOutlineFont(u"DejaVu Sans"_s, true, QFont::SansSerif);
    return font;
}

const OutlineFont &monospacedFont()
{
    static const OutlineFont font
        = makeOutlineFont(u"DejaVu Sans Mono"_s, false, QFont::TypeWriter);
    return font;
}

const OutlineFont &outlineFor(char name)
{
    return name == '0' ? proportionalFont() : monospacedFont();
}

} // namespace

ZplFont ZplFont::withDefaultSize(char name)
{
    // Cells of the printer's bitmap fonts at 203 dpi.
    switch (name) {
    case 'A':
        return {name, 9, 5};
    case 'B':
        return {name, 11, 7};
    case 'C':
    case 'D':
        return {name, 18, 10};
    case 'E':
        return {name, 28, 15};
    case 'F':
        return {name, 26, 13};
    case 'G':
        return {name, 60, 40};
    case 'H':
        return {name, 21, 13};
    case 'P':
        return {name, 20, 18};
    case 'Q':
        return {name, 28, 24};
    case 'R':
        return {name, 35, 31};
    case 'S':
        return {name, 40, 35};
    case 'T':
        return {name, 51, 42};
    case 'U':
        return {name, 61, 51};
    case 'V':
        return {name, 80, 71};
    default:
        return {name, 15, 12};
    }
}

ZplFont ZplFont::printedCell(char name, int height, int width)
{
    if (!QByteArrayView("ABCDEFGHPQRSTUV").contains(name))
        return {name, height, width};
    const ZplFont base = withDefaultSize(name);
    const auto multiple = [](int asked, int cell) {
        return std::clamp(int(double(asked) / cell + 0.5), 1, 10) * cell;
    };
    return {name, multiple(height, base.height), multiple(width, base.width)};
}

ZplFont ZplFont::scaledToHeight(char name, int height)
{
    if (name == '0')
        return {name, height, height};
    const ZplFont base = withDefaultSize(name);
    return {name, height, qMax(1, int(double(height) * base.width / base.height + 0.5))};
}

ZplTextPainter::ZplTextPainter(ZplFont font)
    : m_font(font)
{
    const OutlineFont &outline = outlineFor(font.name);
    m_scale = font.height / outline.cellHeight;
    m_horizontalScale = font.name == '0' ? double(font.width) / font.height
                                         : font.width / (outline.advance * m_scale);
}

double ZplTextPainter::baseline() const
{
    return outlineFor(m_font.name).ascent * m_scale;
}

double ZplTextPainter::width(const QString &text) const
{
    const QFontMetricsF metrics(outlineFor(m_font.name).font);
    return metrics.horizontalAdvance(text) * m_scale * m_horizontalScale;
}

void ZplTextPainter::draw(QPainter &painter, double x, const QString &text) const
{
    const OutlineFont &outline = outlineFor(m_font.name);
    painter.save();
    painter.translate(x, 0);
    painter.scale(m_scale * m_horizontalScale, m_scale);
    painter.setFont(outline.font);
    painter.drawText(QPointF(0, outline.ascent), text);
    painter.restore();
}
