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
#include <QElapsedTimer>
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

// The shop's usual queue: 1,000 items of quantity 1 on a 3-across ZPL II
// template with 8 text fields and a bar code, sent to a file port: 1,000 rows of
// 3 labels. Next to it, the same texts and bar codes assembled directly on the
// facade: the engine's own limit, so "razao_sobre_fachada" is what the job costs.
TrabalhoImpressao filaDaLoja(const QString &porta)
{
    Etiqueta etiqueta = Etiqueta::nova(1, porta);
    etiqueta.setValor(ColunaEtiqueta::MODELO, u"etqZPLII"_s);
    etiqueta.setValor(ColunaEtiqueta::DPI, u"dpi203"_s);
    etiqueta.setValor(ColunaEtiqueta::COLUNAS, 3);
    etiqueta.setValor(ColunaEtiqueta::LARGURA, 33);
    etiqueta.setValor(ColunaEtiqueta::BARRA_ALTURA, 8);
    etiqueta.setValor(ColunaEtiqueta::BARRA_LARGURA, 2);
    etiqueta.setValor(ColunaEtiqueta::BARRA_FINA, 2);
    QList<CampoEtiqueta> campos;
    int linha = 1;
    for (const QString &nome : {u"PRODUTO"_s, u"VALOR"_s, u"VALOR ATACADO"_s, u"CÓDIGO INTERNO"_s,
             u"COR"_s, u"TAMANHO"_s, u"SIGLA"_s, u"EMPRESA"_s, u"CÓDIGO DE BARRA"_s}) {
        CampoEtiqueta campo;
        campo.descricao = nome;
        campo.coluna = 1;
        campo.linha = linha;
        campo.fontes = 2;
        campo.caracteres = 40;
        campo.maxLinhas = 1;
        campo.valorEditavel = nome == u"EMPRESA" ? u"Mercado Bom Preço"_s : QString();
        campos.append(campo);
        linha += 2;
    }
    QList<ItemFila> fila;
    for (int i = 0; i < 1000; ++i) {
        ItemFila item;
        item.Seq = i % 3 + 1;
        item.pagina = i / 3 + 1;
        item.PRODUTO = u"ARROZ TIPO 1 5KG %1"_s.arg(i);
        item.VALOR = u"R$ 24,90"_s;
        item.VALOR_ATACADO = u"R$ 22,50"_s;
        item.CODINTERNO = QString::number(10000 + i);
        item.COR = u"BRANCO"_s;
        item.TAMANHO = u"5KG"_s;
        item.SIGLA = u"UN"_s;
        item.EMPRESA = u"Mercado Bom Preço"_s;
        item.CODBARRAS = u"7891000315507"_s;
        item.qtdimp = 1;
        fila.append(item);
    }
    return {etiqueta, campos, fila};
}

void BM_FilaDaLojaEmArquivo(benchmark::State &state)
{
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(u"job.txt"_s);
    const TrabalhoImpressao t = filaDaLoja(porta);
    const DadosConfig dados;
    TRvtETQ etq;
    ImpressaoFila::ConfiguracaoInicial(etq);
    etq.setArqLOG(QString());
    SemOperador operador;
    ImpressaoFila job(etq, banco(), operador);

    TRvtETQ direta;
    direta.setUnidade(TRvtETQUnidade::etqMilimetros);
    direta.setModelo(TRvtETQModelo::etqZPLII);
    direta.setPorta(pasta.filePath(u"direta.txt"_s));

    qint64 nsTrabalho = 0;
    qint64 nsFachada = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        benchmark::DoNotOptimize(job.ImprimirFila(t, dados, QString(), false));
        etq.Desativar();
        nsTrabalho += relogio.nsecsElapsed();

        relogio.restart();
        direta.Ativar();
        // Each unit of an item is one row of as many labels as the template has across.
        for (const ItemFila &item : t.itens) {
            direta.IniciarEtiqueta();
            for (int coluna = 0; coluna < 3; ++coluna) {
                const int x = coluna * 33;
                int y = 1;
                for (const QString *texto : {&item.PRODUTO, &item.VALOR, &item.VALOR_ATACADO,
                         &item.CODINTERNO, &item.COR, &item.TAMANHO, &item.SIGLA, &item.EMPRESA}) {
                    direta.ImprimirTexto(TRvtETQOrientacao::orNormal, u"0"_s, 20, 20, y, x, *texto);
                    y += 2;
                }
                direta.ImprimirBarras(TRvtETQOrientacao::orNormal, TRvtTipoCodBarra::barEAN13, 2, 2,
                    y, x, item.CODBARRAS, 8, TRvtETQBarraExibeCodigo::becSIM);
            }
            direta.FinalizarEtiqueta(1, 0);
            direta.Imprimir(1, 0);
        }
        direta.Desativar();
        nsFachada += relogio.nsecsElapsed();
    }
    const double iteracoes = double(state.iterations());
    state.counters["ms_por_trabalho"] = nsTrabalho / iteracoes / 1e6;
    state.counters["etiquetas_por_segundo"]
        = benchmark::Counter(3000.0 * iteracoes / (nsTrabalho / 1e9));
    state.counters["razao_sobre_fachada"] = double(nsTrabalho) / double(nsFachada);
}
BENCHMARK(BM_FilaDaLojaEmArquivo)->Unit(benchmark::kMillisecond);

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
