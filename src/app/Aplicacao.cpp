#include "Aplicacao.h"

#include "TDmPrincipal.h"
#include "TF_Sinc_Srv.h"
#include "TFrmConfig.h"
#include "TFrmLogin.h"
#include "TfrmPrincipal.h"

#include <QGuiApplication>
#include <QScreen>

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

    m_frmLogin->setAoAtivar([this] { m_frmPrincipal->LeIni(); });
    m_frmLogin->setAoEntrar([this] { aposLogin(); });
    connect(m_frmLogin.get(), &TFrmLogin::fecharPrograma, this, &Aplicacao::encerrar);
    m_frmLogin->installEventFilter(new EncerraAoFechar(m_frmLogin.get(), this));
    m_frmPrincipal->installEventFilter(new EncerraAoFechar(m_frmPrincipal.get(), this));
}

Aplicacao::~Aplicacao()
{
    // Windows first: they hold queries on the data module's connection.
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

void Aplicacao::aposLogin()
{
    m_frmPrincipal->move(m_frmLogin->geometry().center() - m_frmPrincipal->rect().center());
    m_frmPrincipal->mostrar();
}
