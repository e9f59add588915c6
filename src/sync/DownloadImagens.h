#pragma once

#include "ConfigIni.h"

#include <QString>
#include <functional>

class TDmPrincipal;

// The background download of every product picture ("Sinc Imagens Produtos").
class DownloadImagens final
{
public:
    struct Pedido
    {
        ProxyConfig proxy;
        int resolucao = 150; // side length of the pictures
        // Every picture, or only those of products changed since the last run; the
        // value the settings window has just written, handed over so the worker
        // need not race its reset.
        bool forcarSincProdutos = true;
        QString tituloLembrado; // the main window's title before the run
        // Called on the worker thread with each new title and, at the end, the
        // remembered one; the receiver posts it to the user-interface thread.
        std::function<void(const QString &)> titulo;
    };

    // Starts the worker thread. Raises AbortoSilencioso while a download runs.
    static void SincImagensThreadh(TDmPrincipal &dataModule, Pedido pedido);
    static bool emExecucao();
    // Waits until the worker, if any, has ended (program end, tests).
    static void aguardarTermino();

    // The worker's job on the calling thread, with its own client and connection:
    // the number of pictures asked for. Errors are swallowed; the title is restored.
    static int baixarTodas(TDmPrincipal &dataModule, const Pedido &pedido);
};
