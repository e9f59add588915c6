#include "Aplicacao.h"

#include "ConfigIni.h"
#include "DownloadImagens.h"
#include "Erro.h"
#include "Sincronizacao.h"
#include "TDmPrincipal.h"
#include "TF_Sinc_Srv.h"
#include "TFrmConfig.h"
#include "TFrmLogin.h"
#include "TfrmPreVisualizarEtiquetas.h"
#include "TfrmPrincipal.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

void centraNaTela(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

// Closing this window ends the program.
class EncerraAoFechar final : public QObject
{
public:
    EncerraAoFechar(QObject *parent, Aplicacao *app)
        : QObject(parent)
        , m_app(app)
    { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            emit m_app->encerrar();
        return false;
    }

private:
    Aplicacao *m_app;
};

// The window keeps painting while it shows a notice for a second.
void esperaUmSegundo()
{
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The synchronisation window as the run's progress display, with the one-second
// pauses that let the operator read the log notice.
class ProgressoJanela final : public ProgressoSincronizacao
{
public:
    explicit ProgressoJanela(TF_Sinc_Srv &janela)
        : m_janela(janela)
    { }

    void aguarde(const QString &fase) override { m_janela.aguarde(fase); }
    void contagem(const QString &texto) override { m_janela.contagem(texto); }
    void progresso(int posicao, int maximo) override { m_janela.progresso(posicao, maximo); }
    void salvandoLogs(bool visivel) override
    {
        if (!visivel)
            esperaUmSegundo();
        m_janela.salvandoLogs(visivel);
    }
    void aviso(const QString &titulo, const QString &texto) override
    {
        m_janela.aviso(titulo, texto);
    }

private:
    TF_Sinc_Srv &m_janela;
};

} // namespace

Aplicacao::Aplicacao()
    : m_dataModule(std::make_unique<TDmPrincipal>())
    , m_frmLogin(std::make_unique<TFrmLogin>(*m_dataModule))
{
    fixarFormatosDoProcesso();
    m_fSincSrv = std::make_unique<TF_Sinc_Srv>();
    m_frmPrincipal = std::make_unique<TfrmPrincipal>(*m_dataModule, m_frmLogin->sessao());
    m_frmConfig = std::make_unique<TFrmConfig>(m_frmPrincipal->dados());
    m_frmPrincipal->setFrmConfig(m_frmConfig.get());
    m_frmConfig->setAposSalvar([this] {
        m_frmPrincipal->LeIni();
        try {
            m_frmPrincipal->CarregaNomeEtiquetas();
        } catch (const std::exception &) {
            // The database error was shown when the main window opened.
        }
    });

    m_sincronizacao = std::make_unique<Sincronizacao>(*m_dataModule, m_frmLogin->sessao());
    m_frmPrincipal->setSincronizar([this] { Sincronizar(); });
    // A product joining the queue brings its picture along when it needs one.
    m_frmPrincipal->setBuscaImagemProduto([this](const QString &codBarras, const QString &caminho) {
        if (m_sincronizacao->ValidarSincImageProduto(codBarras))
            m_sincronizacao->BaixarImagemProduto(caminho);
    });
    connect(m_frmConfig.get(), &TFrmConfig::ressincronizar, this, &Aplicacao::Sincronizar);
    connect(
        m_frmConfig.get(), &TFrmConfig::sincronizarImagens, this, &Aplicacao::sincronizarImagens);

    m_frmLogin->setAoAtivar([this] { m_frmPrincipal->LeIni(); });
    m_frmLogin->setAoEntrar([this] { aposLogin(); });
    connect(m_frmLogin.get(), &TFrmLogin::fecharPrograma, this, &Aplicacao::encerrar);
    m_frmLogin->installEventFilter(new EncerraAoFechar(m_frmLogin.get(), this));
    m_frmPrincipal->installEventFilter(new EncerraAoFechar(m_frmPrincipal.get(), this));

    m_frmPreVisualizarEtiquetas = std::make_unique<TfrmPreVisualizarEtiquetas>(*m_frmPrincipal);
}

Aplicacao::~Aplicacao()
{
    // The picture worker uses the data module and posts to the main window.
    DownloadImagens::aguardarTermino();
    m_sincronizacao.reset();
    // Windows first: they hold queries on the data module's connection.
    m_frmPreVisualizarEtiquetas.reset();
    m_frmConfig.reset();
    m_frmPrincipal.reset();
    m_fSincSrv.reset();
    m_frmLogin.reset();
}

void Aplicacao::iniciar()
{
    centraNaTela(*m_frmLogin);
    m_frmLogin->show();
}

bool Aplicacao::executarSincronizacao()
{
    if (m_sincronizacao->emExecucao())
        return false;
    m_fSincSrv->setEnabled(true);
    centraNaTela(*m_fSincSrv);
    m_fSincSrv->show();
    m_fSincSrv->raise();
    try {
        ProgressoJanela progresso(*m_fSincSrv);
        m_sincronizacao->SincServidor(progresso);
        esperaUmSegundo();
        m_fSincSrv->hide();
        return true;
    } catch (const std::exception &) {
        m_fSincSrv->hide();
        return false;
    }
}

void Aplicacao::Sincronizar()
{
    // A request that arrives while a run is under way is ignored.
    if (m_sincronizacao->emExecucao())
        return;
    SessaoUsuario &sessao = m_frmLogin->sessao();
    sessao.Primeiro_Login = false;
    sessao.tipoSincronismo = u"2"_s;
    if (!executarSincronizacao())
        return;
    try {
        m_frmPrincipal->PopulaGridProdutos();
    } catch (const Erro &) {
        // The grid keeps what it showed; the next search reads the table again.
    }
}

void Aplicacao::sincronizarImagens()
{
    ConfigIni config;
    try {
        config.setSincTodasImagensProd(false);
        config.setForcarSincProdutos(true);
        DownloadImagens::Pedido pedido;
        pedido.proxy = config.proxy();
        pedido.resolucao = m_sincronizacao->iResolucaoProduto();
        pedido.forcarSincProdutos = true;
        pedido.tituloLembrado = m_frmPrincipal->windowTitle();
        // The main window outlives the worker: the destructor waits for it.
        QWidget *principal = m_frmPrincipal.get();
        pedido.titulo = [principal](const QString &titulo) {
            QMetaObject::invokeMethod(
                principal, [principal, titulo] { principal->setWindowTitle(titulo); },
                Qt::QueuedConnection);
        };
        DownloadImagens::SincImagensThreadh(*m_dataModule, std::move(pedido));
    } catch (const AbortoSilencioso &) {
        // One download at a time: the settings window stays open.
        m_frmPrincipal->abrirConfiguracoes(false);
    } catch (const std::exception &) {
        // Nothing to tell the operator; the next click tries again.
    }
    try {
        config.setForcarSincProdutos(false);
    } catch (const std::exception &) { }
}

void Aplicacao::aposLogin()
{
    executarSincronizacao();
    m_frmPrincipal->move(m_frmLogin->geometry().center() - m_frmPrincipal->rect().center());
    m_frmPrincipal->mostrar();
}
