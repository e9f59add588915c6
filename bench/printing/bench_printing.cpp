// How long a print job takes to lay out and assemble its rows, without a printer.
#include "ConfigIni.h"
#include "Etiqueta.h"
#include "ImpressaoFila.h"
#include "InteracaoImpressao.h"
#include "TDmPrincipal.h"
#include "TRvtETQ.h"
#include "TrabalhoImpressao.h"
#include "ValoresCampo.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

// The Firebird client keeps its conversion tables until exit.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfbclient.so\n";
}

namespace {

class SemOperador final : public InteracaoImpressao
{
public:
    std::optional<QString> pedirTexto(const QString &, const QString &) override { return {}; }
    void mensagem(const QString &, const QString &) override { }
    bool progresso(int, int) override { return true; }
};

TDmPrincipal &banco()
{
    static TDmPrincipal dataModule;
    return dataModule;
}

TrabalhoImpressao trabalho(const QString &modelo, int itens)
{
    Etiqueta etiqueta = Etiqueta::nova(1, u"NULL"_s);
    etiqueta.setValor(ColunaEtiqueta::MODELO, modelo);
    etiqueta.setValor(ColunaEtiqueta::DPI, u"dpi203"_s);
    etiqueta.setValor(ColunaEtiqueta::COLUNAS, 4);
    etiqueta.setValor(ColunaEtiqueta::LARGURA, 33);
    QList<CampoEtiqueta> campos;
    for (const auto &[nome, linha] : {std::pair {u"PRODUTO"_s, 1}, {u"VALOR"_s, 5},
             {u"CÓDIGO DE BARRA"_s, 8}, {u"TAMANHO"_s, 14}}) {
        CampoEtiqueta campo;
        campo.descricao = nome;
        campo.coluna = 1;
        campo.linha = linha;
        campo.fontes = 2;
        campo.caracteres = 12;
        campo.maxLinhas = 3;
        campos.append(campo);
    }
    QList<ItemFila> fila;
    for (int i = 0; i < itens; ++i) {
        ItemFila item;
        item.PRODUTO = u"Produto de teste número %1 com nome longo"_s.arg(i);
        item.VALOR = u"1234,5"_s;
        item.CODBARRAS = u"7898681780525"_s;
        item.TAMANHO = u"GG"_s;
        item.qtdimp = 2;
        fila.append(item);
    }
    return {etiqueta, campos, fila};
}

void BM_TrabalhoCompleto(benchmark::State &state, const QString &modelo)
{
    const TrabalhoImpressao t = trabalho(modelo, int(state.range(0)));
    const DadosConfig dados;
    TRvtETQ etq;
    ImpressaoFila::ConfiguracaoInicial(etq);
    etq.setArqLOG(QString());
    SemOperador operador;
    ImpressaoFila job(etq, banco(), operador);
    for (auto _ : state)
        benchmark::DoNotOptimize(job.ImprimirFila(t, dados, QString(), false));
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK_CAPTURE(BM_TrabalhoCompleto, zpl, u"etqZPLII"_s)->Arg(10)->Arg(200);
BENCHMARK_CAPTURE(BM_TrabalhoCompleto, ppla, u"etqPpla"_s)->Arg(200);

void BM_FormataDinheiro(benchmark::State &state)
{
    double valor = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValoresCampo::FormataDinheiro(valor, false));
        valor += 1.37;
    }
}
BENCHMARK(BM_FormataDinheiro);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir root;
    qputenv("RAVELTO_ROOT", root.path().toLocal8Bit());
    QCoreApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
