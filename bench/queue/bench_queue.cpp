// The product grid of a large shop: filling it with 100,000 products and
// searching it, each beside the bare statement it runs (counter "razao_sql":
// the grid's time over the statement's). The search also reports what the
// statement over the product rows alone would take ("sql_so_produto_ms").
#include "Erro.h"
#include "ModeloGradeProdutos.h"
#include "TDmPrincipal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProdutos = 100000;

const QString kSelecao
    = u"select nome_produto, valor_produto, cod_ean, obs, cod_interno, tamanho, sigla_unidade, "
      u"valor_atacado, qtd_atacado_inicio, caminho_imagem, data_cadastro from produto "_s;

// Built by main, before the benchmarks, and released before the application object.
std::unique_ptr<TDmPrincipal> g_banco;

TDmPrincipal &banco()
{
    return *g_banco;
}

void preencheCatalogo()
{
    {
        QSqlQuery query(banco().Conexao());
        const bool ok = query.exec(
            u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            u"INSERT INTO PRODUTO (NOME_PRODUTO, COD_EAN, COD_INTERNO, VALOR_PRODUTO, "
            u"VALOR_ATACADO, QTD_ATACADO_INICIO, DATA_ALT, ID_GRADE, OBS, TAMANHO, "
            u"SIGLA_UNIDADE, CAMINHO_IMAGEM, DATA_CADASTRO, CHECK_PROD) VALUES ("
            u"'PRODUTO DE TESTE NUMERO ' || :I, '789' || LPAD(:I, 10, '0'), 'INT' || :I, "
            u"10.5 + MOD(:I, 100), 9.25, 3, DATEADD(:I SECOND TO TIMESTAMP "
            u"'2024-01-01 00:00:00'), :I, 'AZUL', 'M', 'UN', 'fotos/' || :I || '.jpg', "
            u"TIMESTAMP '2024-01-01 08:00:00', 0); I = I + 1; END END"_s.arg(kProdutos));
        if (!ok)
            throw Erro(u"Não foi possível preparar os produtos do teste."_s);
    }
    // As at the end of a synchronisation.
    banco().agrupaBuscaProdutos();
}

double segundos(const QElapsedTimer &relogio)
{
    return double(relogio.nsecsElapsed()) / 1e9;
}

// Seconds the bare statement takes to run and hand over every value.
double sqlPuro(const QString &sql, const QString &padrao)
{
    QElapsedTimer relogio;
    relogio.start();
    QSqlQuery query(banco().Conexao());
    query.setForwardOnly(true);
    query.prepare(sql);
    if (!padrao.isEmpty())
        query.bindValue(u":prodstr"_s, padrao);
    TDmPrincipal::executar(query);
    while (query.next()) {
        for (int coluna = 0; coluna < ModeloGradeProdutos::NumColunas; ++coluna)
            benchmark::DoNotOptimize(query.value(coluna));
    }
    return segundos(relogio);
}

double mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t meio = valores.size() / 2;
    return valores.size() % 2 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

// Each iteration times the grid and then, outside the benchmark's clock, the bare
// statement, so both see the machine in the same state; the ratio is of medians.
template<typename Operacao>
void comparaComSql(
    benchmark::State &state, Operacao operacao, const QString &sql, const QString &padrao)
{
    std::vector<double> grade;
    std::vector<double> puro;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        operacao();
        grade.push_back(segundos(relogio));
        state.PauseTiming();
        puro.push_back(sqlPuro(sql, padrao));
        state.ResumeTiming();
    }
    state.counters["mediana_ms"] = 1000.0 * mediana(grade);
    state.counters["sql_mediana_ms"] = 1000.0 * mediana(puro);
    state.counters["razao_sql"] = mediana(grade) / mediana(puro);
}

void BM_PopulaGridProdutos(benchmark::State &state)
{
    ModeloGradeProdutos grade;
    comparaComSql(state, [&grade] { grade.PopulaGridProdutos(banco().FDQuery()); },
        kSelecao + u"order by data_alt desc"_s, {});
    state.SetItemsProcessed(state.iterations() * grade.rowCount());
    // The process holds what the program would: the embedded database engine with
    // its cache and the grid's 100,000 rows.
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["pico_residente_MB"] = double(uso.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PopulaGridProdutos)->Iterations(3)->Unit(benchmark::kMillisecond);

// An operator's search for one product ("NUMERO 54321": a handful of rows) and a
// broad one ("NUMERO 1": about a tenth of the catalogue, sorted and shown).
void BM_Pesquisa(benchmark::State &state, const QString &texto)
{
    ModeloGradeProdutos grade;
    grade.PopulaGridProdutos(banco().FDQuery());
    const QString padrao = u'%' + texto + u'%';
    int encontrados = 0;
    // The fill before has pushed the search rows out of the engine's cache; an
    // operator's searches find them there.
    for (int vez = 0; vez < 3; ++vez)
        grade.pesquisar(banco().FDBuscaProd(), texto);
    comparaComSql(
        state, [&] { encontrados = grade.pesquisar(banco().FDBuscaProd(), texto); },
        ModeloGradeProdutos::sqlPesquisa(), padrao);
    state.counters["encontrados"] = encontrados;
    // For comparison: the same search as three LIKEs over the wide product rows.
    state.counters["sql_so_produto_ms"] = 1000.0
        * sqlPuro(kSelecao
                + u"where upper(nome_produto) like :prodstr or upper(cod_ean) like :prodstr or "
                  u"upper(cod_interno) like :prodstr order by data_alt desc"_s,
            padrao);
}
BENCHMARK_CAPTURE(BM_Pesquisa, um_produto, u"NUMERO 54321"_s)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pesquisa, ampla, u"NUMERO 1"_s)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The database driver is a plugin, found through the application object.
    QCoreApplication application(argc, argv);
    QTemporaryDir root;
    qputenv("RAVELTO_ROOT", root.path().toLocal8Bit());
    g_banco = std::make_unique<TDmPrincipal>();
    preencheCatalogo();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_banco.reset();
    return 0;
}
