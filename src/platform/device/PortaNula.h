#pragma once

#include "PortaDispositivo.h"

// "NULL": jobs are discarded on purpose.
class PortaNula final : public PortaDispositivo
{
public:
    void abrir() override { }
    void fechar() override { }
    void escrever(const QByteArray &) override { }
    QString descricao() const override { return QStringLiteral("Nulo"); }
};
