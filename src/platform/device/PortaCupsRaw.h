#pragma once

#include "PortaDispositivo.h"

// A CUPS destination fed raw jobs (no filters), one job per write.
class PortaCupsRaw final : public PortaDispositivo
{
public:
    // An empty name is the default destination.
    explicit PortaCupsRaw(QString destino);

    void abrir() override;
    void fechar() override { }
    void escrever(const QByteArray &bytes) override;
    QString descricao() const override;

    static bool destinoExiste(const QString &destino);

private:
    QString m_destino;
};
