#pragma once

#include "TRvtTipoPorta.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class PortaDispositivo;

enum class TRvtUSBHardwareType
{
    htUnknown,
    htPOSPrinter,
    htLabelPrinter,
    htFiscal
};

// One printer port given by a port string ("LPT1", "COM2", "TCP:10.0.0.5:9100",
// "RAW:Zebra", "/tmp/etq.txt", ...). Ativar opens it, EnviaString delivers one job.
class TRvtDevice final
{
public:
    TRvtDevice();
    ~TRvtDevice();
    TRvtDevice(const TRvtDevice &) = delete;
    TRvtDevice &operator=(const TRvtDevice &) = delete;

    QString Porta() const;
    void setPorta(const QString &porta);
    bool Ativo() const;
    void Ativar();
    void Desativar();
    // Raises an Erro when the device is not active.
    void EnviaString(const QByteArray &bytes);
    QString DeviceToString() const;
    void DetectarImpressora(TRvtUSBHardwareType &tipo, int &modelo);

    // The kind of port the current port string selects.
    TRvtTipoPorta TipoPorta() const;

    int TimeOutSerialMs = 1000;
    int TimeOutConexaoTcpMs = 5000;
    int TimeOutEscritaTcpMs = 10000;
    TRvtUSBHardwareType TipoHardwareProcurado = TRvtUSBHardwareType::htLabelPrinter;
    // Where the USB printer class devices (lp0, lp1, ...) appear.
    QString PastaDispositivosUsb = QStringLiteral("/dev/usb");

    static QStringList AcharPortasSeriais(int maximo = 64);

private:
    // `ativando`: raise where the port cannot be found, instead of describing that.
    std::unique_ptr<PortaDispositivo> criarPorta(bool ativando) const;

    QString m_porta;
    std::unique_ptr<PortaDispositivo> m_dispositivo;
};
