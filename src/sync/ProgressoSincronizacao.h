#pragma once

#include <QString>

// Where a synchronisation run shows its progress: the synchronisation window, or
// text lines on standard error in the command-line tool.
class ProgressoSincronizacao
{
public:
    virtual ~ProgressoSincronizacao() = default;

    virtual void aguarde(const QString &fase) = 0; // name of the current phase
    virtual void contagem(const QString &texto) = 0; // "(1/1)"
    virtual void progresso(int posicao, int maximo) = 0;
    virtual void salvandoLogs(bool visivel) = 0; // "Salvando Logs..." while a log line is written
    // The message box of the promotion phase.
    virtual void aviso(const QString &titulo, const QString &texto) = 0;
};
