#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the ANSI code page of the Windows stations whose files we read.
namespace Cp1252 {

QString decode(QByteArrayView bytes);
// Characters outside the code page become '?', as the Windows conversion does.
QByteArray encode(QStringView text);

} // namespace Cp1252
