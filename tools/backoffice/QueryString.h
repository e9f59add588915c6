#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// The query of a request target, kept in the order it was sent. Keys may repeat
// (the promotions request carries TABELA twice); values are decoded as PHP does
// ('+' is a blank, %XX a byte, bytes read as UTF-8).
class QueryString final
{
public:
    explicit QueryString(const QByteArray &target);

    bool contains(const QString &key) const;
    QString first(const QString &key) const;
    QString last(const QString &key) const;

    // The target with the value of every password key ("SENHA", "senha") replaced
    // by "***"; everything else byte for byte as received.
    static QByteArray maskPasswords(const QByteArray &target);

private:
    QList<std::pair<QString, QString>> m_items;
};
