#pragma once

#include "ProgressoSincronizacao.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The synchronisation window: one dark panel with the current phase, its counter,
// a progress bar and the log notice. It lives for the whole run; closing hides it.
class TF_Sinc_Srv final : public QWidget, public ProgressoSincronizacao
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TF_Sinc_Srv)

public:
    explicit TF_Sinc_Srv(QWidget *parent = nullptr);

    QLabel *lblAguarde;
    QLabel *lblCount;
    QProgressBar *PGBar;
    QLabel *lblLogs;

    void aguarde(const QString &fase) override;
    void contagem(const QString &texto) override;
    void progresso(int posicao, int maximo) override;
    void salvandoLogs(bool visivel) override;
    void aviso(const QString &titulo, const QString &texto) override;

private:
    // Keeps the window painted while the run holds the user-interface thread.
    void atualizarTela();
};

// The process-wide formats the whole program converts numbers and dates with:
// decimal comma, dd/MM/yyyy, HH:mm:ss.
void fixarFormatosDoProcesso();
