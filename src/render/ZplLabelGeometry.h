#pragma once

#include <QSize>
#include <QString>

enum class ZplQuality
{
    Grayscale,
    Bitonal,
};

// What a render request fixes besides the ZPL text: printer resolution, label
// size in inches, the clockwise turn of the output and its colour depth.
struct ZplLabelGeometry
{
    int dotsPerMm = 8;
    double widthInches = 4;
    double heightInches = 6;
    int rotation = 0;
    ZplQuality quality = ZplQuality::Grayscale;

    static constexpr double MaxInches = 15;

    // Throws Erro naming the first value out of range.
    void check() const;
    // The printer's own dots per inch (a "8 dpmm" printer has 203 dpi).
    int dotsPerInch() const;
    // The label in dots, before the rotation of the output.
    QSize labelDots() const;
    // The picture in pixels, after the rotation of the output.
    QSize outputPixels() const;
};
