#pragma once

#include "ProgressoSincronizacao.h"

#include <QTextStream>

// The run's progress as text lines: each phase, the counter at the end of each
// page or list, message boxes as "title: text".
class ProgressoTexto final : public ProgressoSincronizacao
{
public:
    explicit ProgressoTexto(QTextStream &out);

    void aguarde(const QString &fase) override;
    void contagem(const QString &texto) override;
    void progresso(int posicao, int maximo) override;
    void salvandoLogs(bool visivel) override;
    void aviso(const QString &titulo, const QString &texto) override;

private:
    QTextStream &m_out;
    QString m_contagem;
};
