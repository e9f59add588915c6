// zadozuvod-backoffice: the substitute back office, or the writer of its demo data.
#include "BackofficeData.h"
#include "BackofficeServer.h"
#include "DemoDataGenerator.h"
#include "Erro.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <pthread.h>

using namespace Qt::StringLiterals;

namespace {

int integerOption(const QCommandLineParser &parser, const QString &name, int minimum)
{
    bool isNumber = false;
    const int value = parser.value(name).toInt(&isNumber);
    if (!isNumber || value < minimum)
        throw Erro(u"--%1 needs an integer of at least %2"_s.arg(name).arg(minimum));
    return value;
}

std::optional<int> pageOption(const QCommandLineParser &parser, const QString &name)
{
    if (!parser.isSet(name))
        return std::nullopt;
    return integerOption(parser, name, 0);
}

BackofficeFaults faults(const QCommandLineParser &parser)
{
    BackofficeFaults chosen;
    chosen.delayMs = integerOption(parser, u"delay-ms"_s, 0);
    chosen.cutPage = pageOption(parser, u"cut-page"_s);
    chosen.malformedPage = pageOption(parser, u"malformed-page"_s);
    if (parser.isSet(u"bad-id-grade"_s)) {
        const QStringList parts = parser.value(u"bad-id-grade"_s).split(u':');
        bool pageIsNumber = false;
        bool elementIsNumber = false;
        const int page = parts.value(0).toInt(&pageIsNumber);
        const int element = parts.value(1).toInt(&elementIsNumber);
        if (parts.size() != 2 || !pageIsNumber || !elementIsNumber || page < 0 || element < 0)
            throw Erro(u"--bad-id-grade needs PAGE:ELEMENT, two integers of at least 0"_s);
        chosen.badIdGrade = BackofficeFaults::Element {page, element};
    }
    chosen.failingPaths = parser.values(u"fail-path"_s);
    chosen.emptyPaths = parser.values(u"empty-path"_s);
    chosen.damagedZip = parser.isSet(u"damaged-zip"_s);
    return chosen;
}

int generate(const QCommandLineParser &parser)
{
    if (!parser.isSet(u"out"_s))
        throw Erro(u"--generate needs --out DIR"_s);
    const int count = integerOption(parser, u"generate"_s, 0);
    bool isNumber = false;
    const quint64 seed = parser.value(u"seed"_s).toULongLong(&isNumber);
    if (!isNumber)
        throw Erro(u"--seed needs a non-negative integer"_s);
    DemoDataGenerator(count, seed).write(parser.value(u"out"_s));
    std::printf("wrote %d products to %s\n", count, qPrintable(parser.value(u"out"_s)));
    return 0;
}

int serve(const QCommandLineParser &parser)
{
    if (!parser.isSet(u"data"_s))
        throw Erro(u"give --data DIR to serve, or --generate N --out DIR"_s);
    BackofficeServer::Settings settings;
    settings.pageSize = integerOption(parser, u"page-size"_s, 1);
    settings.faults = faults(parser);
    settings.recordFile = parser.value(u"record"_s);
    const int port = integerOption(parser, u"port"_s, 0);
    if (port > 65535)
        throw Erro(u"--port needs an integer of at most 65535"_s);

    // Interrupts are taken by sigwait below, not by the server's threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    BackofficeServer server(BackofficeData::load(parser.value(u"data"_s)), settings);
    const int bound = server.start(port);
    std::printf("listening on http://127.0.0.1:%d/\n", bound);
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"zadozuvod-backoffice"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Substitute back office for the Zadozuvod station. Serves a data folder on "
        "127.0.0.1, or writes a demo data folder with --generate."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"data"_s, u"Serve the data folder DIR."_s, u"DIR"_s},
        {u"port"_s,
            u"Listen on 127.0.0.1:N; 0 takes a free port. The first line printed is "
            "'listening on http://127.0.0.1:PORT/'."_s,
            u"N"_s, u"8380"_s},
        {u"page-size"_s, u"Products per catalogue page."_s, u"N"_s, u"500"_s},
        {u"record"_s,
            u"Append every request line (method, path and query, passwords shown as "
            "***) to FILE."_s,
            u"FILE"_s},
        {u"delay-ms"_s, u"Fault: wait MS milliseconds before every answer."_s, u"MS"_s, u"0"_s},
        {u"cut-page"_s, u"Fault: close the connection half-way through product page K."_s, u"K"_s},
        {u"malformed-page"_s, u"Fault: product page K answers JSON cut short."_s, u"K"_s},
        {u"bad-id-grade"_s,
            u"Fault: element E (from 0) of product page K has \"id_grade\" "
            "\"abc\"."_s,
            u"K:E"_s},
        {u"fail-path"_s,
            u"Fault: answer HTTP 500 on PATH (without the leading /, e.g. "
            "off/log_get.php). Repeatable."_s,
            u"PATH"_s},
        {u"empty-path"_s, u"Fault: answer an empty body on PATH. Repeatable."_s, u"PATH"_s},
        {u"damaged-zip"_s, u"Fault: prepared data files (.zip) are cut in half."_s},
        {u"generate"_s, u"Write a demo data folder with N products to --out."_s, u"N"_s},
        {u"seed"_s, u"Seed of --generate; the same N and seed give the same files."_s, u"S"_s,
            u"1"_s},
        {u"out"_s, u"Folder written by --generate."_s, u"DIR"_s},
    });
    parser.process(application);

    try {
        return parser.isSet(u"generate"_s) ? generate(parser) : serve(parser);
    } catch (const Erro &error) {
        std::fprintf(stderr, "zadozuvod-backoffice: %s\n", qPrintable(error.mensagem()));
        return 2;
    }
}
