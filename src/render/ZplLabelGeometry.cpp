#include "ZplLabelGeometry.h"

#include "Erro.h"

#include <cmath>

using namespace Qt::StringLiterals;

void ZplLabelGeometry::check() const
{
    if (dotsPerMm != 6 && dotsPerMm != 8 && dotsPerMm != 12 && dotsPerMm != 24)
        throw Erro(u"the resolution must be 6, 8, 12 or 24 dpmm"_s);
    const auto inRange = [](double inches) {
        return inches > 0 && inches <= MaxInches;
    };
    if (!inRange(widthInches) || !inRange(heightInches))
        throw Erro(u"the label width and height must be above 0 and at most 15 inches"_s);
    const QSize dots = labelDots();
    if (dots.width() < 1 || dots.height() < 1)
        throw Erro(u"the label is smaller than one dot"_s);
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        throw Erro(u"X-Rotation must be 0, 90, 180 or 270"_s);
}

int ZplLabelGeometry::dotsPerInch() const
{
    switch (dotsPerMm) {
    case 6:
        return 152;
    case 8:
        return 203;
    case 12:
        return 300;
    default:
        return 600;
    }
}

QSize ZplLabelGeometry::labelDots() const
{
    return QSize(int(std::lround(widthInches * dotsPerInch())),
        int(std::lround(heightInches * dotsPerInch())));
}

QSize ZplLabelGeometry::outputPixels() const
{
    const QSize dots = labelDots();
    return rotation == 90 || rotation == 270 ? dots.transposed() : dots;
}
