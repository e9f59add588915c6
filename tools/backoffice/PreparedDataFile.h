#pragma once

#include <QByteArray>
#include <QString>

// The prepared data file of the company ("emp") and client ("down") requests: a
// zip archive NAME.zip holding NAME.nx1, lines of Base64 text whose last line is
// the payload. The earlier line names the file, as the back office's exports do.
namespace PreparedDataFile {

// Throws Erro when the archive cannot be built.
QByteArray zipArchive(const QString &name, const QByteArray &payload);

} // namespace PreparedDataFile
