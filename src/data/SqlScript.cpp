#include "SqlScript.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QStringList SqlScript::split(const QString &script)
{
    static const QRegularExpression setTerm(
        u"^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"_s, QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = u";"_s;
    QString current;

    auto finish = [&] {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty())
            return;
        const auto match = setTerm.match(statement);
        if (match.hasMatch())
            terminator = match.captured(1);
        else
            statements.append(statement);
    };

    const qsizetype length = script.size();
    for (qsizetype i = 0; i < length;) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = script.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? length : end + 1;
            current += QStringView(script).mid(i, stop - i);
            i = stop;
        } else if (c == u'-' && i + 1 < length && script[i + 1] == u'-') {
            const qsizetype end = script.indexOf(u'\n', i);
            i = end < 0 ? length : end;
        } else if (c == u'/' && i + 1 < length && script[i + 1] == u'*') {
            const qsizetype end = script.indexOf(u"*/"_s, i + 2);
            i = end < 0 ? length : end + 2;
        } else if (QStringView(script).mid(i).startsWith(terminator)) {
            // "SET TERM ^ ;" ends with the old terminator; the new one applies after it.
            i += terminator.size();
            finish();
        } else {
            current += c;
            ++i;
        }
    }
    finish();
    return statements;
}
