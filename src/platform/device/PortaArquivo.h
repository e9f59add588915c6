#pragma once

#include "PortaDispositivo.h"

// A plain file: emptied (or created) when opened, every job appended to it.
class PortaArquivo final : public PortaDispositivo
{
public:
    explicit PortaArquivo(QString caminho);

    void abrir() override;
    void fechar() override { }
    void escrever(const QByteArray &bytes) override;
    QString descricao() const override;

private:
    QString m_caminho;
};
