#pragma once

#include "ZplDocument.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

// The label the station's preview asks for: 4.2 × 0.7 inches at 8 dpmm (853 × 142 dots).
ZplLabelGeometry previewGeometry();
QImage renderLabel(
    const QByteArray &zpl, const ZplLabelGeometry &geometry = previewGeometry(), int index = 0);

// What zbarimg reads in the picture, one "TYPE:data" per symbol, sorted.
QStringList decodeSymbols(const QImage &picture);

// The smallest rectangle holding every dark pixel inside the area (null when none).
QRect inkBounds(const QImage &picture, const QRect &area);
QRect inkBounds(const QImage &picture);
bool isDark(const QImage &picture, int x, int y);

// Readable failure messages.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const ZplWarning &warning, std::ostream *out);
