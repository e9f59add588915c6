#include "ArquivoZip.h"
#include "ClienteSincronizacao.h"
#include "Erro.h"
#include "HttpClient.h"
#include "LeituraJson.h"
#include "Paths.h"
#include "ProtocoloBackoffice.h"
#include "SyncTestSupport.h"
#include "TDmPrincipal.h"
#include "TUtility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CodificaUrl, EncodesBlanksReservedAndOutsideCharacters)
{
    const std::pair<QString, QString> rows[] = {
        /* 0 */ {u"2024-03-01 08:05:09"_s, u"2024-03-01%2008:05:09"_s},
        /* 1 */ {u"a#b%c*d<e>f[g]h"_s, u"a%23b%25c%2Ad%3Ce%3Ef%5Bg%5Dh"_s},
        /* 2 */ {u"é\u0080!~"_s, u"%E9\u0080!~"_s},
        /* 3 */ {u"\t"_s, u"%09"_s},
        /* 4 */ {u"ção"_s, u"%E7%E3o"_s},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ProtocoloBackoffice::CodificaUrl(rows[row].first), rows[row].second);
    }
}

TEST(LeituraJson, MembersGiveDefaultsTextsAndIntegers)
{
    const QJsonObject object = QJsonDocument::fromJson(R"({"t":"abc","n":12.5,"i":7,"s":" 42 ",
        "z":null,"b":true,"big":7891234567890,"o":{},"bad":"abc","f":1.5})")
                                   .object();
    EXPECT_EQ(LeituraJson::texto(object, u"t"_s), u"abc"_s);
    EXPECT_EQ(LeituraJson::texto(object, u"n"_s), u"12.5"_s);
    EXPECT_EQ(LeituraJson::texto(object, u"big"_s), u"7891234567890"_s);
    EXPECT_EQ(LeituraJson::texto(object, u"z"_s, u"0"_s), u"0"_s);
    EXPECT_EQ(LeituraJson::texto(object, u"ausente"_s, u"0.00"_s), u"0.00"_s);
    EXPECT_EQ(LeituraJson::inteiro(object, u"i"_s), 7);
    EXPECT_EQ(LeituraJson::inteiro(object, u"s"_s), 42);
    EXPECT_EQ(LeituraJson::inteiro(object, u"z"_s), 0);
    EXPECT_EQ(LeituraJson::inteiro(object, u"ausente"_s), 0);
    const std::pair<QString, QString> failures[] = {
        {u"bad"_s, u"O membro \"bad\" não é um número inteiro: \"abc\"."_s},
        {u"f"_s, u"O membro \"f\" não é um número inteiro: 1.5."_s},
        {u"b"_s, u"O membro \"b\" não é um número inteiro: true."_s},
    };
    for (const auto &[name, message] : failures) {
        SCOPED_TRACE(name.toStdString());
        try {
            LeituraJson::inteiro(object, name);
            ADD_FAILURE();
        } catch (const Erro &error) {
            EXPECT_EQ(error.mensagem(), message);
        }
    }
    EXPECT_THROW(LeituraJson::texto(object, u"o"_s), Erro);
}

TEST(HttpClient, PasswordsNeverReachTexts)
{
    EXPECT_EQ(enderecoSemSenha(QUrl(u"http://h/p?CODIGO=1&SENHA=x%26y&TABELA=prod"_s)),
        u"http://h/p?CODIGO=1&SENHA=***&TABELA=prod"_s);
    EXPECT_EQ(textoSemSenha(u"Error http://h/p?usuario=1&senha=segredo - refused"_s),
        u"Error http://h/p?usuario=1&senha=*** - refused"_s);
    const auto client = TUtility::getHttpClient(TContentType::ctWwwForm);
    EXPECT_EQ(client->timeoutMs(), 60000);
    EXPECT_EQ(client->header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(client->header("Connection"), "Keep-Alive");
    EXPECT_EQ(TUtility::getHttpClient(TContentType::ctJson)->header("Content-Type"),
        "application/json; charset=utf-8");
}

class ProtocoloTest : public SyncTest
{
protected:
    TDmPrincipal m_dm;
    SessaoUsuario m_sessao = sessao();
    ClienteSincronizacao m_cliente;
    ProtocoloBackoffice m_protocolo {m_dm, m_cliente, m_sessao};
};

TEST_F(ProtocoloTest, TheQueryCarriesTrimmedEncodedCredentialsAndTheLastRun)
{
    EXPECT_EQ(m_protocolo.consulta(u"prod"_s, u"3"_s),
        u"?CODIGO=10001&SENHA=a%26b%23c%2Bd%25e&TABELA=prod&SINC=1&TYPE=3&DATA_SINC="
        u"&NOVA_SINCRONIA=1"_s);

    m_sessao = sessao(false);
    EXPECT_EQ(ProtocoloBackoffice::GetLastDataSinc(m_dm), QString());
    EXPECT_TRUE(m_protocolo.consulta(u"prod"_s, u"0"_s).contains(u"&DATA_SINC=&"_s));
    m_dm.executarComando(u"insert into sincronismo (DATA_SINC) values ('01.03.2024 08:05:09')"_s);
    m_dm.executarComando(u"insert into sincronismo (DATA_SINC) values ('28.02.2024 23:00:00')"_s);
    EXPECT_EQ(ProtocoloBackoffice::GetLastDataSinc(m_dm), u"2024/03/01 08:05:09"_s);
    EXPECT_EQ(m_protocolo.consulta(u"buscQtdTot"_s, QString()),
        u"?CODIGO=10001&SENHA=a%26b%23c%2Bd%25e&TABELA=buscQtdTot&SINC=2&TYPE="
        u"&DATA_SINC=2024-03-01%2008:05:09&NOVA_SINCRONIA=1"_s);
}

TEST_F(ProtocoloTest, TheProxyComesFromTheFieldsAndABadPortFailsEveryRequest)
{
    struct Row
    {
        ProxyConfig proxy;
        QNetworkProxy::ProxyType type;
        int port;
        QString user;
    };
    const Row rows[] = {
        /* 0 */ {{}, QNetworkProxy::NoProxy, 0, {}},
        /* 1 */ {{u"proxy.loja"_s, {}, u"u"_s, u"p"_s}, QNetworkProxy::HttpProxy, 0, {}},
        /* 2 */
        {{u"proxy.loja"_s, u"3128"_s, u"u"_s, u"p"_s}, QNetworkProxy::HttpProxy, 3128, u"u"_s},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        m_cliente.setProxy(rows[row].proxy);
        const QNetworkProxy proxy = m_cliente.prepararCatalogo().proxy();
        EXPECT_EQ(proxy.type(), rows[row].type);
        EXPECT_EQ(proxy.port(), rows[row].port);
        EXPECT_EQ(proxy.user(), rows[row].user);
    }

    escreveDados({});
    iniciaServidor();
    m_cliente.setProxy({{}, u"abc"_s, {}, {}});
    for (const auto &request : {std::function<void()>([&] { m_protocolo.getLoopProdutos(); }),
             std::function<void()>([&] { m_protocolo.getProdutos(u"0"_s); }),
             std::function<void()>([&] { m_protocolo.getProdutosWithPromotion(u"1"_s); })}) {
        try {
            request();
            ADD_FAILURE() << "a request went out with ProxyPort abc";
        } catch (const Erro &error) {
            EXPECT_EQ(error.mensagem(),
                u"A porta do proxy (ProxyPort) não é um número válido: \"abc\"."_s);
        }
    }
    EXPECT_TRUE(pedidos().isEmpty());
}

TEST_F(ProtocoloTest, DataFilesAreFetchedUnpackedReadAndRemoved)
{
    escreveDados(
        {produto(1, u"1"_s, {{u"promo_valor_varejo"_s, u"1"_s}})}, empresa(u"Loja"_s, {}, {}));
    BackofficeServer::Settings settings;
    settings.faults.emptyPaths = {u"web_control/sincronismo/sincronizaEmpresa.php"_s};
    iniciaServidor(settings);
    ProgressoGravado progresso;

    // An empty file-name answer: nothing downloaded, nothing shown.
    EXPECT_EQ(m_protocolo.getDadosWeb(
                  u"web_control/sincronismo/sincronizaEmpresa.php"_s, u"emp"_s, {}, progresso),
        QString());
    EXPECT_EQ(m_protocolo.getDadosWeb(
                  u"web_control/sincronismo/sincronizaCli.php"_s, u"down"_s, {}, progresso),
        u"id_cliente:1,nome:Consumidor"_s);
    EXPECT_TRUE(progresso.avisos.isEmpty());
    const QStringList lines = pedidos();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], u"GET /web_control/sincronismo/cliente.zip"_s);
    EXPECT_EQ(lines[1], lines[3]);
    EXPECT_TRUE(QDir(Paths::dataFolder()).entryList({u"cliente*"_s}).isEmpty());

    EXPECT_TRUE(m_protocolo.getProdutosWithPromotion(u"1"_s).startsWith(u"[{"_s));
    EXPECT_TRUE(pedidos().last().endsWith(u"&NOVA_SINCRONIA=1&TABELA=promo"_s));
    EXPECT_TRUE(pedidos().last().contains(u"&TABELA=prod&SINC=1&TYPE=1&"_s));
}

TEST_F(ProtocoloTest, TheLastBase64LineIsThePayload)
{
    const QString file = Paths::join(Paths::dataFolder(), u"tres.nx1"_s);
    QFile writer(file);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    // "um", "dois" and "três" in the Windows code page.
    writer.write("dW0=\r\nZG9pcw==\r\ndHLqcw==\r\n");
    writer.close();
    EXPECT_EQ(ProtocoloBackoffice::leTexto(u"tres"_s), u"três"_s);
    EXPECT_FALSE(QFileInfo::exists(file));
    try {
        ProtocoloBackoffice::leTexto(u"tres"_s);
        ADD_FAILURE();
    } catch (const Erro &error) {
        EXPECT_TRUE(
            error.mensagem().startsWith(u"Não foi possível abrir o arquivo \"%1\": "_s.arg(file)));
    }
}

// A zip archive with the given entries.
QString zipCom(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    int error = 0;
    zip_t *archive
        = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto &[name, content] : entries) {
        zip_source_t *source
            = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    return path;
}

TEST_F(ProtocoloTest, ArchivesStayInsideTheirFolderAndUnderTheLimit)
{
    struct Row
    {
        QList<std::pair<QByteArray, QByteArray>> entries;
        QString error; // empty: extracted
    };
    const Row rows[] = {
        /* 0 */ {{{"a.txt", "um"}, {"sub/b.txt", "dois"}}, {}},
        /* 1 */
        {{{"../fora.txt", "x"}},
            u"O arquivo compactado traz um nome fora da pasta de destino: \"../fora.txt\"."_s},
        /* 2 */
        {{{"sub/../../fora.txt", "x"}},
            u"O arquivo compactado traz um nome fora da pasta de destino: \"sub/../../fora.txt\"."_s},
        /* 3 */
        {{{"/tmp/fora.txt", "x"}},
            u"O arquivo compactado traz um nome fora da pasta de destino: \"/tmp/fora.txt\"."_s},
        /* 4 */
        {{{"grande.txt", QByteArray(2000, 'z')}},
            u"O arquivo compactado passa do limite de 1000 bytes."_s},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const QString target = m_root.file(u"destino%1"_s.arg(row));
        QDir().mkpath(target);
        const QString archive = zipCom(m_root.file(u"teste%1.zip"_s.arg(row)), rows[row].entries);
        try {
            ArquivoZip::extrair(archive, target, 1000);
            EXPECT_TRUE(rows[row].error.isEmpty());
            QFile b(target + u"/sub/b.txt"_s);
            ASSERT_TRUE(b.open(QIODevice::ReadOnly));
            EXPECT_EQ(b.readAll(), "dois");
        } catch (const Erro &error) {
            EXPECT_EQ(error.mensagem(), rows[row].error);
        }
        EXPECT_FALSE(QFileInfo::exists(m_root.file(u"fora.txt"_s)));
        EXPECT_FALSE(QFileInfo::exists(target + u"/grande.txt"_s));
    }
}

} // namespace
