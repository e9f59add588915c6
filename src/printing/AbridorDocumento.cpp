#include "AbridorDocumento.h"

#include <QProcess>

using namespace Qt::StringLiterals;

void AbridorDocumentoSistema::abrir(const QString &arquivo)
{
    QProcess::startDetached(u"xdg-open"_s, {arquivo});
}
