#include "DownloadImagens.h"

#include "ClienteSincronizacao.h"
#include "Erro.h"
#include "ImagensProduto.h"
#include "ProtocoloBackoffice.h"
#include "TDmPrincipal.h"

#include <QMutex>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> g_emExecucao = false;
QMutex g_lock; // guards g_worker
std::unique_ptr<QThread> g_worker;

QStringList caminhosParaBaixar(TDmPrincipal &dataModule, bool forcar)
{
    QString sql = u"Select CAMINHO_IMAGEM from PRODUTO where CAMINHO_IMAGEM <> '' "_s;
    QVariantList values;
    if (!forcar) {
        sql += u" and data_alt > :lastSinc"_s;
        const QString last = ProtocoloBackoffice::GetLastDataSinc(dataModule);
        values.append(last.isEmpty()
                ? QVariant(QMetaType::fromType<QDateTime>())
                : QVariant(QDateTime::fromString(last, u"yyyy/MM/dd HH:mm:ss"_s)));
    }
    QSqlQuery query(dataModule.Conexao());
    TDmPrincipal::executar(query, sql, values);
    QStringList paths;
    while (query.next())
        paths.append(query.value(0).toString());
    return paths;
}

} // namespace

int DownloadImagens::baixarTodas(TDmPrincipal &dataModule, const Pedido &pedido)
{
    int count = 0;
    try {
        const QStringList paths = caminhosParaBaixar(dataModule, pedido.forcarSincProdutos);
        count = int(paths.size());
        ClienteSincronizacao cliente;
        cliente.setProxy(pedido.proxy);
        int k = 1;
        for (const QString &path : paths) {
            ImagensProduto::BaixarImagemProduto(cliente, path, pedido.resolucao);
            ++k;
            if (pedido.titulo)
                pedido.titulo(pedido.tituloLembrado + u" - "_s
                    + u"Baixando Imagens (%1/%2)"_s.arg(k).arg(count));
        }
        ConfigIni().setForcarSincProdutos(false);
    } catch (const std::exception &) {
        // A failing query ends the run silently.
    }
    if (pedido.titulo)
        pedido.titulo(pedido.tituloLembrado);
    return count;
}

void DownloadImagens::SincImagensThreadh(TDmPrincipal &dataModule, Pedido pedido)
{
    bool idle = false;
    if (!g_emExecucao.compare_exchange_strong(idle, true))
        throw AbortoSilencioso();
    QMutexLocker locker(&g_lock);
    if (g_worker) {
        g_worker->wait(); // it has cleared the flag and is about to end
        g_worker.reset();
    }
    g_worker.reset(QThread::create([&dataModule, pedido = std::move(pedido)] {
        baixarTodas(dataModule, pedido);
        dataModule.fecharConexaoDaThread();
        g_emExecucao = false;
    }));
    g_worker->start();
}

bool DownloadImagens::emExecucao()
{
    return g_emExecucao;
}

void DownloadImagens::aguardarTermino()
{
    QMutexLocker locker(&g_lock);
    if (g_worker) {
        g_worker->wait();
        g_worker.reset();
    }
}
