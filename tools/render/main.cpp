// zadozuvod-render: the ZPL II rendering service for label previews and PDF labels.
#include "Erro.h"
#include "RenderServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <pthread.h>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // Fonts need a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"zadozuvod-render"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"ZPL II rendering service for the Zadozuvod station: draws labels as PNG "
        "pictures and PDF documents on 127.0.0.1."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"port"_s,
            u"Listen on 127.0.0.1:N; 0 takes a free port. The first line printed is "
            "'listening on http://127.0.0.1:PORT/'."_s,
            u"N"_s, u"8381"_s},
    });
    parser.process(application);

    try {
        bool isNumber = false;
        const int port = parser.value(u"port"_s).toInt(&isNumber);
        if (!isNumber || port < 0 || port > 65535)
            throw Erro(u"--port needs an integer from 0 to 65535"_s);

        // Interrupts are taken by sigwait below, not by the server's threads.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        RenderServer server;
        const int bound = server.start(port);
        std::printf("listening on http://127.0.0.1:%d/\n", bound);
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
        return 0;
    } catch (const Erro &error) {
        std::fprintf(stderr, "zadozuvod-render: %s\n", qPrintable(error.mensagem()));
        return 2;
    }
}
