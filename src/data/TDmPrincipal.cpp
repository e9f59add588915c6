#include "TDmPrincipal.h"

#include "Erro.h"
#include "FirebirdFile.h"
#include "GravaLog.h"
#include "SqlScript.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

QString ownerFileOf(const QString &database)
{
    return database + u".em-uso"_s;
}

QString errorText(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? u"Erro desconhecido do banco de dados."_s : text;
}

bool isIdentifier(const QString &name)
{
    static const QRegularExpression identifier(u"^[A-Za-z][A-Za-z0-9_$]{0,62}$"_s);
    return identifier.match(name).hasMatch();
}

bool isColumnType(const QString &type)
{
    static const QRegularExpression columnType(u"^[A-Za-z][A-Za-z0-9_ (),]{0,62}$"_s);
    return columnType.match(type).hasMatch();
}

// Runs each statement as written: procedure and trigger bodies name their
// variables with ":", which must not be taken for parameters.
void executaScript(const QSqlDatabase &database, const QString &recurso)
{
    QFile script(recurso);
    script.open(QIODevice::ReadOnly);
    for (const QString &statement : SqlScript::split(QString::fromUtf8(script.readAll()))) {
        QSqlQuery query(database);
        if (!query.exec(statement))
            throw Erro(errorText(query.lastError()));
    }
}

} // namespace

TDmPrincipal::TDmPrincipal(DatabaseSettings settings)
    : m_settings(std::move(settings))
{
    try {
        Conexao();
    } catch (const Erro &) {
        // Program start goes on without a connection; the first use reports.
    }
}

TDmPrincipal::~TDmPrincipal()
{
    m_fdQuery.reset();
    m_fdBuscaProd.reset();
    m_queryCampoEditavel.reset();
    m_queryAux.reset();
    QMutexLocker locker(&m_lock);
    for (const QString &name : std::as_const(m_connections)) {
        {
            QSqlDatabase database = QSqlDatabase::database(name, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (m_ownerNoted)
        QFile::remove(ownerFileOf(m_settings.database));
}

QString TDmPrincipal::connectionNameForThisThread() const
{
    return u"zadozuvod-%1-%2"_s.arg(reinterpret_cast<quintptr>(this))
        .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

QSqlDatabase TDmPrincipal::Conexao()
{
    const QString name = connectionNameForThisThread();
    QSqlDatabase database;
    {
        QMutexLocker locker(&m_lock);
        if (QSqlDatabase::contains(name)) {
            database = QSqlDatabase::database(name, false);
            if (database.isOpen())
                return database;
        } else {
            database = QSqlDatabase::addDatabase(u"QIBASE"_s, name);
            database.setDatabaseName(m_settings.database);
            database.setUserName(m_settings.user);
            database.setPassword(m_settings.password);
            database.setConnectOptions(u"ISC_DPB_LC_CTYPE="_s + m_settings.characterSet);
            m_connections.append(name);
        }
        if (!m_settings.isServer() && !QFileInfo::exists(m_settings.database))
            createLocalDatabase(name);
    }
    if (!database.open())
        throw Erro(describeOpenFailure(errorText(database.lastError())));
    noteOwnerOfFile();
    bool arquivoNovo = false;
    {
        QMutexLocker locker(&m_lock);
        std::swap(arquivoNovo, m_arquivoNovo);
    }
    if (arquivoNovo)
        verificaBuscaProdutos();
    return database;
}

void TDmPrincipal::fecharConexaoDaThread()
{
    const QString name = connectionNameForThisThread();
    QMutexLocker locker(&m_lock);
    if (!m_connections.removeOne(name))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void TDmPrincipal::createLocalDatabase(const QString &connectionName)
{
    FirebirdFile::create(m_settings);
    try {
        QSqlDatabase database = QSqlDatabase::database(connectionName, false);
        if (!database.open())
            throw Erro(errorText(database.lastError()));
        executaScript(database, u":/data/schema.sql"_s);
        database.close();
        m_arquivoNovo = true;
    } catch (const Erro &error) {
        // Only a file we have just created is removed, so the next start retries.
        QSqlDatabase::database(connectionName, false).close();
        QFile::remove(m_settings.database);
        throw Erro(u"Não foi possível criar o banco de dados \"%1\": %2"_s.arg(
            m_settings.database, error.mensagem()));
    }
}

void TDmPrincipal::noteOwnerOfFile()
{
    if (m_settings.isServer())
        return;
    QMutexLocker locker(&m_lock);
    if (m_ownerNoted)
        return;
    QFile owner(ownerFileOf(m_settings.database));
    if (owner.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        owner.write(u"%1 (processo %2)"_s.arg(QCoreApplication::applicationName())
                        .arg(QCoreApplication::applicationPid())
                        .toUtf8());
        m_ownerNoted = true;
    }
}

QString TDmPrincipal::describeOpenFailure(const QString &databaseText) const
{
    // Embedded Firebird lets one process at a time open a file.
    if (!databaseText.contains(u"already opened"_s, Qt::CaseInsensitive)
        && !databaseText.contains(u"incompatible with current"_s, Qt::CaseInsensitive))
        return databaseText;
    QFile owner(ownerFileOf(m_settings.database));
    QString who = u"outro programa"_s;
    if (owner.open(QIODevice::ReadOnly)) {
        const QString noted = QString::fromUtf8(owner.readAll()).trimmed();
        if (!noted.isEmpty())
            who = noted;
    }
    return u"O banco de dados \"%1\" já está aberto por %2. Feche esse programa e tente "
           u"novamente, ou configure um servidor Firebird (servidor:caminho) para que vários "
           u"programas usem o banco ao mesmo tempo."_s.arg(m_settings.database, who);
}

std::unique_ptr<QSqlQuery> TDmPrincipal::getQuery()
{
    return std::make_unique<QSqlQuery>(Conexao());
}

void TDmPrincipal::executar(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        throw Erro(errorText(query.lastError()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    executar(query);
}

void TDmPrincipal::executar(QSqlQuery &query)
{
    if (!query.exec())
        throw Erro(errorText(query.lastError()));
}

void TDmPrincipal::executarComando(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(Conexao());
    executar(query, sql, values);
}

int TDmPrincipal::getLastIdEtqCampo()
{
    QSqlQuery query(Conexao());
    executar(query, u" select coalesce(max(CODIGO),0) + 1 as LASID from etiqueta_p_campos "_s);
    return query.next() ? query.value(0).toInt() : 1;
}

void TDmPrincipal::deleteEtqCampos(const QString &idEtq)
{
    executarComando(u"delete from etiqueta_p_campos where FK_ETIQUETAS = ?"_s, {idEtq.toInt()});
}

void TDmPrincipal::VerificaCampoTabela(
    const QString &tabela, const QString &campo, const QString &tipo)
{
    // The names come from our own code, but the ALTER statement cannot bind them.
    if (!isIdentifier(tabela) || !isIdentifier(campo) || !isColumnType(tipo))
        throw Erro(u"Estrutura inválida para verificação: %1.%2 %3"_s.arg(tabela, campo, tipo));
    bool exists = false;
    {
        QSqlQuery query(Conexao());
        executar(query,
            u"select * from rdb$relation_fields where RDB$RELATION_FIELDS.rdb$relation_name "
            u"= :TABELA AND RDB$RELATION_FIELDS.RDB$FIELD_NAME = :CAMPO"_s,
            {tabela.toUpper(), campo.toUpper()});
        exists = query.next();
    }
    if (!exists)
        executarComando(u"ALTER TABLE "_s + tabela + u" ADD "_s + campo + u' ' + tipo);
}

void TDmPrincipal::verificaIndice(
    const QString &indice, const QString &tabela, const QString &coluna)
{
    if (!isIdentifier(indice) || !isIdentifier(tabela) || !isIdentifier(coluna))
        throw Erro(
            u"Índice inválido para verificação: %1 em %2 (%3)"_s.arg(indice, tabela, coluna));
    if (!existe(u"select 1 from rdb$indices where rdb$index_name = ?"_s, indice.toUpper()))
        executarComando(u"CREATE INDEX "_s + indice + u" ON "_s + tabela + u" ("_s + coluna + u')');
}

void TDmPrincipal::verificaEstrutura()
{
    VerificaCampoTabela(u"ETIQUETAS_P"_s, u"INVERTIDO"_s, u"CHAR(1)"_s);
    VerificaCampoTabela(u"ETIQUETAS_P"_s, u"ORIENTACAO"_s, u"VARCHAR(10)"_s);
    // Older files lack them; large catalogues need them for every look-up.
    verificaIndice(u"IDX_PRODUTO_ID_GRADE"_s, u"PRODUTO"_s, u"ID_GRADE"_s);
    verificaIndice(u"IDX_PRODUTO_COD_EAN"_s, u"PRODUTO"_s, u"COD_EAN"_s);
    verificaBuscaProdutos();
    try {
        agrupaBuscaProdutos();
    } catch (const Erro &error) {
        // Another station may be grouping the same blocks; the search finds every
        // product without it, so the window goes on.
        GravaLog(u"BuscaProdutos"_s, {error.mensagem()});
    }
}

bool TDmPrincipal::existe(const QString &consulta, const QString &nome)
{
    QSqlQuery query(Conexao());
    executar(query, consulta, {nome});
    return query.next();
}

void TDmPrincipal::verificaBuscaProdutos()
{
    // The key's index is made last: its presence says every step before it ran.
    static const QString indiceDaChave = u"IDX_PRODUTO_ID_PRODUTO"_s;
    if (existe(u"select 1 from rdb$indices where rdb$index_name = ?"_s, indiceDaChave))
        return;
    VerificaCampoTabela(u"PRODUTO"_s, u"ID_PRODUTO"_s, u"INTEGER"_s);
    if (!existe(u"select 1 from rdb$generators where rdb$generator_name = ?"_s, u"GEN_PRODUTO"_s))
        executarComando(u"CREATE GENERATOR GEN_PRODUTO"_s);
    const auto verificaTabela = [this](const QString &tabela, const QString &definicao) {
        if (!existe(u"select 1 from rdb$relations where rdb$relation_name = ?"_s, tabela))
            executarComando(u"CREATE TABLE "_s + tabela + u" ("_s + definicao + u')');
    };
    verificaTabela(u"PRODUTO_BUSCA"_s,
        u"ID_PRODUTO INTEGER NOT NULL, TEXTO VARCHAR(242), "
        u"CONSTRAINT PK_PRODUTO_BUSCA PRIMARY KEY (ID_PRODUTO)"_s);
    verificaTabela(u"PRODUTO_BUSCA_BLOCO"_s,
        u"BLOCO INTEGER NOT NULL, TEXTO VARCHAR(16000) CHARACTER SET NONE, "
        u"CONSTRAINT PK_PRODUTO_BUSCA_BLOCO PRIMARY KEY (BLOCO)"_s);
    verificaTabela(u"PRODUTO_BUSCA_PENDENTE"_s, u"BLOCO INTEGER NOT NULL"_s);
    verificaIndice(u"IDX_PRODUTO_BUSCA_PENDENTE"_s, u"PRODUTO_BUSCA_PENDENTE"_s, u"BLOCO"_s);
    executaScript(Conexao(), u":/data/busca_produtos.sql"_s);
    // Products stored before the triggers get their key; the update trigger then
    // writes their search rows.
    executarComando(
        u"UPDATE PRODUTO SET ID_PRODUTO = GEN_ID(GEN_PRODUTO, 1) WHERE ID_PRODUTO IS NULL"_s);
    verificaIndice(indiceDaChave, u"PRODUTO"_s, u"ID_PRODUTO"_s);
}

void TDmPrincipal::agrupaBuscaProdutos()
{
    executarComando(u"EXECUTE PROCEDURE AGRUPA_BUSCA_PRODUTOS"_s);
}

QSqlQuery &TDmPrincipal::sharedQuery(std::unique_ptr<QSqlQuery> &slot)
{
    if (!slot)
        slot = std::make_unique<QSqlQuery>(Conexao());
    return *slot;
}

QSqlQuery &TDmPrincipal::FDQuery()
{
    return sharedQuery(m_fdQuery);
}
QSqlQuery &TDmPrincipal::FDBuscaProd()
{
    return sharedQuery(m_fdBuscaProd);
}
QSqlQuery &TDmPrincipal::QueryCampoEditavel()
{
    return sharedQuery(m_queryCampoEditavel);
}
QSqlQuery &TDmPrincipal::QueryAux()
{
    return sharedQuery(m_queryAux);
}
