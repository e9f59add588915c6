// Reading the settings as LeIni does: every key goes to the file.
#include "IniFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

static void BM_IniFileReadKey(benchmark::State &state)
{
    QTemporaryDir folder;
    IniFile ini(folder.filePath(u"config.ini"_s));
    for (int i = 0; i < 40; ++i)
        ini.writeString(u"Dados"_s, u"chave_%1"_s.arg(i), u"Valor com acentuação %1"_s.arg(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.readString(u"dados"_s, u"CHAVE_39"_s, QString()));
}
BENCHMARK(BM_IniFileReadKey);

BENCHMARK_MAIN();
