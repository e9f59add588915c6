#include <TRvtETQ.h>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEtiquetas = 10000;

// A ZPL II job of 10,000 product labels of eight fields (seven texts and a bar
// code) assembled to the bytes that would reach the port.
void BM_TrabalhoZplII(benchmark::State &state)
{
    TRvtETQ etq;
    etq.setUnidade(TRvtETQUnidade::etqMilimetros);
    etq.setModelo(TRvtETQModelo::etqZPLII);
    // No port: the job is built and treated but sent nowhere.
    etq.setPorta(QString());
    const QString textos[] = {u"Arroz Tipo 1 Camil 5kg"_s, u"Preço: R$ 23,90"_s, u"Cód. 000123"_s,
        u"Validade 12/2025"_s, u"Seção: Mercearia"_s, u"Un: PCT"_s, u"Promoção ~ 10%"_s};
    for (auto _ : state) {
        for (int etiqueta = 0; etiqueta < kEtiquetas; ++etiqueta) {
            etq.IniciarEtiqueta();
            for (int campo = 0; campo < 7; ++campo)
                etq.ImprimirTexto(TRvtETQOrientacao::orNormal, u"0"_s, 30, 30, 2 + campo * 4, 5,
                    textos[campo], 0, false);
            etq.ImprimirBarras(TRvtETQOrientacao::orNormal, TRvtTipoCodBarra::barEAN13, 2, 2, 30, 5,
                u"7891234567895"_s, 10, TRvtETQBarraExibeCodigo::becSIM);
            etq.FinalizarEtiqueta(1, 0);
        }
        etq.Imprimir(1, 0);
    }
    state.counters["etiquetas_por_segundo"]
        = benchmark::Counter(double(kEtiquetas), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_TrabalhoZplII)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
