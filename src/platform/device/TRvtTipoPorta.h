#pragma once

#include <QString>
#include <functional>

enum class TRvtTipoPorta
{
    tpRawPadrao, // "*": the default CUPS destination
    tpNula, // jobs are discarded
    tpTcp, // raw socket
    tpRaw, // CUPS raw job
    tpBluetooth, // not available on Linux
    tpArquivo, // emptied at activation, appended on every send
    tpParalela, // /dev/lpN
    tpSerial, // /dev/ttyS*, /dev/ttyUSB*, ...
    tpDll, // not available on Linux
    tpUsb, // /dev/usb/lpN
    tpNaoReconhecida, // neither an installed printer nor a path
};

// What a port string selects. `alvo` is the path, "host:port" or CUPS printer name
// the port works with; for USB it is empty when the first printer present is meant,
// for the default CUPS destination it is empty, and for parallel and serial ports it
// is empty when the port string is malformed ("LPT0", "COMX").
struct TRvtPortaClassificada
{
    TRvtTipoPorta tipo = TRvtTipoPorta::tpNula;
    QString alvo;
};

// `impressoraInstalada` answers whether a CUPS destination of that name exists; it
// is asked only for port strings that no other rule claims.
TRvtPortaClassificada ClassificarPorta(
    const QString &porta, const std::function<bool(const QString &)> &impressoraInstalada);
