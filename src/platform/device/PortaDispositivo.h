#pragma once

#include <QByteArray>
#include <QString>

// One kind of printer port behind TRvtDevice. Creating a port opens nothing;
// abrir does, and every failure is an Erro with a Portuguese message.
class PortaDispositivo
{
public:
    virtual ~PortaDispositivo() = default;

    virtual void abrir() = 0;
    virtual void fechar() = 0;
    // Every byte is delivered in order, or an Erro is raised.
    virtual void escrever(const QByteArray &bytes) = 0;
    virtual QString descricao() const = 0;
};

// For device files the user may not open; `grupo` is the system group that grants it
// ("lp" for printers, "dialout" for serial ports).
QString mensagemSemPermissao(const QString &arquivo, const QString &grupo);
