#pragma once

#include "PortaDispositivo.h"

#include <functional>

// A printer device file (/dev/lp0, /dev/usb/lp0) opened for writing.
class PortaArquivoDispositivo final : public PortaDispositivo
{
public:
    // Opens a path with open(2) flags; returns the descriptor, or -1 with errno set.
    using Abridor = std::function<int(const char *caminho, int flags)>;

    // `rotulo` starts the description ("Paralela", "USB").
    PortaArquivoDispositivo(QString rotulo, QString caminho, Abridor abridor = abrirComOpen);
    ~PortaArquivoDispositivo() override;
    PortaArquivoDispositivo(const PortaArquivoDispositivo &) = delete;
    PortaArquivoDispositivo &operator=(const PortaArquivoDispositivo &) = delete;

    void abrir() override;
    void fechar() override;
    void escrever(const QByteArray &bytes) override;
    QString descricao() const override;

    static int abrirComOpen(const char *caminho, int flags);

private:
    QString m_rotulo;
    QString m_caminho;
    Abridor m_abridor;
    int m_descritor = -1;
};
