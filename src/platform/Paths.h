#pragma once

#include <QString>

// The folders of a station: root (RAVELTO_ROOT, else C:\RaveltoSistemas on
// Windows, else ~/RaveltoSistemas), the data folder root/Zadozuvod and the logs
// folder root/Logs. Every folder is created when first asked for.
namespace Paths {

QString rootFolder();
QString dataFolder();
QString logsFolder();
// The program's own folder (Tmp, Temporario, Config.ini [Versao]); on Linux the
// data folder, as in a normal Windows installation.
QString programFolder();

QString configIni(); // data folder/config.ini
QString printerLogFile(); // root/Log.txt
QString localDatabase(); // data folder/LOCALDB.FDB

// Joins a folder and a relative name with '/'.
QString join(const QString &folder, const QString &name);

} // namespace Paths
