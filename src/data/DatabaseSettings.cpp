#include "DatabaseSettings.h"

#include "IniFile.h"
#include "Paths.h"

#include <QDir>

using namespace Qt::StringLiterals;

DatabaseSettings DatabaseSettings::fromDeployment()
{
    const IniFile deployment(Paths::join(Paths::dataFolder(), u"banco.ini"_s));
    DatabaseSettings settings;
    settings.database = qEnvironmentVariable("ZADOZUVOD_DATABASE").trimmed();
    if (settings.database.isEmpty())
        settings.database = deployment.readString(u"Banco"_s, u"Banco"_s, QString());
    if (settings.database.isEmpty())
        settings.database = Paths::localDatabase();
    settings.password = qEnvironmentVariable("ZADOZUVOD_DB_PASSWORD");
    if (settings.password.isEmpty())
        settings.password = deployment.readString(u"Banco"_s, u"Senha"_s, QString());
    return settings;
}

DatabaseSettings DatabaseSettings::embedded(const QString &file)
{
    DatabaseSettings settings;
    settings.database = file;
    return settings;
}

bool DatabaseSettings::isServer() const
{
    const qsizetype colon = database.indexOf(u':');
    if (colon <= 1) // no colon, or "C:\..."
        return false;
    return !QDir::isAbsolutePath(database.left(colon));
}
