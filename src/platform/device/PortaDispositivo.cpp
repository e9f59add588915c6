#include "PortaDispositivo.h"

using namespace Qt::StringLiterals;

QString mensagemSemPermissao(const QString &arquivo, const QString &grupo)
{
    return u"Sem permissão para abrir %1. Peça ao administrador para incluir o usuário no grupo "
           u"\"%2\" e depois entre novamente na sessão."_s.arg(arquivo, grupo);
}
