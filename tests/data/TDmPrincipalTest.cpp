#include "TDmPrincipal.h"

#include "DatabaseSettings.h"
#include "Erro.h"
#include "GravaLog.h"
#include "Paths.h"
#include "ScopedRoot.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDmPrincipalTest : public ::testing::Test
{
protected:
    // "VARCHAR(20)", "DECIMAL(18,3)", "TIMESTAMP"... for every column of a table.
    QMap<QString, QString> columnTypes(TDmPrincipal &dm, const QString &table)
    {
        QSqlQuery query(dm.Conexao());
        TDmPrincipal::executar(query,
            u"select trim(rf.rdb$field_name), f.rdb$field_type, f.rdb$field_sub_type, "
            u"f.rdb$character_length, f.rdb$field_precision, f.rdb$field_scale "
            u"from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
            u"rf.rdb$field_source where rf.rdb$relation_name = ?"_s,
            {table});
        QMap<QString, QString> types;
        while (query.next()) {
            const int type = query.value(1).toInt();
            const int length = query.value(3).toInt();
            const int precision = query.value(4).toInt();
            const int scale = -query.value(5).toInt();
            QString name;
            if (scale > 0)
                name = u"DECIMAL(%1,%2)"_s.arg(precision).arg(scale);
            else if (type == 37)
                name = u"VARCHAR(%1)"_s.arg(length);
            else if (type == 14)
                name = u"CHAR(%1)"_s.arg(length);
            else
                name = QMap<int, QString> {{7, u"SMALLINT"_s}, {8, u"INTEGER"_s}, {16, u"BIGINT"_s},
                    {35, u"TIMESTAMP"_s}, {261, u"BLOB TEXT"_s}}
                           .value(type, QString::number(type));
            types.insert(query.value(0).toString(), name);
        }
        return types;
    }

    void insertTemplate(TDmPrincipal &dm, int codigo)
    {
        dm.executarComando(u"insert into etiquetas_p (CODIGO, DESCRICAO) values (?, ?)"_s,
            {codigo, u"Gôndola %1"_s.arg(codigo)});
    }

    void insertField(TDmPrincipal &dm, int codigo, int template_)
    {
        dm.executarComando(
            u"insert into etiqueta_p_campos (CODIGO, FK_ETIQUETAS, DESCRICAO) values (?, ?, ?)"_s,
            {codigo, template_, u"PRODUTO"_s});
    }

    int count(TDmPrincipal &dm, const QString &sql)
    {
        QSqlQuery query(dm.Conexao());
        TDmPrincipal::executar(query, sql);
        return query.next() ? query.value(0).toInt() : -1;
    }

    ScopedRoot m_root;
};

} // namespace

TEST_F(TDmPrincipalTest, AMissingFileIsCreatedWithTheWholeSchema)
{
    ASSERT_FALSE(QFileInfo::exists(Paths::localDatabase()));
    TDmPrincipal dm;
    EXPECT_TRUE(QFileInfo::exists(Paths::localDatabase()));

    const QMap<QString, QString> produto {
        {u"COD_INTERNO"_s, u"VARCHAR(20)"_s},
        {u"COD_EAN"_s, u"VARCHAR(20)"_s},
        {u"NOME_PRODUTO"_s, u"VARCHAR(200)"_s},
        {u"VALOR_PRODUTO"_s, u"DECIMAL(18,3)"_s},
        {u"OBS"_s, u"VARCHAR(80)"_s},
        {u"TAMANHO"_s, u"VARCHAR(15)"_s},
        {u"COD_REDUZIDO"_s, u"VARCHAR(15)"_s},
        {u"DATA_ALT"_s, u"TIMESTAMP"_s},
        {u"ID_GRADE"_s, u"BIGINT"_s},
        {u"SIGLA_UNIDADE"_s, u"VARCHAR(15)"_s},
        {u"VALOR_ATACADO"_s, u"DECIMAL(18,3)"_s},
        {u"QTD_ATACADO_INICIO"_s, u"DECIMAL(18,3)"_s},
        {u"DESCRICAO_CLASSIFICACAO"_s, u"VARCHAR(100)"_s},
        {u"DATA_CADASTRO"_s, u"TIMESTAMP"_s},
        {u"RAZAO_FORNECEDOR"_s, u"VARCHAR(150)"_s},
        {u"FANTASIA_FORNECEDOR"_s, u"VARCHAR(150)"_s},
        {u"ID_FORNECEDOR"_s, u"INTEGER"_s},
        {u"CAMINHO_IMAGEM"_s, u"VARCHAR(255)"_s},
        {u"CHECK_PROD"_s, u"SMALLINT"_s},
        {u"PROMO_DISPONIVEL_INICIO"_s, u"VARCHAR(19)"_s},
        {u"PROMO_DISPONIVEL_FINAL"_s, u"VARCHAR(19)"_s},
        {u"PROMO_VALOR_VAREJO"_s, u"DECIMAL(18,4)"_s},
        {u"PROMO_VALOR_ATACADO"_s, u"DECIMAL(18,4)"_s},
        {u"ID_PRODUTO"_s, u"INTEGER"_s},
    };
    EXPECT_EQ(columnTypes(dm, u"PRODUTO"_s), produto);
    const QMap<QString, QString> busca {
        {u"ID_PRODUTO"_s, u"INTEGER"_s}, {u"TEXTO"_s, u"VARCHAR(242)"_s}};
    EXPECT_EQ(columnTypes(dm, u"PRODUTO_BUSCA"_s), busca);

    const QMap<QString, QString> etiquetasP {
        {u"CODIGO"_s, u"INTEGER"_s},
        {u"DESCRICAO"_s, u"VARCHAR(50)"_s},
        {u"LARGURA"_s, u"DECIMAL(18,2)"_s},
        {u"ALTURA"_s, u"DECIMAL(18,2)"_s},
        {u"ESQUERDA"_s, u"DECIMAL(18,2)"_s},
        {u"TOPO"_s, u"DECIMAL(18,2)"_s},
        {u"COLUNAS"_s, u"INTEGER"_s},
        {u"ESPACAMENTO"_s, u"DECIMAL(18,2)"_s},
        {u"BARRA_ALTURA"_s, u"DECIMAL(18,2)"_s},
        {u"BARRA_LARGURA"_s, u"DECIMAL(18,2)"_s},
        {u"BARRA_FINA"_s, u"DECIMAL(18,2)"_s},
        {u"PORTA"_s, u"VARCHAR(100)"_s},
        {u"MODELO"_s, u"VARCHAR(30)"_s},
        {u"DPI"_s, u"VARCHAR(20)"_s},
        {u"BACKFEED"_s, u"VARCHAR(20)"_s},
        {u"INVERTIDO"_s, u"CHAR(1)"_s},
        {u"ORIENTACAO"_s, u"VARCHAR(10)"_s},
        {u"AVANCO_FEED"_s, u"INTEGER"_s},
        {u"ESPACO_TEXTO"_s, u"SMALLINT"_s},
    };
    EXPECT_EQ(columnTypes(dm, u"ETIQUETAS_P"_s), etiquetasP);

    const QMap<QString, QString> campos {
        {u"CODIGO"_s, u"INTEGER"_s},
        {u"FK_ETIQUETAS"_s, u"INTEGER"_s},
        {u"DESCRICAO"_s, u"VARCHAR(50)"_s},
        {u"VALOR_EDITAVEL"_s, u"VARCHAR(50)"_s},
        {u"COLUNA"_s, u"INTEGER"_s},
        {u"LINHA"_s, u"INTEGER"_s},
        {u"FONTES"_s, u"INTEGER"_s},
        {u"CARACTERES"_s, u"INTEGER"_s},
        {u"MAXLINHAS"_s, u"INTEGER"_s},
        {u"CAMPO"_s, u"VARCHAR(50)"_s},
        {u"VISIVEL"_s, u"CHAR(1)"_s},
    };
    EXPECT_EQ(columnTypes(dm, u"ETIQUETA_P_CAMPOS"_s), campos);

    const QMap<QString, QString> sincronismo {
        {u"COD_SINC"_s, u"INTEGER"_s}, {u"DATA_SINC"_s, u"TIMESTAMP"_s}};
    EXPECT_EQ(columnTypes(dm, u"SINCRONISMO"_s), sincronismo);

    const QMap<QString, QString> etiquetas {{u"COD_ETIQUETA"_s, u"INTEGER"_s},
        {u"NOME_ETIQUETA"_s, u"VARCHAR(100)"_s}, {u"LINHA_ETIQUETA"_s, u"BLOB TEXT"_s}};
    EXPECT_EQ(columnTypes(dm, u"ETIQUETAS"_s), etiquetas);

    EXPECT_EQ(count(dm, u"select count(*) from etiquetas"_s), 89);
    EXPECT_EQ(count(dm, u"select min(COD_ETIQUETA) from etiquetas"_s), 0);
    EXPECT_EQ(count(dm, u"select max(COD_ETIQUETA) from etiquetas"_s), 88);
    EXPECT_FALSE(QFileInfo::exists(Paths::localDatabase() + u".tmp"_s));
}

TEST_F(TDmPrincipalTest, StructureCheckAddsMissingColumnsAndLeavesPresentOnes)
{
    TDmPrincipal dm;
    dm.verificaEstrutura();
    const auto before = columnTypes(dm, u"ETIQUETAS_P"_s);
    EXPECT_EQ(before.value(u"INVERTIDO"_s), u"CHAR(1)"_s);

    dm.executarComando(u"alter table ETIQUETAS_P drop INVERTIDO"_s);
    dm.executarComando(u"alter table ETIQUETAS_P drop ORIENTACAO"_s);
    EXPECT_FALSE(columnTypes(dm, u"ETIQUETAS_P"_s).contains(u"INVERTIDO"_s));

    dm.verificaEstrutura();
    const auto after = columnTypes(dm, u"ETIQUETAS_P"_s);
    EXPECT_EQ(after.value(u"INVERTIDO"_s), u"CHAR(1)"_s);
    EXPECT_EQ(after.value(u"ORIENTACAO"_s), u"VARCHAR(10)"_s);
    EXPECT_EQ(after, before);

    EXPECT_THROW(
        dm.VerificaCampoTabela(u"ETIQUETAS_P; drop table produto"_s, u"X"_s, u"CHAR(1)"_s), Erro);
}

TEST_F(TDmPrincipalTest, StructureCheckCreatesTheProductIndexesAnOlderFileLacks)
{
    TDmPrincipal dm;
    const auto indexedColumns = [&dm] {
        QSqlQuery query(dm.Conexao());
        TDmPrincipal::executar(query,
            u"select trim(i.rdb$index_name), trim(s.rdb$field_name) from rdb$indices i "
            u"join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
            u"where i.rdb$relation_name = 'PRODUTO' order by 1"_s);
        QStringList found;
        while (query.next())
            found.append(query.value(0).toString() + u'(' + query.value(1).toString() + u')');
        return found;
    };
    const QStringList expected = {u"IDX_PRODUTO_COD_EAN(COD_EAN)"_s,
        u"IDX_PRODUTO_ID_GRADE(ID_GRADE)"_s, u"IDX_PRODUTO_ID_PRODUTO(ID_PRODUTO)"_s};
    EXPECT_EQ(indexedColumns(), expected);

    dm.executarComando(u"drop index IDX_PRODUTO_COD_EAN"_s);
    dm.executarComando(u"drop index IDX_PRODUTO_ID_GRADE"_s);
    EXPECT_EQ(indexedColumns(), QStringList {u"IDX_PRODUTO_ID_PRODUTO(ID_PRODUTO)"_s});
    dm.verificaEstrutura();
    EXPECT_EQ(indexedColumns(), expected);
    dm.verificaEstrutura();
    EXPECT_EQ(indexedColumns(), expected);
}

TEST_F(TDmPrincipalTest, TheSearchTableFollowsEveryProductAndIsBuiltForAnOlderFile)
{
    TDmPrincipal dm;
    const auto insertProduct = [&dm](const QString &nome, const QVariant &ean, int idGrade) {
        dm.executarComando(
            u"insert into produto (NOME_PRODUTO, COD_EAN, COD_INTERNO, ID_GRADE) values (?, ?, ?, ?)"_s,
            {nome, ean, u"int-%1"_s.arg(idGrade), idGrade});
    };
    const auto scalar = [&dm](const QString &sql) {
        QSqlQuery query(dm.Conexao());
        TDmPrincipal::executar(query, sql);
        return query.next() ? query.value(0).toString() : u"(none)"_s;
    };
    // Rows whose text is not that of their product, products without a row, rows
    // without a product, and rows whose text is neither in their block's text nor
    // in a pending block: all must stay at zero.
    const auto mismatches = [&scalar] {
        return scalar(u"select count(*) from produto p full join produto_busca b "
                      u"on b.id_produto = p.id_produto where p.id_produto is null or "
                      u"b.id_produto is null or b.texto is distinct from "
                      u"coalesce(upper(p.nome_produto), '') || ascii_char(1) || "
                      u"coalesce(upper(p.cod_ean), '') || ascii_char(1) || "
                      u"coalesce(upper(p.cod_interno), '')"_s)
            + u'/'
            + scalar(u"select count(*) from produto_busca b left join produto_busca_bloco k "
                     u"on k.bloco = b.id_produto / 64 where not exists (select 1 from "
                     u"produto_busca_pendente x where x.bloco = b.id_produto / 64) and "
                     u"(k.bloco is null or position(b.texto in k.texto) = 0)"_s);
    };
    const auto pendingBlocks = [&scalar] {
        return scalar(u"select list(distinct bloco) from produto_busca_pendente"_s);
    };

    insertProduct(u"Arroz agulhinha"_s, u"789100"_s, 1);
    insertProduct(u"Feijão"_s, {}, 2);
    EXPECT_EQ(mismatches(), u"0/0"_s);
    EXPECT_EQ(scalar(u"select texto from produto_busca b join produto p on p.id_produto = "
                     u"b.id_produto where p.id_grade = 1"_s),
        u"ARROZ AGULHINHA\u0001789100\u0001INT-1"_s);

    dm.executarComando(
        u"update produto set NOME_PRODUTO = 'Arroz parboilizado' where ID_GRADE = 1"_s);
    dm.executarComando(u"update produto set CHECK_PROD = 1"_s);
    dm.executarComando(u"update produto set ID_PRODUTO = 1000 where ID_GRADE = 2"_s);
    EXPECT_EQ(mismatches(), u"0/0"_s);
    dm.executarComando(u"delete from produto where ID_GRADE = 1"_s);
    EXPECT_EQ(scalar(u"select count(*) from produto_busca"_s), u"1"_s);
    EXPECT_EQ(mismatches(), u"0/0"_s);

    // Grouping rebuilds the pending blocks; a change makes its block pending again.
    EXPECT_EQ(pendingBlocks(), u"0,15"_s);
    dm.agrupaBuscaProdutos();
    EXPECT_EQ(pendingBlocks(), QString());
    EXPECT_EQ(scalar(u"select list(bloco) from produto_busca_bloco"_s), u"15"_s);
    EXPECT_EQ(mismatches(), u"0/0"_s);
    dm.executarComando(u"update produto set COD_EAN = '1' where ID_GRADE = 2"_s);
    EXPECT_EQ(pendingBlocks(), u"15"_s);
    EXPECT_EQ(mismatches(), u"0/0"_s);
    dm.agrupaBuscaProdutos();
    EXPECT_EQ(mismatches(), u"0/0"_s);
    dm.executarComando(u"update produto set VALOR_PRODUTO = 3"_s);
    EXPECT_EQ(pendingBlocks(), QString());

    // A file of the version before the search tables: products without a key.
    for (const QString &drop : {u"drop trigger PRODUTO_AIUD_BUSCA"_s,
             u"drop trigger PRODUTO_BIU_ID"_s, u"drop procedure AGRUPA_BUSCA_PRODUTOS"_s,
             u"drop index IDX_PRODUTO_ID_PRODUTO"_s, u"drop table PRODUTO_BUSCA"_s,
             u"drop table PRODUTO_BUSCA_BLOCO"_s, u"drop table PRODUTO_BUSCA_PENDENTE"_s,
             u"alter table PRODUTO drop ID_PRODUTO"_s, u"drop generator GEN_PRODUTO"_s})
        dm.executarComando(drop);
    insertProduct(u"Sal"_s, u"789200"_s, 3);
    insertProduct(u"Açúcar"_s, u"789300"_s, 4);

    dm.verificaEstrutura();
    EXPECT_EQ(scalar(u"select count(distinct id_produto) from produto"_s), u"3"_s);
    EXPECT_EQ(pendingBlocks(), QString());
    EXPECT_EQ(mismatches(), u"0/0"_s);
    insertProduct(u"Café"_s, u"789400"_s, 5);
    EXPECT_EQ(mismatches(), u"0/0"_s);

    // A key cleared by a statement is given again.
    dm.executarComando(u"update produto set ID_PRODUTO = null where ID_GRADE = 5"_s);
    EXPECT_EQ(scalar(u"select count(distinct id_produto) from produto"_s), u"4"_s);
    EXPECT_EQ(mismatches(), u"0/0"_s);

    // A build stopped before its last steps is finished at the next check.
    dm.executarComando(u"drop index IDX_PRODUTO_ID_PRODUTO"_s);
    dm.executarComando(u"drop trigger PRODUTO_AIUD_BUSCA"_s);
    dm.executarComando(u"drop trigger PRODUTO_BIU_ID"_s);
    insertProduct(u"Óleo"_s, u"789500"_s, 6);
    dm.verificaEstrutura();
    dm.verificaEstrutura();
    EXPECT_EQ(scalar(u"select count(distinct id_produto) from produto"_s), u"5"_s);
    EXPECT_EQ(mismatches(), u"0/0"_s);

    // Grouping that fails is noted in a log; the structure check goes on.
    dm.executarComando(u"drop procedure AGRUPA_BUSCA_PRODUTOS"_s);
    insertProduct(u"Milho"_s, u"789600"_s, 7);
    EXPECT_NO_THROW(dm.verificaEstrutura());
    QFile log(Paths::join(
        Paths::logsFolder(), gravaLogNomeArquivo(u"BuscaProdutos"_s, QDate::currentDate())));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("AGRUPA_BUSCA_PRODUTOS"));
    EXPECT_EQ(mismatches(), u"0/0"_s);
}

TEST_F(TDmPrincipalTest, FieldRowCodesAndDeletionByTemplate)
{
    TDmPrincipal dm;
    EXPECT_EQ(dm.getLastIdEtqCampo(), 1);
    insertTemplate(dm, 1);
    insertTemplate(dm, 2);
    insertField(dm, 1, 1);
    insertField(dm, 5, 2);
    insertField(dm, 6, 1);
    EXPECT_EQ(dm.getLastIdEtqCampo(), 7);

    dm.deleteEtqCampos(u"1"_s);
    EXPECT_EQ(count(dm, u"select count(*) from etiqueta_p_campos where FK_ETIQUETAS = 1"_s), 0);
    EXPECT_EQ(count(dm, u"select count(*) from etiqueta_p_campos where FK_ETIQUETAS = 2"_s), 1);
    dm.executarComando(u"delete from etiquetas_p where CODIGO = 1"_s);
    dm.deleteEtqCampos(u"1"_s); // a template whose rows are gone
    EXPECT_EQ(dm.getLastIdEtqCampo(), 6);
}

TEST_F(TDmPrincipalTest, SynchronisationCodesAreAssignedAscending)
{
    TDmPrincipal dm;
    for (int i = 0; i < 3; ++i)
        dm.executarComando(u"insert into sincronismo (DATA_SINC) values ('01.03.2024 08:05:09')"_s);
    QSqlQuery query(dm.Conexao());
    TDmPrincipal::executar(
        query, u"select COD_SINC from sincronismo order by DATA_SINC, COD_SINC"_s);
    QList<int> codes;
    while (query.next())
        codes.append(query.value(0).toInt());
    EXPECT_EQ(codes, (QList<int> {1, 2, 3}));
}

TEST_F(TDmPrincipalTest, AccentedTextIsStoredAsSingleBytesAndReadBack)
{
    TDmPrincipal dm;
    dm.executarComando(u"insert into produto (NOME_PRODUTO, ID_GRADE) values (?, ?)"_s,
        {u"CAFÉ PILÃO AÇÚCAR"_s, 1});
    QSqlQuery query(dm.Conexao());
    TDmPrincipal::executar(
        query, u"select NOME_PRODUTO, octet_length(NOME_PRODUTO) from produto"_s);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), u"CAFÉ PILÃO AÇÚCAR"_s);
    EXPECT_EQ(query.value(1).toInt(), 17);
}

TEST_F(TDmPrincipalTest, AFileThatIsNotADatabaseIsReportedAndLeftAlone)
{
    const QByteArray garbage(4096, 'z');
    {
        QFile file(Paths::localDatabase());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    TDmPrincipal dm; // silent at start
    EXPECT_THROW(dm.Conexao(), Erro);
    EXPECT_THROW(dm.getLastIdEtqCampo(), Erro);
    QFile file(Paths::localDatabase());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(TDmPrincipalTest, AnUnwritableDataFolderGivesTheDatabaseError)
{
    // A plain file stands where the folder of the database should be.
    QFile blocker(m_root.file(u"bloqueio"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TDmPrincipal dm(DatabaseSettings::embedded(m_root.file(u"bloqueio/LOCALDB.FDB"_s)));
    try {
        dm.Conexao();
        ADD_FAILURE() << "no error";
    } catch (const Erro &error) {
        EXPECT_TRUE(error.mensagem().startsWith(u"Não foi possível criar o banco de dados"_s))
            << error.mensagem().toStdString();
    }
    EXPECT_TRUE(QFileInfo(m_root.file(u"bloqueio"_s)).isFile());
}

TEST_F(TDmPrincipalTest, AFileHeldByAnotherProcessGivesAClearMessage)
{
    {
        TDmPrincipal creator;
    }
    QProcess isql;
    isql.start(u"isql-fb"_s, {u"-q"_s, Paths::localDatabase()});
    if (!isql.waitForStarted())
        GTEST_SKIP() << "isql-fb is not installed";
    isql.write("select 'aberto' from rdb$database;\n");
    while (!isql.readAllStandardOutput().contains("aberto") && isql.waitForReadyRead(10000)) { }
    TDmPrincipal dm;
    try {
        dm.Conexao();
        ADD_FAILURE() << "no error";
    } catch (const Erro &error) {
        EXPECT_EQ(error.mensagem(),
            u"O banco de dados \"%1\" já está aberto por outro programa. Feche esse programa "
            u"e tente novamente, ou configure um servidor Firebird (servidor:caminho) para "
            u"que vários programas usem o banco ao mesmo tempo."_s.arg(Paths::localDatabase()));
    }
    isql.write("quit;\n");
    isql.closeWriteChannel();
    isql.waitForFinished(10000);
}

TEST(DatabaseSettings, ServerFormIsTellFromFilePaths)
{
    struct Case
    {
        QString database;
        bool server;
    };
    const Case cases[] = {
        /* 0 */ {u"/home/loja/LOCALDB.FDB"_s, false},
        /* 1 */ {u"LOCALDB.FDB"_s, false},
        /* 2 */ {u"C:\\RaveltoSistemas\\Zadozuvod\\LOCALDB.FDB"_s, false},
        /* 3 */ {u"servidor:/dados/LOCALDB.FDB"_s, true},
        /* 4 */ {u"192.168.0.10/3050:/dados/LOCALDB.FDB"_s, true},
        /* 5 */ {u"servidor:C:\\dados\\LOCALDB.FDB"_s, true},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(DatabaseSettings::embedded(cases[row].database).isServer(), cases[row].server);
    }
}
