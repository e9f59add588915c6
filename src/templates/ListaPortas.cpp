#include "ListaPortas.h"

#include "TRvtDevice.h"

#include <cups/cups.h>

using namespace Qt::StringLiterals;

QStringList ListaPortas::montar(const QStringList &portasSeriais, const QStringList &impressoras)
{
    QStringList portas;
    auto acrescenta = [&portas](const QString &porta) {
        if (!portas.contains(porta))
            portas.append(porta);
    };
    for (const QString &porta : portasSeriais)
        acrescenta(porta);
    for (const QString &porta : {u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u"/dev/ttyS0"_s, u"/dev/ttyS1"_s,
             u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s})
        acrescenta(porta);
    for (const QString &impressora : impressoras)
        acrescenta(u"RAW:"_s + impressora);
    return portas;
}

QStringList ListaPortas::CarregaPortas()
{
    return montar(TRvtDevice::AcharPortasSeriais(64), impressorasDoSistema());
}

QStringList ListaPortas::impressorasDoSistema()
{
    cups_dest_t *destinos = nullptr;
    const int total = cupsGetDests(&destinos);
    QStringList nomes;
    for (int i = 0; i < total; ++i) {
        // Instances are option sets of one queue; the raw port names the queue.
        if (!destinos[i].instance)
            nomes.append(QString::fromUtf8(destinos[i].name));
    }
    cupsFreeDests(total, destinos);
    return nomes;
}
