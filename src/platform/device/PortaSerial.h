#pragma once

#include "PortaDispositivo.h"

#include <QSerialPort>

// A serial printer at 9600 baud, 8 data bits, no parity, 1 stop bit.
class PortaSerial final : public PortaDispositivo
{
public:
    // `timeOutMs` bounds the wait for the port to take more bytes.
    PortaSerial(QString caminho, int timeOutMs);

    void abrir() override;
    void fechar() override;
    void escrever(const QByteArray &bytes) override;
    QString descricao() const override;

private:
    QString m_caminho;
    int m_timeOutMs;
    QSerialPort m_porta;
};
