// A first synchronisation of 100,000 products from the substitute back office, run by
// zadozuvod-sync as a shop would overnight; a second run with 100 changed products;
// and the engine's own limit: the same rows inserted in one transaction. The back
// office runs in a process of its own and this one stays small, because a child's
// peak memory as the kernel reports it starts from its parent's size.
#include "TDmPrincipal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace Qt::StringLiterals;

extern char **environ;

namespace {

constexpr int kProdutos = 100000;

struct Catalogo
{
    QTemporaryDir pasta;
    QString dados() const { return pasta.filePath(u"backoffice"_s); }
};

Catalogo &catalogo()
{
    static Catalogo shared;
    static const bool written = [] {
        return QProcess::execute(QString::fromUtf8(ZADOZUVOD_BACKOFFICE_EXECUTABLE),
                   {u"--generate"_s, QString::number(kProdutos), u"--seed"_s, u"1"_s, u"--out"_s,
                       shared.dados()})
            == 0;
    }();
    Q_UNUSED(written);
    return shared;
}

// The substitute back office on a free port, for the lifetime of the object.
class Servidor final
{
public:
    explicit Servidor(const QString &dados)
    {
        m_process.setProgram(QString::fromUtf8(ZADOZUVOD_BACKOFFICE_EXECUTABLE));
        m_process.setArguments({u"--data"_s, dados, u"--port"_s, u"0"_s});
        m_process.start();
        m_process.waitForReadyRead(120000);
        const QByteArray line = m_process.readLine().trimmed();
        m_port = line.mid(line.lastIndexOf(':') + 1).chopped(1).toInt();
    }
    ~Servidor()
    {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }
    Servidor(const Servidor &) = delete;
    Servidor &operator=(const Servidor &) = delete;

    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

void apontaPara(const Servidor &server, const QString &root)
{
    qputenv("ZADOZUVOD_BASE_URL", "http://127.0.0.1:" + QByteArray::number(server.port()) + "/");
    qputenv("RAVELTO_ROOT", root.toLocal8Bit());
    qputenv("ZADOZUVOD_SENHA", "demo");
}

// Runs the tool; its peak resident memory in MB, or -1 when it failed.
double rodaFerramenta()
{
    const char *argv[] = {ZADOZUVOD_SYNC_EXECUTABLE, "--usuario", "10001", nullptr};
    // Its progress lines would bury the results.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned
        = posix_spawn(&pid, argv[0], &quiet, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_PrimeiraSincronizacao(benchmark::State &state)
{
    const Servidor server(catalogo().dados());
    for (auto _ : state) {
        QTemporaryDir root;
        apontaPara(server, root.path());
        const double memoryMb = rodaFerramenta();
        if (memoryMb < 0)
            state.SkipWithError("zadozuvod-sync failed");
        state.counters["pico_MB"] = memoryMb;
    }
}

void BM_SegundaSincronizacao(benchmark::State &state)
{
    QTemporaryDir root;
    {
        const Servidor server(catalogo().dados());
        apontaPara(server, root.path());
        if (rodaFerramenta() < 0) {
            state.SkipWithError("the first run failed");
            return;
        }
    }
    // 100 products changed after the first run.
    QTemporaryDir changed;
    QDir().mkpath(changed.path());
    for (const QString &name : QDir(catalogo().dados()).entryList(QDir::Files))
        QFile::copy(QDir(catalogo().dados()).filePath(name), changed.filePath(name));
    QFile reader(changed.filePath(u"catalogue.json"_s));
    reader.open(QIODevice::ReadOnly);
    QJsonArray products = QJsonDocument::fromJson(reader.readAll()).array();
    reader.close();
    for (int i = 0; i < 100; ++i) {
        QJsonObject product = products.at(i * 997).toObject();
        product.insert(u"data_alteracao"_s, u"2099-01-01 00:00:00"_s);
        product.insert(u"descricao"_s, u"Alterado %1"_s.arg(i));
        products.replace(i * 997, product);
    }
    QFile writer(changed.filePath(u"catalogue.json"_s));
    writer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    writer.write(QJsonDocument(products).toJson(QJsonDocument::Compact));
    writer.close();

    const Servidor server(changed.path());
    apontaPara(server, root.path());
    for (auto _ : state) {
        if (rodaFerramenta() < 0)
            state.SkipWithError("zadozuvod-sync failed");
    }
}

void BM_InsercaoSimples(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir root;
        qputenv("RAVELTO_ROOT", root.path().toLocal8Bit());
        TDmPrincipal dm;
        {
            QSqlDatabase database = dm.Conexao();
            database.transaction();
            QSqlQuery insert(database);
            insert.prepare(u"insert into PRODUTO (COD_INTERNO, COD_EAN, NOME_PRODUTO, "
                           u"VALOR_PRODUTO, OBS, TAMANHO, COD_REDUZIDO, DATA_ALT, ID_GRADE, "
                           u"SIGLA_UNIDADE, VALOR_ATACADO, QTD_ATACADO_INICIO, "
                           u"DESCRICAO_CLASSIFICACAO, DATA_CADASTRO, RAZAO_FORNECEDOR, "
                           u"FANTASIA_FORNECEDOR, ID_FORNECEDOR, CAMINHO_IMAGEM, CHECK_PROD, "
                           u"PROMO_DISPONIVEL_INICIO, PROMO_DISPONIVEL_FINAL, PROMO_VALOR_VAREJO, "
                           u"PROMO_VALOR_ATACADO) values (?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, "
                           u"?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"_s);
            const QDateTime moment(QDate(2024, 3, 1), QTime(8, 5, 9));
            for (int i = 0; i < kProdutos; ++i) {
                const QVariantList values = {u"CI%1"_s.arg(i),
                    u"7891%1"_s.arg(i, 9, 10, QChar(u'0')), u"PRODUTO DE DEMONSTRAÇÃO %1"_s.arg(i),
                    12.5, u"AZUL"_s, u"M"_s, moment, qint64(i), u"UN"_s, 11.0, 6.0, u"MERCEARIA"_s,
                    moment, u"Fornecedor Ltda"_s, u"Fornecedor"_s, 42, u"501/p%1.png"_s.arg(i),
                    u"2024-03-01 08:00:00"_s, u"2036-03-01 08:00:00"_s, 0.0, 0.0};
                for (int v = 0; v < values.size(); ++v)
                    insert.bindValue(v, values.at(v));
                if (!insert.exec()) {
                    state.SkipWithError("insert failed");
                    break;
                }
            }
            insert.finish();
            database.commit();
        }
        dm.fecharConexaoDaThread();
    }
}

} // namespace

BENCHMARK(BM_PrimeiraSincronizacao)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SegundaSincronizacao)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InsercaoSimples)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    catalogo();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
