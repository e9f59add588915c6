#include "GravaLog.h"

#include "Paths.h"

#include <QFile>

using namespace Qt::StringLiterals;

QString gravaLogNomeArquivo(const QString &aFile, const QDate &date)
{
    return date.toString(u"dd-MM-yyyy"_s) + u' ' + aFile + u".txt"_s;
}

QString gravaLogLinha(const QDateTime &moment, const QStringList &aArgs)
{
    QString line = u'[' + moment.toString(u"dd/MM/yyyy HH:mm:ss"_s) + u"] "_s;
    for (const QString &argument : aArgs)
        line += u" - "_s + argument;
    return line;
}

void GravaLog(const QString &aFile, const QStringList &aArgs)
{
    try {
        const QDateTime now = QDateTime::currentDateTime();
        QFile file(Paths::join(Paths::logsFolder(), gravaLogNomeArquivo(aFile, now.date())));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
        file.write((gravaLogLinha(now, aArgs) + u'\n').toUtf8());
    } catch (...) { }
}
