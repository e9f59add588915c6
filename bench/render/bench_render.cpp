// The preview label (4.2 × 0.7 inches at 8 dpmm, three texts and an EAN-13): drawn in
// process (aim: under 20 ms median) and through the service on loopback (under 50 ms).
#include "RenderServer.h"
#include "ZplDocument.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <httplib.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray PreviewLabel = "^XA^MMT^MCY~SD15^PON^CI13"
                                "^FO16,8^A0N,28,28^FDEX PRODUTO DE TESTE^FS"
                                "^FO16,40^A0N,36,36^FDR$ 10,50^FS"
                                "^FO16,84^A0N,20,20^FDAzul 10 KG^FS"
                                "^FO460,10^BY2,,80^BEN,80,Y,N^FD789868178052^FS"
                                "^PQ1^XZ"_ba;

ZplLabelGeometry previewGeometry()
{
    ZplLabelGeometry geometry;
    geometry.widthInches = 4.2;
    geometry.heightInches = 0.7;
    return geometry;
}

void BM_RenderPreviewPng(benchmark::State &state)
{
    for (auto _ : state) {
        const ZplDocument document(PreviewLabel, previewGeometry());
        benchmark::DoNotOptimize(document.png(0));
    }
}
BENCHMARK(BM_RenderPreviewPng)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_ServicePreviewRoundTrip(benchmark::State &state)
{
    RenderServer server;
    const int port = server.start(0);
    httplib::Client client("127.0.0.1", port);
    const std::string body = PreviewLabel.toStdString();
    for (auto _ : state) {
        const auto answer = client.Post(
            "/v1/printers/8dpmm/labels/4.2x0.7/0/", body, "application/x-www-form-urlencoded");
        if (!answer || answer->status != 200) {
            state.SkipWithError("the service did not answer 200");
            break;
        }
        benchmark::DoNotOptimize(answer->body);
    }
    server.stop();
}
BENCHMARK(BM_ServicePreviewRoundTrip)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
