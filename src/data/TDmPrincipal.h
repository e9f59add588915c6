#pragma once

#include "DatabaseSettings.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <memory>

// The data module: the connection to the station's database, the shared queries
// of the user-interface thread and the small operations the windows share.
//
// Each thread gets its own connection to the same database (a Qt connection
// belongs to the thread that opened it); workers call fecharConexaoDaThread()
// before they end. Statements run in the driver's automatic transaction, which
// is committed as soon as a changing statement has run.
class TDmPrincipal final
{
public:
    // Opens the connection at once; a failure is silent, as at program start, and
    // the next use tries again and raises the database's error text.
    explicit TDmPrincipal(DatabaseSettings settings = DatabaseSettings::fromDeployment());
    ~TDmPrincipal();
    TDmPrincipal(const TDmPrincipal &) = delete;
    TDmPrincipal &operator=(const TDmPrincipal &) = delete;

    const DatabaseSettings &settings() const { return m_settings; }

    // The calling thread's open connection. A missing local file is created from
    // the schema first. Throws Erro with the database's error text.
    QSqlDatabase Conexao();
    void fecharConexaoDaThread();

    // A new query on the calling thread's connection; the caller owns it.
    std::unique_ptr<QSqlQuery> getQuery();

    // Prepares, binds and runs a statement; throws Erro with the database's text.
    static void executar(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
    // Runs an already prepared and bound query.
    static void executar(QSqlQuery &query);
    // A changing statement on a query of its own, committed right after it.
    void executarComando(const QString &sql, const QVariantList &values = {});

    int getLastIdEtqCampo();
    void deleteEtqCampos(const QString &idEtq);
    void VerificaCampoTabela(const QString &tabela, const QString &campo, const QString &tipo);
    // Creates index `indice` on `tabela` (`coluna`) when the database lacks it.
    void verificaIndice(const QString &indice, const QString &tabela, const QString &coluna);
    // The checks run each time the main window is shown.
    void verificaEstrutura();
    // Gives an older file the product key and the search tables its triggers keep
    // (see busca_produtos.sql), filling them for the products it holds.
    void verificaBuscaProdutos();
    // Rebuilds the search texts of the blocks whose products have changed. The
    // search finds the same products without it, only more slowly; it runs after
    // a synchronisation and when the main window is shown.
    void agrupaBuscaProdutos();

    // Shared queries of the user-interface thread.
    QSqlQuery &FDQuery();
    QSqlQuery &FDBuscaProd();
    QSqlQuery &QueryCampoEditavel();
    QSqlQuery &QueryAux();

private:
    QString connectionNameForThisThread() const;
    void createLocalDatabase(const QString &connectionName);
    void noteOwnerOfFile();
    QString describeOpenFailure(const QString &databaseText) const;
    QSqlQuery &sharedQuery(std::unique_ptr<QSqlQuery> &slot);
    bool existe(const QString &consulta, const QString &nome);

    DatabaseSettings m_settings;
    QMutex m_lock; // guards m_connections and file creation
    QStringList m_connections;
    bool m_ownerNoted = false;
    bool m_arquivoNovo = false; // created by this object, search tables not built yet

    std::unique_ptr<QSqlQuery> m_fdQuery;
    std::unique_ptr<QSqlQuery> m_fdBuscaProd;
    std::unique_ptr<QSqlQuery> m_queryCampoEditavel;
    std::unique_ptr<QSqlQuery> m_queryAux;
};
