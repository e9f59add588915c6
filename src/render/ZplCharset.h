#pragma once

#include <QByteArrayView>
#include <QString>

// The character sets chosen with ^CI that the station's writers use.
namespace ZplCharset {

// ^CI values this renderer knows: 0-13 (Zebra code page 850 above 127), 27 (1252), 28 (UTF-8).
bool isKnown(int characterSet);
QString decode(QByteArrayView bytes, int characterSet);

} // namespace ZplCharset
