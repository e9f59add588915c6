#include "QueryString.h"

namespace {

QString decodeComponent(QByteArray raw)
{
    raw.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
}

bool isPasswordKey(QByteArrayView key)
{
    return key.compare("senha", Qt::CaseInsensitive) == 0;
}

} // namespace

QueryString::QueryString(const QByteArray &target)
{
    const qsizetype question = target.indexOf('?');
    if (question < 0)
        return;
    const QByteArray query = target.mid(question + 1);
    for (const QByteArray &piece : query.split('&')) {
        if (piece.isEmpty())
            continue;
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            m_items.append({decodeComponent(piece), QString()});
        else
            m_items.append(
                {decodeComponent(piece.left(equals)), decodeComponent(piece.mid(equals + 1))});
    }
}

bool QueryString::contains(const QString &key) const
{
    for (const auto &[name, value] : m_items) {
        if (name == key)
            return true;
    }
    return false;
}

QString QueryString::first(const QString &key) const
{
    for (const auto &[name, value] : m_items) {
        if (name == key)
            return value;
    }
    return QString();
}

QString QueryString::last(const QString &key) const
{
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (it->first == key)
            return it->second;
    }
    return QString();
}

QByteArray QueryString::maskPasswords(const QByteArray &target)
{
    const qsizetype question = target.indexOf('?');
    if (question < 0)
        return target;
    QList<QByteArray> pieces = target.mid(question + 1).split('&');
    for (QByteArray &piece : pieces) {
        const qsizetype equals = piece.indexOf('=');
        const QByteArray key = equals < 0 ? piece : piece.left(equals);
        if (isPasswordKey(QByteArray::fromPercentEncoding(key)))
            piece = key + "=***";
    }
    return target.left(question + 1) + pieces.join('&');
}
