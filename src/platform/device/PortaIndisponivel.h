#pragma once

#include "PortaDispositivo.h"

// A port string that names nothing this system can open here (Bluetooth, a DLL hook,
// a malformed or unknown port): activation raises the given message.
class PortaIndisponivel final : public PortaDispositivo
{
public:
    PortaIndisponivel(QString descricao, QString mensagem);

    void abrir() override;
    void fechar() override { }
    void escrever(const QByteArray &bytes) override;
    QString descricao() const override { return m_descricao; }

private:
    QString m_descricao;
    QString m_mensagem;
};
