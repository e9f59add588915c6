#pragma once

#include "PortaDispositivo.h"

// A raw TCP printer port ("host:port", usually 9100). Blocking calls bounded by
// poll(2), so callers need no event loop.
class PortaTcp final : public PortaDispositivo
{
public:
    // `timeOutEscritaMs` bounds the wait for the printer to take more bytes, not the
    // whole transfer: a slow printer receiving a big job is not an error.
    PortaTcp(QString endereco, int timeOutConexaoMs, int timeOutEscritaMs);
    ~PortaTcp() override;
    PortaTcp(const PortaTcp &) = delete;
    PortaTcp &operator=(const PortaTcp &) = delete;

    void abrir() override;
    void fechar() override;
    void escrever(const QByteArray &bytes) override;
    QString descricao() const override;

private:
    [[noreturn]] void falhaConexao(const QString &motivo) const;

    QString m_endereco;
    int m_timeOutConexaoMs;
    int m_timeOutEscritaMs;
    int m_descritor = -1;
};
