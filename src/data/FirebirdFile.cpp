#include "FirebirdFile.h"

#include "Erro.h"

#include <QStringList>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {

QString quoted(QString text)
{
    return u'\'' + text.replace(u'\'', u"''"_s) + u'\'';
}

QString statusText(const ISC_STATUS *status)
{
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS *cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        parts.append(QString::fromLocal8Bit(buffer));
    return parts.join(u' ');
}

} // namespace

void FirebirdFile::create(const DatabaseSettings &settings)
{
    // Dialect 3 statement; every value is quoted as an SQL literal.
    const QByteArray statement
        = (u"CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 8192 DEFAULT CHARACTER SET %4"_s.arg(
               quoted(settings.database), quoted(settings.user), quoted(settings.password),
               settings.characterSet))
              .toUtf8();
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(
            status, &database, &transaction, 0, statement.constData(), 3, nullptr)) {
        throw Erro(u"Não foi possível criar o banco de dados \"%1\": %2"_s.arg(
            settings.database, statusText(status)));
    }
    isc_detach_database(status, &database);
}
