#include "SyncTestSupport.h"
#include "TDmPrincipal.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

class ToolTest : public SyncTest
{
protected:
    struct Saida
    {
        int code = -1;
        QString err;
    };

    // Runs the tool with the password on standard input or in ZADOZUVOD_SENHA.
    Saida roda(const QStringList &arguments, const QByteArray &senha, bool pelaEntrada = false)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"ZADOZUVOD_SENHA"_s);
        environment.insert(
            u"LSAN_OPTIONS"_s, environment.value(u"LSAN_OPTIONS"_s) + u":print_suppressions=0"_s);
        if (!pelaEntrada)
            environment.insert(u"ZADOZUVOD_SENHA"_s, QString::fromUtf8(senha));
        tool.setProcessEnvironment(environment);
        tool.start(QString::fromUtf8(ZADOZUVOD_SYNC_EXECUTABLE), arguments);
        if (pelaEntrada)
            tool.write(senha + '\n');
        tool.closeWriteChannel();
        tool.waitForFinished(120000);
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardError())};
    }

    // Opened only after the tool has ended: one process at a time holds the file.
    int execucoesRegistradas()
    {
        TDmPrincipal dm;
        QSqlQuery query(dm.Conexao());
        TDmPrincipal::executar(query, u"select count(*) from sincronismo"_s);
        query.next();
        return query.value(0).toInt();
    }
};

TEST_F(ToolTest, ARunIsRecordedAndThePicturesFetched)
{
    escreveArquivo(u"fotos_produtos/501/789.png"_s, imagem(20, 20, qRgb(0, 0, 0), "PNG"));
    escreveDados(
        {produto(1, u"789"_s, {{u"caminho_imagem"_s, u"501/789.png"_s}}), produto(2, u"790"_s)});
    iniciaServidor();

    const Saida saida = roda({u"--usuario"_s, u"10001"_s, u"--imagens"_s}, kSenha, true);
    EXPECT_EQ(saida.code, 0) << saida.err.toStdString();
    EXPECT_EQ(saida.err,
        u"Sincronizando Dados com o Servidor...\nSincronizando Produtos\n(1/0) - 2\n"
        u"Sincronizando Logo\n(1/1)\nSincronizando Produtos Promocionais\n"
        u"Dados Sincronizados com Sucesso!\nBaixando Imagens\nImagens de produtos: 1\n"_s);
    EXPECT_TRUE(pedidos().contains(u"GET /fotos_produtos/501/789.png"_s));
    EXPECT_TRUE(QFileInfo::exists(m_root.file(u"Zadozuvod/Imagens/789.bmp"_s)));
    EXPECT_EQ(execucoesRegistradas(), 1);

    // The second run asks for changes only.
    EXPECT_EQ(roda({u"--usuario"_s, u"10001"_s}, kSenha).code, 0);
    EXPECT_TRUE(pedidos().last().contains(u"&SINC=2&"_s));
    EXPECT_EQ(execucoesRegistradas(), 2);
}

TEST_F(ToolTest, SignInAndProbeFailuresEndWithTheirMessage)
{
    struct Row
    {
        QStringList arguments;
        QByteArray senha;
        QStringList failingPaths;
        int code;
        QString err;
    };
    const Row rows[] = {
        /* 0 */ {{u"--usuario"_s, u"10001"_s}, "errada", {}, 1,
            u"zadozuvod-sync: Usuário ou senha inválida. Tente novamente.\n"_s},
        /* 1 */
        {{u"--usuario"_s, u"10001"_s}, kSenha, {u"web_control/sincronizar.php"_s}, 1,
            u"Sincronizando Dados com o Servidor...\nSalvando Logs...\nzadozuvod-sync: o servidor "
            u"não respondeu. Mensagem Técnica: HTTP 500 Internal Server Error (http://127.0.0.1:%1/"
            u"web_control/sincronizar.php)\n"_s},
        /* 2 */
        {{}, kSenha, {}, 2, u"zadozuvod-sync: informe o código do usuário com --usuario.\n"_s},
    };
    escreveDados({produto(1, u"789"_s)});
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        if (m_server)
            m_server->stop();
        BackofficeServer::Settings settings;
        settings.faults.failingPaths = rows[row].failingPaths;
        iniciaServidor(settings);
        const Saida saida = roda(rows[row].arguments, rows[row].senha);
        EXPECT_EQ(saida.code, rows[row].code);
        EXPECT_EQ(saida.err,
            rows[row].err.contains(u"%1"_s) ? rows[row].err.arg(m_server->port()) : rows[row].err);
        EXPECT_FALSE(saida.err.contains(QString::fromLatin1(kSenha)));
    }
    EXPECT_EQ(execucoesRegistradas(), 0);
}

} // namespace
