// Writing the demo data folder of a large shop: --generate 100000 must stay well
// under 30 seconds.
#include "DemoDataGenerator.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_GenerateCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        DemoDataGenerator(int(state.range(0)), 1).write(folder.path());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateCatalogue)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    // The JPEG writer is a plugin, found through the application object.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
