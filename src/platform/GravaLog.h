#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Appends one line to the dated log file `aFile` in the logs folder. Errors while
// writing are swallowed: a log must never stop the work it describes.
void GravaLog(const QString &aFile, const QStringList &aArgs);

// "01-03-2024 SincProdEtiquetas.txt" for 1 March 2024.
QString gravaLogNomeArquivo(const QString &aFile, const QDate &date);
// "[01/03/2024 08:05:09]  - first - second"
QString gravaLogLinha(const QDateTime &moment, const QStringList &aArgs);
