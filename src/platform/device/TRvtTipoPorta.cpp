#include "TRvtTipoPorta.h"

using namespace Qt::StringLiterals;

namespace {

// "LPT1" → "/dev/lp0", "COM3" → "/dev/ttyS2"; empty for a missing or zero number.
QString dispositivoNumerado(const QString &numero, const QString &prefixo)
{
    bool valido = false;
    const int n = numero.toInt(&valido);
    if (!valido || n < 1)
        return {};
    return prefixo + QString::number(n - 1);
}

// "\\.\X": X is a Windows serial name (COM10) or a device name under /dev.
QString caminhoSerial(const QString &nome)
{
    if (nome.startsWith(u"COM"_s, Qt::CaseInsensitive))
        return dispositivoNumerado(nome.mid(3), u"/dev/ttyS"_s);
    if (nome.startsWith(u'/'))
        return nome;
    return nome.isEmpty() ? QString() : u"/dev/"_s + nome;
}

} // namespace

TRvtPortaClassificada ClassificarPorta(
    const QString &portaInformada, const std::function<bool(const QString &)> &impressoraInstalada)
{
    using enum TRvtTipoPorta;
    const QString porta = portaInformada.trimmed();
    const QString maiuscula = porta.toUpper();

    if (maiuscula == u"*")
        return {tpRawPadrao, {}};
    if (maiuscula.startsWith(u"NULL"))
        return {tpNula, {}};
    if (maiuscula.startsWith(u"TCP:"))
        return {tpTcp, porta.mid(4).trimmed()};
    if (maiuscula.startsWith(u"RAW:"))
        return {tpRaw, porta.mid(4).trimmed()};
    if (maiuscula.startsWith(u"BTH:"))
        return {tpBluetooth, porta.mid(4).trimmed()};
    if (maiuscula.startsWith(u"FILE:"))
        return {tpArquivo, porta.mid(5).trimmed()};
    if (maiuscula.endsWith(u".TXT"))
        return {tpArquivo, porta};
    if (maiuscula.startsWith(u"LPT"))
        return {tpParalela, dispositivoNumerado(porta.mid(3), u"/dev/lp"_s)};
    if (porta.startsWith(u"/dev/lp"))
        return {tpParalela, porta};
    if (maiuscula.startsWith(u"COM"))
        return {tpSerial, dispositivoNumerado(porta.mid(3), u"/dev/ttyS"_s)};
    if (maiuscula.startsWith(u"\\\\.\\"))
        return {tpSerial, caminhoSerial(porta.mid(4))};
    if (porta.startsWith(u"/dev/tty"))
        return {tpSerial, porta};
    if (maiuscula.startsWith(u"DLL"))
        return {tpDll, porta};
    if (porta.startsWith(u"/dev/usb/lp"))
        return {tpUsb, porta};
    if (maiuscula.startsWith(u"USB") || maiuscula.startsWith(u"\\\\?\\USB"))
        return {tpUsb, {}};
    if (impressoraInstalada(porta))
        return {tpRaw, porta};
    if (porta.contains(u'\\') || porta.contains(u'/'))
        return {tpArquivo, porta};
    return {tpNaoReconhecida, porta};
}
