#include "Sincronizacao.h"

#include "ConfigIni.h"
#include "Paths.h"
#include "SyncTestSupport.h"
#include "TDmPrincipal.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

class SincronizacaoTest : public SyncTest
{
protected:
    // "COD_EAN|NOME_PRODUTO|..." of every row, ordered by ID_GRADE.
    QStringList linhas(const QString &columns)
    {
        QSqlQuery query(m_dm.Conexao());
        TDmPrincipal::executar(
            query, u"select "_s + columns + u" from produto order by ID_GRADE, COD_EAN"_s);
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.isNull(i) ? u"<null>"_s : query.value(i).toString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    int execucoesRegistradas()
    {
        QSqlQuery query(m_dm.Conexao());
        TDmPrincipal::executar(query, u"select count(*) from sincronismo"_s);
        query.next();
        return query.value(0).toInt();
    }

    bool executa(ProgressoGravado &progresso, bool primeiroLogin = true)
    {
        m_sessao = sessao(primeiroLogin);
        return m_sync.SincServidor(progresso);
    }

    TDmPrincipal m_dm;
    SessaoUsuario m_sessao;
    Sincronizacao m_sync {m_dm, m_sessao};
};

TEST_F(SincronizacaoTest, AFirstRunAsksForEverythingInOrderAndRecordsItself)
{
    escreveDados(
        {produto(1, u"7891000100103"_s)}, empresa(u"Mercado São Jorge"_s, {}, u"Centro"_s));
    iniciaServidor();
    ProgressoGravado progresso;
    EXPECT_TRUE(executa(progresso));

    const QString query = u"?CODIGO=10001&SENHA=***&TABELA=%1&SINC=1&TYPE=%2&DATA_SINC="
                          u"&NOVA_SINCRONIA=1"_s;
    const QString catalogue = u"GET /web_control/sincronismo/sincronizaEtiquetaJSON.php"_s;
    const QStringList expected = {
        u"GET /web_control/sincronizar.php"_s,
        u"GET /web_control/sincronismo/sincronizaEmpresa.php"_s + query.arg(u"emp"_s, QString()),
        u"GET /web_control/sincronismo/empresa.zip"_s,
        u"GET /web_control/sincronismo/sincronizaCli.php"_s + query.arg(u"down"_s, QString()),
        u"GET /web_control/sincronismo/cliente.zip"_s,
        // "down" is asked twice, its archive fetched once.
        u"GET /web_control/sincronismo/sincronizaCli.php"_s + query.arg(u"down"_s, QString()),
        catalogue + query.arg(u"buscQtdTot"_s, QString()),
        catalogue + query.arg(u"prod"_s, u"0"_s),
        // An empty logo path is not fetched.
        catalogue + query.arg(u"prod"_s, u"1"_s) + u"&TABELA=promo"_s,
    };
    EXPECT_EQ(pedidos(), expected);
    EXPECT_EQ(progresso.fases,
        (QStringList {u"Sincronizando Dados com o Servidor..."_s, u"Sincronizando Produtos"_s,
            u"Sincronizando Logo"_s, u"Sincronizando Produtos Promocionais"_s,
            u"Dados Sincronizados com Sucesso!"_s}));
    EXPECT_EQ(progresso.contagens, (QStringList {u"(1/1)"_s, u"(1/0) - 1"_s, u"(1/1)"_s}));
    EXPECT_TRUE(progresso.avisos.isEmpty()) << progresso.avisos.join(u'\n').toStdString();
    EXPECT_EQ(m_sync.empresa().nome_empresa, u"Mercado São Jorge"_s);
    EXPECT_EQ(m_sync.empresa().complemento, u"Centro"_s);
    EXPECT_EQ(execucoesRegistradas(), 1);
    EXPECT_EQ(linhas(u"COD_INTERNO, COD_EAN, NOME_PRODUTO, VALOR_PRODUTO, OBS, TAMANHO, "
                     u"COD_REDUZIDO, DATA_ALT, ID_GRADE, SIGLA_UNIDADE, VALOR_ATACADO, "
                     u"QTD_ATACADO_INICIO, DESCRICAO_CLASSIFICACAO, DATA_CADASTRO, "
                     u"RAZAO_FORNECEDOR, FANTASIA_FORNECEDOR, ID_FORNECEDOR, CHECK_PROD"_s),
        QStringList {
            u"CI1|7891000100103|CAFé TORRADO ç 1|10.5|AZUL|500G||2024-02-03T04:05:06.000|1|"
            u"UN|9.9|6|MERCEARIA|2024-01-02T03:04:05.000|Fornecedor Ltda|Fornecedor|42|0"_s});

    // The next run asks for the changes since this one.
    const QString last
        = ProtocoloBackoffice::GetLastDataSinc(m_dm).replace(u'/', u'-').replace(u' ', u"%20"_s);
    ProgressoGravado again;
    EXPECT_TRUE(executa(again, false));
    EXPECT_TRUE(pedidos().contains(catalogue
        + u"?CODIGO=10001&SENHA=***&TABELA=buscQtdTot&SINC=2&TYPE=&DATA_SINC=%1"
          u"&NOVA_SINCRONIA=1"_s.arg(last)));
}

TEST_F(SincronizacaoTest, EachElementIsDeletedUpdatedOrInsertedByItsState)
{
    struct Row
    {
        QJsonObject element;
        QString
            stored; // COD_EAN|COD_REDUZIDO|CHECK_PROD|VALOR_PRODUTO|PROMO_VALOR_VAREJO, or empty
    };
    const Row rows[] = {
        /* 0 */ {produto(10, u" 789000000010 "_s, {{u"ativo"_s, u"0"_s}}), {}},
        /* 1 */ {produto(11, u"789000000011"_s, {{u"ativo"_s, u""_s}}), {}},
        /* 2 */ {produto(12, u"789000000012"_s, {{u"ativo"_s, u"2"_s}}), {}},
        /* 3 */ {produto(13, u"789000000013"_s), u"789000000013|R13|0|10.5|0"_s},
        /* 4 */
        {produto(14, u"789000000014"_s,
             {{u"custo_medio_venda"_s, QJsonValue::Null}, {u"promo_valor_varejo"_s, u"12.5"_s}}),
            u"789000000014||0|0|12.5"_s},
    };
    // Rows already stored: both spellings of 10's bar code, 11, 12 and 13 with a short code.
    for (const auto &[ean, grade] : {std::pair {u" 789000000010 "_s, 100}, {u"789000000010"_s, 101},
             {u"789000000011"_s, 11}, {u"789000000012"_s, 12}}) {
        m_dm.executarComando(
            u"insert into produto (COD_EAN, ID_GRADE) values (?, ?)"_s, {ean, grade});
    }
    m_dm.executarComando(
        u"insert into produto (COD_EAN, ID_GRADE, COD_REDUZIDO, CHECK_PROD) values (?, 13, 'R13', 1)"_s,
        {u"antigo"_s});

    QJsonArray catalogue;
    for (const Row &row : rows)
        catalogue.append(row.element);
    escreveDados(catalogue);
    iniciaServidor();
    ProgressoGravado progresso;
    EXPECT_TRUE(executa(progresso, false));

    QStringList expected;
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        if (!rows[row].stored.isEmpty())
            expected.append(rows[row].stored);
    }
    EXPECT_EQ(linhas(u"COD_EAN, COD_REDUZIDO, CHECK_PROD, VALOR_PRODUTO, PROMO_VALOR_VAREJO"_s),
        expected);
    EXPECT_EQ(linhasDoLog(u"SincProdEtiquetas"_s), QStringList());
    // Deleted elements count too; the counter's second number is the last page number.
    EXPECT_EQ(progresso.contagens.mid(0, 5),
        (QStringList {
            u"(1/0) - 1"_s, u"(1/0) - 2"_s, u"(1/0) - 3"_s, u"(1/0) - 4"_s, u"(1/0) - 5"_s}));
    // The run ends by grouping the search texts of what it changed.
    QSqlQuery pendentes(m_dm.Conexao());
    TDmPrincipal::executar(pendentes, u"select count(*) from produto_busca_pendente"_s);
    ASSERT_TRUE(pendentes.next());
    EXPECT_EQ(pendentes.value(0).toInt(), 0);
}

TEST_F(SincronizacaoTest, PagesZeroToTheAnnouncedNumberAreFetched)
{
    QJsonArray catalogue;
    for (int id = 1; id <= 5; ++id)
        catalogue.append(produto(id, u"78900000000%1"_s.arg(id)));
    escreveDados(catalogue);
    BackofficeServer::Settings settings;
    settings.pageSize = 2;
    iniciaServidor(settings);
    ProgressoGravado progresso;
    EXPECT_TRUE(executa(progresso));

    QStringList types;
    for (const QString &line : pedidos()) {
        if (line.contains(u"TABELA=prod&"_s) && !line.endsWith(u"TABELA=promo"_s))
            types.append(line.section(u"&TYPE="_s, 1).section(u'&', 0, 0));
    }
    EXPECT_EQ(types, (QStringList {u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_TRUE(progresso.contagens.contains(u"(3/2) - 1"_s));
    EXPECT_EQ(linhas(u"ID_GRADE"_s).size(), 5);
}

TEST_F(SincronizacaoTest, FailingStatementsAreLoggedAndSkipOnlyTheirElement)
{
    // The database refuses to delete one bar code and to store a promotion price of 3.
    m_dm.executarComando(u"create exception E_TESTE 'recusado pelo teste'"_s);
    m_dm.executarComando(
        u"create trigger PRODUTO_TESTE_BD for PRODUTO before delete as "
        u"begin if (trim(old.COD_EAN) = '789000000002') then exception E_TESTE; end"_s);
    m_dm.executarComando(u"create trigger PRODUTO_TESTE_BU for PRODUTO before update as "
                         u"begin if (new.PROMO_VALOR_VAREJO = 3) then exception E_TESTE; end"_s);
    m_dm.executarComando(u"insert into produto (COD_EAN, ID_GRADE) values ('789000000002', 200)"_s);
    m_dm.executarComando(
        u"insert into produto (COD_EAN, ID_GRADE) values (' 789000000002', 201)"_s);
    m_dm.executarComando(u"insert into produto (COD_EAN, ID_GRADE) values ('outro', 5)"_s);
    escreveDados(
        {produto(1, u"789000000001"_s), produto(2, u" 789000000002"_s, {{u"ativo"_s, u"0"_s}}),
            produto(3, u"789000000003"_s, {{u"data_alteracao"_s, u"ontem"_s}}),
            produto(4, u"789000000004"_s, {{u"promo_valor_varejo"_s, u"5.25"_s}}),
            produto(5, u"789000000005"_s, {{u"promo_valor_varejo"_s, u"3"_s}})});
    iniciaServidor();
    ProgressoGravado progresso;
    EXPECT_TRUE(executa(progresso, false));

    const QStringList log = linhasDoLog(u"SincProdEtiquetas"_s);
    ASSERT_EQ(log.size(), 4) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].startsWith(u"Delete Produto 1: "_s)) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(u"recusado pelo teste"_s));
    EXPECT_TRUE(log[1].startsWith(u"Delete Produto 2: "_s)) << log[1].toStdString();
    EXPECT_TRUE(log[2].startsWith(u"Insert Produto: "_s)) << log[2].toStdString();
    EXPECT_TRUE(log[2].contains(
        u"JSON: {\"ativo\":\"1\",\"caminho_imagem\":\"\",\"codigo_barra\":\"789000000003\""_s));
    EXPECT_TRUE(log[3].startsWith(u"Insert Produto: "_s)) << log[3].toStdString();
    EXPECT_EQ(progresso.logs, 4);
    EXPECT_EQ(linhas(u"ID_GRADE, COD_EAN, PROMO_VALOR_VAREJO"_s),
        (QStringList {u"1|789000000001|0"_s, u"4|789000000004|5.25"_s, u"5|outro|<null>"_s,
            u"200|789000000002|<null>"_s, u"201| 789000000002|<null>"_s}));
    // The failing promotion (product 5, second of two) leaves its counter out.
    EXPECT_EQ(progresso.contagens.last(), u"(1/2)"_s);
}

TEST_F(SincronizacaoTest, BadAnswersEndTheProductPhaseButTheRunGoesOn)
{
    struct Row
    {
        BackofficeFaults faults;
        QString logStart; // the "Geral3: " line, up to the variable part
        QStringList stored; // ID_GRADE afterwards
    };
    BackofficeFaults cut, malformed, badId, failing, empty;
    cut.cutPage = 1;
    malformed.malformedPage = 1;
    badId.badIdGrade = BackofficeFaults::Element {1, 1};
    failing.failingPaths = {u"web_control/sincronismo/sincronizaEtiquetaJSON.php"_s};
    empty.emptyPaths = failing.failingPaths;
    const Row rows[] = {
        /* 0 */ {cut, u"Geral3: "_s, {u"1"_s, u"2"_s}},
        /* 1 */
        {malformed, u"Geral3: A página 1 de produtos não é um JSON válido: "_s, {u"1"_s, u"2"_s}},
        /* 2 */
        {badId, u"Geral3: O membro \"id_grade\" não é um número inteiro: \"abc\"."_s,
            {u"1"_s, u"2"_s, u"3"_s}},
        /* 3 */ {failing, u"Geral3: HTTP 500 "_s, {}},
        /* 4 */
        {empty, u"Geral3: A quantidade de páginas de produtos não é um número inteiro: \"\"."_s,
            {}},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const ScopedRoot root;
        TDmPrincipal dm;
        SessaoUsuario user = sessao();
        Sincronizacao sync(dm, user);
        QJsonArray catalogue;
        for (int id = 1; id <= 5; ++id)
            catalogue.append(produto(id, u"78900000000%1"_s.arg(id)));
        escreveDados(catalogue);
        BackofficeServer::Settings settings;
        settings.pageSize = 2;
        settings.faults = rows[row].faults;
        if (m_server)
            m_server->stop();
        iniciaServidor(settings);

        ProgressoGravado progresso;
        EXPECT_TRUE(sync.SincServidor(progresso));
        const QStringList log = linhasDoLog(u"SincProdEtiquetas"_s);
        ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
        EXPECT_TRUE(log[0].startsWith(rows[row].logStart)) << log[0].toStdString();
        EXPECT_FALSE(log[0].contains(QString::fromLatin1(kSenha)));
        EXPECT_TRUE(progresso.fases.contains(u"Sincronizando Logo"_s));

        QSqlQuery query(dm.Conexao());
        TDmPrincipal::executar(query, u"select ID_GRADE from produto order by 1"_s);
        QStringList stored;
        while (query.next())
            stored.append(query.value(0).toString());
        EXPECT_EQ(stored, rows[row].stored);
        TDmPrincipal::executar(query, u"select count(*) from sincronismo"_s);
        query.next();
        EXPECT_EQ(query.value(0).toInt(), 1);
    }
}

TEST_F(SincronizacaoTest, AFailingPromotionRequestShowsItsMessage)
{
    escreveDados({produto(1, u"789000000001"_s, {{u"promo_valor_varejo"_s, u"2"_s}})});
    BackofficeServer::Settings settings;
    settings.faults.failingPaths = {u"web_control/sincronismo/sincronizaEtiquetaJSON.php"_s};
    iniciaServidor(settings);
    ProgressoGravado progresso;
    EXPECT_TRUE(executa(progresso));
    EXPECT_EQ(progresso.avisos,
        QStringList {u"Ravelto QN: Não foi possível sincronizar os produtos. Mensagem Técnica: "
                     u"HTTP 500 Internal Server Error (http://127.0.0.1:%1/web_control/sincronismo/"
                     u"sincronizaEtiquetaJSON.php?CODIGO=10001&SENHA=***&TABELA=prod&SINC=1&TYPE=1"
                     u"&DATA_SINC=&NOVA_SINCRONIA=1&TABELA=promo)I - Prod - Nome: 0  "_s.arg(
                         m_server->port())});
    EXPECT_EQ(execucoesRegistradas(), 1);
}

TEST_F(SincronizacaoTest, AFailedProbeEndsTheRunAndRecordsNothing)
{
    escreveDados({produto(1, u"789000000001"_s)});
    BackofficeServer::Settings settings;
    settings.faults.failingPaths = {u"web_control/sincronizar.php"_s};
    iniciaServidor(settings);
    ProgressoGravado progresso;
    try {
        executa(progresso);
        ADD_FAILURE() << "the probe failure did not end the run";
    } catch (const FalhaTesteConexao &failure) {
        EXPECT_TRUE(failure.texto().startsWith(u"HTTP 500 Internal Server Error (http://"_s));
    }
    EXPECT_EQ(pedidos(), QStringList {u"GET /web_control/sincronizar.php"_s});
    EXPECT_EQ(execucoesRegistradas(), 0);
    const QStringList log = linhasDoLog(u"SincRequestEtiquetas"_s);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(u"Mensagem Técnica: HTTP 500 Internal Server Error"_s));
}

TEST_F(SincronizacaoTest, CompanyDataFailuresAreShownOrLogged)
{
    struct Row
    {
        QString payload;
        bool damagedZip;
        QString aviso; // start of the message box text, or empty
        QString log; // start of the SincEmpresaEtiquetas line, or empty
        QString nome;
    };
    const Row rows[] = {
        /* 0 */ {empresa(u"Loja A"_s, {}, u"x"_s) + u'#' + empresa(u"Loja B"_s, {}, u"y"_s), false,
            {}, {}, u"Loja B"_s},
        /* 1 */
        {empresa(u"Loja A"_s, {}, u"x"_s), true,
            u"Zadozuvod: O arquivo compactado \"empresa.zip\" está danificado: "_s, {}, {}},
        /* 2 */
        {u"a:1,b:2,nome: Curta ,d:4"_s, false, {},
            u"Mensagem Técnica: O registro da empresa tem 4 campos; o campo 28 não veio."_s, {}},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const ScopedRoot root;
        TDmPrincipal dm;
        SessaoUsuario user = sessao();
        Sincronizacao sync(dm, user);
        escreveDados({}, rows[row].payload);
        BackofficeServer::Settings settings;
        settings.faults.damagedZip = rows[row].damagedZip;
        if (m_server)
            m_server->stop();
        iniciaServidor(settings);
        ProgressoGravado progresso;
        EXPECT_TRUE(sync.SincServidor(progresso));
        EXPECT_EQ(sync.empresa().nome_empresa, rows[row].nome);
        const QStringList log = linhasDoLog(u"SincEmpresaEtiquetas"_s);
        if (rows[row].aviso.isEmpty()) {
            EXPECT_TRUE(progresso.avisos.isEmpty());
        } else {
            ASSERT_EQ(progresso.avisos.size(), 2); // "emp", then "down"
            EXPECT_TRUE(progresso.avisos[0].startsWith(rows[row].aviso))
                << progresso.avisos[0].toStdString();
        }
        if (rows[row].log.isEmpty()) {
            EXPECT_TRUE(log.isEmpty());
        } else {
            ASSERT_EQ(log.size(), 1);
            EXPECT_EQ(log[0], rows[row].log);
        }
        EXPECT_FALSE(QFileInfo::exists(Paths::join(Paths::dataFolder(), u"empresa.zip"_s)));
        EXPECT_FALSE(QFileInfo::exists(Paths::join(Paths::dataFolder(), u"empresa.nx1"_s)));
    }
}

class ReentrantProgress final : public ProgressoSincronizacao
{
public:
    explicit ReentrantProgress(Sincronizacao &sync)
        : m_sync(sync)
    { }
    void aguarde(const QString &) override
    {
        ProgressoGravado inner;
        if (!m_sync.SincServidor(inner))
            ++ignored;
    }
    void contagem(const QString &) override { }
    void progresso(int, int) override { }
    void salvandoLogs(bool) override { }
    void aviso(const QString &, const QString &) override { }

    Sincronizacao &m_sync;
    int ignored = 0;
};

TEST_F(SincronizacaoTest, ARunAskedForDuringARunIsIgnored)
{
    escreveDados({produto(1, u"789000000001"_s)});
    iniciaServidor();
    m_sessao = sessao();
    ReentrantProgress progresso(m_sync);
    EXPECT_TRUE(m_sync.SincServidor(progresso));
    EXPECT_EQ(progresso.ignored, 5);
    EXPECT_EQ(execucoesRegistradas(), 1);
    EXPECT_FALSE(m_sync.emExecucao());
}

} // namespace
