#pragma once

#include <QStringList>

// The port list of the template editor's "Porta" box.
class ListaPortas final
{
public:
    ListaPortas() = delete;

    // Serial ports found, the parallel ports, the usual serial device files and
    // one "RAW:" entry per installed printer. An entry already listed is not
    // repeated.
    static QStringList montar(const QStringList &portasSeriais, const QStringList &impressoras);
    static QStringList CarregaPortas();
    // The spooler's printers, in its order.
    static QStringList impressorasDoSistema();
};
