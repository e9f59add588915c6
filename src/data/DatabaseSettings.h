#pragma once

#include <QString>

// Where and how the station reaches its database. The deployment decides:
// environment ZADOZUVOD_DATABASE / ZADOZUVOD_DB_PASSWORD first, then the file
// banco.ini in the data folder ([Banco] Banco=, Senha=). Without a setting the
// database is the embedded file LOCALDB.FDB in the data folder. A value of the
// form host:path (or host/port:path) reaches a Firebird server instead.
struct DatabaseSettings
{
    QString database;
    QString user = QStringLiteral("sysdba");
    QString password; // never logged, never shown
    QString characterSet = QStringLiteral("WIN1254");

    static DatabaseSettings fromDeployment();
    static DatabaseSettings embedded(const QString &file);

    // True for host:path; false for a file path (a drive letter is not a host).
    bool isServer() const;
};
