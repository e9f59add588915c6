#include "Paths.h"

#include <QDir>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace {

QString ensured(const QString &folder)
{
    QDir().mkpath(folder);
    return folder;
}

} // namespace

QString Paths::rootFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("RAVELTO_ROOT");
    if (!fromEnvironment.isEmpty())
        return ensured(QDir::cleanPath(fromEnvironment));
#ifdef Q_OS_WIN
    return ensured(u"C:/RaveltoSistemas"_s);
#else
    return ensured(QDir::homePath() + u"/RaveltoSistemas"_s);
#endif
}

QString Paths::dataFolder()
{
    return ensured(join(rootFolder(), u"Zadozuvod"_s));
}

QString Paths::logsFolder()
{
    return ensured(join(rootFolder(), u"Logs"_s));
}

QString Paths::programFolder()
{
    return dataFolder();
}

QString Paths::configIni()
{
    return join(dataFolder(), u"config.ini"_s);
}

QString Paths::printerLogFile()
{
    return join(rootFolder(), u"Log.txt"_s);
}

QString Paths::localDatabase()
{
    return join(dataFolder(), u"LOCALDB.FDB"_s);
}

QString Paths::join(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}
