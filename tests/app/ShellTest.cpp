#include "Aplicacao.h"
#include "AppStyle.h"
#include "BackofficeData.h"
#include "BackofficeServer.h"
#include "ConfigIni.h"
#include "DemoDataGenerator.h"
#include "Mensagem.h"
#include "ScopedRoot.h"
#include "SpinEditTexto.h"
#include "TDmPrincipal.h"
#include "TFrmConfig.h"
#include "TFrmLogin.h"
#include "TfrmPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers the sign-in with a fixed body (answers the real back office never gives).
class FixedAnswerServer final
{
public:
    FixedAnswerServer(int status, std::string body)
    {
        m_server.Get("/off/log_get.php",
            [status, body](const httplib::Request &, httplib::Response &response) {
                response.status = status;
                response.set_content(body, "application/json");
            });
        m_server.set_keep_alive_max_count(1); // stop() need not wait for idle connections
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~FixedAnswerServer()
    {
        m_server.stop();
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString data = m_root.file(u"backoffice"_s);
        writeFile(data + u"/accounts.json"_s, R"([
            {"usuario": "1234", "senha": "certa", "status": 200, "id_cadastro": "77",
             "nome_usuario": "Mercado São Jorge", "sitlog": "0"},
            {"usuario": "bloq", "senha": "x", "status": 200, "id_cadastro": "1",
             "nome_usuario": "B", "sitlog": "1"},
            {"usuario": "canc", "senha": "x", "status": 200, "id_cadastro": "2",
             "nome_usuario": "C", "sitlog": "2"},
            {"usuario": "vazi", "senha": "x", "resposta_vazia": true},
            {"usuario": "esp", "senha": "a&b#c+d% e", "status": 200, "id_cadastro": "3",
             "nome_usuario": "Especial", "sitlog": "3"}
        ])");
        writeFile(data + u"/catalogue.json"_s, "[]");
        m_server = std::make_unique<BackofficeServer>(
            BackofficeData::load(data), BackofficeServer::Settings {});
        pointAt(m_server->start());
        Dialogos::substituir([this](const Dialogos::Pedido &pedido) {
            m_dialogs.append(pedido);
            return m_answer;
        });
    }

    void TearDown() override
    {
        Dialogos::substituir({});
        m_app.reset();
        m_server->stop();
        qunsetenv("ZADOZUVOD_BASE_URL");
    }

    static void pointAt(int port)
    {
        qputenv("ZADOZUVOD_BASE_URL", "http://127.0.0.1:" + QByteArray::number(port) + "/");
    }

    Aplicacao &app()
    {
        if (!m_app) {
            m_app = std::make_unique<Aplicacao>();
            m_app->iniciar();
        }
        return *m_app;
    }

    void signIn(const QString &usuario, const QString &senha)
    {
        app().frmLogin().ed_codigo->setText(usuario);
        app().frmLogin().ed_senha->setText(senha);
        app().frmLogin().pnlEntrar->click();
    }

    QStringList dialogTexts() const
    {
        QStringList texts;
        for (const auto &dialog : m_dialogs)
            texts.append(dialog.texto);
        return texts;
    }

    ScopedRoot m_root;
    std::unique_ptr<BackofficeServer> m_server;
    std::unique_ptr<Aplicacao> m_app;
    QList<Dialogos::Pedido> m_dialogs;
    int m_answer = ResultadoDialogo::Ok;
};

} // namespace

TEST_F(ShellTest, AnAcceptedSignInShowsTheMainWindowWithTheUserName)
{
    signIn(u"1234"_s, u"certa"_s);
    EXPECT_TRUE(m_dialogs.isEmpty()) << dialogTexts().join(u'|').toStdString();
    EXPECT_FALSE(app().frmLogin().isVisible());
    ASSERT_TRUE(app().frmPrincipal().isVisible());
    EXPECT_EQ(
        app().frmPrincipal().pnNomeUsuario->text(), u"Chave de Acesso: 1234 - Mercado São Jorge"_s);
    EXPECT_EQ(
        app().frmPrincipal().lblFilaImpressao->text(), u"0 - Produtos na Fila de Impressão"_s);
    EXPECT_EQ(
        app().frmPrincipal().PgEtiquetaPersonalizada->currentWidget(), app().frmPrincipal().TbHome);
    const SessaoUsuario &sessao = app().frmLogin().sessao();
    EXPECT_EQ(sessao.idCadastro, u"77"_s);
    EXPECT_EQ(sessao.senha, u"certa"_s);
    EXPECT_TRUE(sessao.Primeiro_Login);
    EXPECT_EQ(sessao.tipoSincronismo, u"1"_s);
    EXPECT_EQ(sessao.conect_web, u"S"_s);
    // The legacy model list is loaded on show.
    EXPECT_EQ(app().frmPrincipal().cb_etiquetas->count(), 89);
}

TEST_F(ShellTest, AFilledProductTableMeansChangesOnly)
{
    app().dataModule().executarComando(
        u"insert into produto (NOME_PRODUTO, ID_GRADE) values ('ARROZ', 1)"_s);
    signIn(u"1234"_s, u"certa"_s);
    EXPECT_FALSE(app().frmLogin().sessao().Primeiro_Login);
    EXPECT_EQ(app().frmLogin().sessao().tipoSincronismo, u"2"_s);
}

TEST_F(ShellTest, APasswordWithQueryCharactersTravelsIntact)
{
    signIn(u"esp"_s, u"a&b#c+d% e"_s);
    EXPECT_TRUE(m_dialogs.isEmpty()) << dialogTexts().join(u'|').toStdString();
    EXPECT_TRUE(app().frmPrincipal().isVisible());
}

TEST_F(ShellTest, RefusedSignInsTellWhyAndKeepTheWindow)
{
    struct Case
    {
        QString usuario;
        QString senha;
        QString message; // empty: nothing is shown
        QString passwordAfter;
    };
    const Case cases[] = {
        /* 0 */ {u"1234"_s, u"errada"_s, u"Usuário ou senha inválida. Tente novamente."_s, {}},
        /* 1 */ {u"bloq"_s, u"x"_s, u"ACESSO BLOQUEADO. Contate sua Franquia."_s, u"x"_s},
        /* 2 */ {u"canc"_s, u"x"_s, u"ACESSO CANCELADO. Contate sua Franquia."_s, u"x"_s},
        /* 3 */ {u"vazi"_s, u"x"_s, {}, u"x"_s},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(row);
        m_dialogs.clear();
        signIn(cases[row].usuario, cases[row].senha);
        if (cases[row].message.isEmpty()) {
            EXPECT_TRUE(m_dialogs.isEmpty());
        } else {
            ASSERT_EQ(m_dialogs.size(), 1);
            EXPECT_EQ(m_dialogs[0].texto, cases[row].message);
            EXPECT_EQ(m_dialogs[0].titulo, u"Ravelto QN"_s);
            EXPECT_EQ(m_dialogs[0].tipo, TipoDialogo::Aviso);
        }
        EXPECT_EQ(app().frmLogin().ed_senha->text(), cases[row].passwordAfter);
        EXPECT_EQ(app().frmLogin().ed_codigo->text(), cases[row].usuario);
        EXPECT_TRUE(app().frmLogin().isVisible());
        EXPECT_FALSE(app().frmPrincipal().isVisible());
    }
}

TEST_F(ShellTest, AServerThatIsDownMeansNoConnection)
{
    m_server->stop();
    signIn(u"1234"_s, u"certa"_s);
    ASSERT_EQ(m_dialogs.size(), 1);
    EXPECT_EQ(m_dialogs[0].texto, u"Verifique sua conexão com a internet"_s);
    EXPECT_EQ(app().frmLogin().sessao().conect_web, u"N"_s);
    EXPECT_FALSE(app().frmPrincipal().isVisible());
}

TEST_F(ShellTest, MalformedAnswersGiveAClearMessageAndNoCrash)
{
    struct Case
    {
        int status;
        std::string body;
        QString message;
    };
    const std::string huge = "{\"status\":200,\"x\":\"" + std::string(2 * 1024 * 1024, 'a') + "\"}";
    const Case cases[] = {
        /* 0 */ {200, "isto não é json",
            u"Não foi possível entrar. Mensagem Técnica: a resposta do servidor não é um "
            u"objeto JSON."_s},
        /* 1 */
        {200, "[1, 2]",
            u"Não foi possível entrar. Mensagem Técnica: a resposta do servidor não é um "
            u"objeto JSON."_s},
        /* 2 */
        {200, R"({"status": 200, "nome_usuario": "x", "sitlog": "0"})",
            u"Não foi possível entrar. Mensagem Técnica: o membro \"id_cadastro\" não veio "
            u"na resposta do servidor."_s},
        /* 3 */
        {200, R"({"id_cadastro": "1"})",
            u"Não foi possível entrar. Mensagem Técnica: o membro \"status\" não veio na "
            u"resposta do servidor."_s},
        /* 4 */
        {200, R"({"status": "duzentos"})",
            u"Não foi possível entrar. Mensagem Técnica: o membro \"status\" não é um número "
            u"inteiro."_s},
        /* 5 */ {200, huge, {}},
        /* 6 */ {500, "falhou", {}},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(row);
        FixedAnswerServer fixed(cases[row].status, cases[row].body);
        pointAt(fixed.port());
        m_dialogs.clear();
        signIn(u"1234"_s, u"segredo-muito-secreto"_s);
        ASSERT_EQ(m_dialogs.size(), 1);
        EXPECT_EQ(m_dialogs[0].tipo, TipoDialogo::Erro);
        if (!cases[row].message.isEmpty()) {
            EXPECT_EQ(m_dialogs[0].texto, cases[row].message);
        }
        EXPECT_FALSE(m_dialogs[0].texto.contains(u"segredo"_s)) << m_dialogs[0].texto.toStdString();
        EXPECT_TRUE(app().frmLogin().isVisible());
        EXPECT_FALSE(app().frmPrincipal().isVisible());
    }
    EXPECT_TRUE(m_dialogs[0].texto.startsWith(u"HTTP 500"_s)) << m_dialogs[0].texto.toStdString();
}

TEST_F(ShellTest, TheFifthKeyInTheUserFieldMovesTheFocus)
{
    TFrmLogin &login = app().frmLogin();
    QApplication::setActiveWindow(&login);
    login.ed_codigo->setFocus();
    QTest::keyClicks(login.ed_codigo, u"1234"_s);
    EXPECT_EQ(QApplication::focusWidget(), login.ed_codigo);
    QTest::keyClick(login.ed_codigo, '5');
    EXPECT_EQ(login.ed_codigo->text(), u"12345"_s);
    EXPECT_EQ(QApplication::focusWidget(), login.ed_senha);
}

TEST_F(ShellTest, TheRememberedTemplateIsSelected)
{
    ConfigIni().setCbEtq(-1);
    TfrmPrincipal &principal = app().frmPrincipal();
    principal.LeIni();
    principal.selecionaEtiquetaLembrada();
    EXPECT_EQ(principal.CbEtq->currentIndex(), -1);
    principal.CbEtq->addItems({u"Gôndola"_s, u"Roupas"_s});
    principal.selecionaEtiquetaLembrada();
    EXPECT_EQ(principal.CbEtq->currentIndex(), 0);
    ConfigIni().setCbEtq(1);
    principal.LeIni();
    principal.selecionaEtiquetaLembrada();
    EXPECT_EQ(principal.CbEtq->currentIndex(), 1);
}

TEST_F(ShellTest, FunctionKeys)
{
    signIn(u"1234"_s, u"certa"_s);
    TfrmPrincipal &principal = app().frmPrincipal();
    int syncs = 0;
    principal.setSincronizar([&] { ++syncs; });
    int cleared = 0;
    int printed = 0;
    QObject::connect(principal.btnLimparItens, &QPushButton::clicked, [&] { ++cleared; });
    QObject::connect(principal.btnImprimirLegado, &QPushButton::clicked, [&] { ++printed; });

    for (int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_F6})
        QTest::keyClick(principal.EdtSearchPro, static_cast<Qt::Key>(key));
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(principal.rbBuscaCodigoBarras->isChecked());
    EXPECT_TRUE(principal.EdtSearchPro->text().isEmpty());

    principal.PgControl->setCurrentWidget(principal.tb_etiqueta);
    principal.PanelProdutos->show();
    for (int key : {Qt::Key_F2, Qt::Key_F5, Qt::Key_F6})
        QTest::keyClick(principal.cb_etiquetas, static_cast<Qt::Key>(key));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(principal.rbBuscaCodigoBarras->isChecked());

    QTest::keyClick(principal.cb_etiquetas, Qt::Key_F4);
    EXPECT_EQ(syncs, 1);
    QTest::keyClick(principal.cb_etiquetas, Qt::Key_F12);
    EXPECT_TRUE(app().frmConfig().isVisible());
    app().frmConfig().close();
}

TEST_F(ShellTest, PageMoves)
{
    signIn(u"1234"_s, u"certa"_s);
    TfrmPrincipal &principal = app().frmPrincipal();
    principal.pnlConfigurarEtiqueta->click();
    EXPECT_EQ(principal.PgEtiquetaPersonalizada->currentWidget(), principal.TbListEtiqueta);
    principal.pnlCriarEtiqueta->click();
    EXPECT_EQ(principal.PgEtiquetaPersonalizada->currentWidget(), principal.TbCadEtiqueta);
    principal.PgEtiquetaPersonalizada->setCurrentWidget(principal.TbListEtiqueta);
    principal.pnlVoltarLista->click();
    EXPECT_EQ(principal.PgEtiquetaPersonalizada->currentWidget(), principal.TbHome);
    principal.btnVersaoAntiga->click();
    EXPECT_EQ(principal.PgControl->currentWidget(), principal.tb_etiqueta);
    principal.pnlVoltarLegado->click();
    EXPECT_EQ(principal.PgControl->currentIndex(), 0);
}

TEST_F(ShellTest, SettingsWindowLoadsWithItsRules)
{
    writeFile(Paths::configIni(),
        "[Dados]\r\nlimparFila=1\r\nImpressaoFreq=1\r\nmapear_impr=sim\r\n"
        "impressora=3\r\ncomputador=PC9\r\n");
    TFrmConfig &config = app().frmConfig();
    config.show();
    EXPECT_FALSE(config.chkLimparFila->isChecked());
    EXPECT_TRUE(config.chkControleImpressao->isChecked());
    EXPECT_TRUE(config.chkValidarEan->isChecked());
    EXPECT_FALSE(config.chkRemoverCifrao->isChecked());
    EXPECT_EQ(config.cbMapear->currentText(), u"Sim"_s);
    EXPECT_EQ(config.seLogo->text(), u"150"_s);
    EXPECT_EQ(config.lblLogo->text(), u"A Resolução da imagem da sua logo é 150x150"_s);
    EXPECT_EQ(config.cbImpressora->currentIndex(), 3);
    EXPECT_FALSE(config.gbSistemaAntigo->isVisible());

    config.chkLimparFila->setChecked(true);
    EXPECT_FALSE(config.chkControleImpressao->isChecked());
    config.seProduto->setText(u"200"_s);
    EXPECT_EQ(config.lblProduto->text(), u"A resolução da imagem do seu produto é 200x200"_s);
    config.seLogo->setText(QString());
    emit config.seLogo->editor()->editingFinished();
    EXPECT_EQ(config.seLogo->text(), u"1"_s);

    // "sim" becomes "Sim"; anything else "Não".
    ASSERT_TRUE(config.salvar());
    const ConfigIni saved;
    EXPECT_EQ(saved.mapearImpr(), u"Sim"_s);
    EXPECT_EQ(saved.impressora(), 3);
    EXPECT_EQ(saved.computador(), u"PC9"_s);
    EXPECT_TRUE(saved.limparFila());
    EXPECT_FALSE(saved.impressaoFreq());
    EXPECT_EQ(saved.imagemLogo(), 1);
    EXPECT_EQ(saved.imagemProduto(), 200);
    EXPECT_FALSE(config.isVisible());

    writeFile(Paths::configIni(), "[Dados]\r\nmapear_impr=talvez\r\n");
    config.show();
    EXPECT_EQ(config.cbMapear->currentText(), u"Não"_s);
    config.close();
}

TEST_F(ShellTest, ASpinEditThatIsNotANumberStopsTheSaveAtItsKey)
{
    TFrmConfig &config = app().frmConfig();
    int reloads = 0;
    config.setAposSalvar([&] { ++reloads; });
    config.show();
    config.edtEmpresa->setText(u"Padaria Pão Quente"_s);
    config.chkValidarEan->setChecked(false);
    config.edtComputador->setText(u"PC1"_s);
    config.edtCompartilhamento->setText(u"ARGOX"_s);
    config.seLogo->setText(u"abc"_s);
    config.seProduto->setText(u"300"_s);

    EXPECT_FALSE(config.salvar());
    ASSERT_EQ(m_dialogs.size(), 1);
    EXPECT_EQ(m_dialogs[0].texto,
        u"Não foi possível salvar as configurações. Mensagem Técnica: "
        u"\"abc\" não é um número inteiro válido."_s);
    EXPECT_TRUE(config.isVisible());
    EXPECT_EQ(reloads, 1);

    const ConfigIni saved;
    EXPECT_EQ(saved.nomeEmpresa(), u"Padaria Pão Quente"_s);
    EXPECT_FALSE(saved.validarEan());
    EXPECT_EQ(saved.imagemProduto(), 150); // after the failing key: not written
    QFile bat(Paths::join(Paths::dataFolder(), u"argox.bat"_s));
    ASSERT_TRUE(bat.open(QIODevice::ReadOnly));
    EXPECT_EQ(bat.readAll(), QByteArray("NET USE LPT1 \\\\PC1\\ARGOX"));
    config.close();
}

// The README's picture of the main window: ZADOZUVOD_SCREENSHOT=file.png, run under
// Xvfb (xvfb-run -a env QT_QPA_PLATFORM=xcb ...) for the real look.
TEST(ShellScreenshot, MainWindowWithTheDemoCatalogue)
{
    const QString target = qEnvironmentVariable("ZADOZUVOD_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "ZADOZUVOD_SCREENSHOT is not set";
    ScopedRoot root;
    DemoDataGenerator(60, 1).write(root.file(u"backoffice"_s));
    BackofficeServer server(BackofficeData::load(root.file(u"backoffice"_s)), {});
    qputenv("ZADOZUVOD_BASE_URL", "http://127.0.0.1:" + QByteArray::number(server.start()) + "/");
    Dialogos::substituir([](const Dialogos::Pedido &) { return ResultadoDialogo::Ok; });
    AppStyle::aplicar(*qApp);
    {
        Aplicacao app;
        app.iniciar();
        app.frmLogin().ed_codigo->setText(u"10001"_s);
        app.frmLogin().ed_senha->setText(u"demo"_s);
        app.frmLogin().pnlEntrar->click();
        ASSERT_TRUE(app.frmPrincipal().isVisible());
        QTest::qWait(300);
        EXPECT_TRUE(app.frmPrincipal().grab().save(target));
    }
    Dialogos::substituir({});
    server.stop();
    qunsetenv("ZADOZUVOD_BASE_URL");
}
