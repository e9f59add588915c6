#include "TFrmLogin.h"

#include "AppStyle.h"
#include "BarraTitulo.h"
#include "Erro.h"
#include "HttpClient.h"
#include "Mensagem.h"
#include "ServicoLogin.h"
#include "TDmPrincipal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kTituloAvisos = u"Ravelto QN"_s;

bool produtoVazio(TDmPrincipal &dataModule)
{
    QSqlQuery query(dataModule.Conexao());
    TDmPrincipal::executar(query, u"select first 1 1 from produto"_s);
    return !query.next();
}

} // namespace

void EdCodigo::keyPressEvent(QKeyEvent *event)
{
    const bool moveFocus = text().size() == 4
        && (!event->text().isEmpty() || event->key() == Qt::Key_Backspace)
        && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);
    if (moveFocus)
        emit quintaTecla();
}

TFrmLogin::TFrmLogin(TDmPrincipal &dataModule, QWidget *parent)
    : QWidget(parent)
    , m_dataModule(dataModule)
    , m_http(std::make_unique<HttpClient>())
{
    setObjectName(u"FrmLogin"_s);
    setWindowTitle(u"Login"_s);
    AppStyle::semBorda(this);
    setFixedSize(620, 554);

    auto *background = new QWidget(this);
    background->setObjectName(u"FundoLogin"_s);
    background->setAttribute(Qt::WA_StyledBackground);
    arrastaJanela(background);

    auto *bar = new BarraTitulo(u"Login"_s, background);
    connect(bar, &BarraTitulo::fecharClicado, this, &TFrmLogin::fecharPrograma);

    auto *logo = new QLabel(u"Zadozuvod"_s, background);
    logo->setObjectName(u"Logo"_s);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(u"font-size: 36pt; font-weight: bold;"_s);
    arrastaJanela(logo);

    ed_codigo = new EdCodigo(background);
    ed_codigo->setObjectName(u"ed_codigo"_s);
    ed_senha = new QLineEdit(background);
    ed_senha->setObjectName(u"ed_senha"_s);
    ed_senha->setEchoMode(QLineEdit::Password);

    pnlEntrar = new QPushButton(u"&Entrar (Enter)"_s, background);
    pnlEntrar->setObjectName(u"pnlEntrar"_s);
    AppStyle::painel(pnlEntrar);
    pnlFechar = new QPushButton(u"&Fechar (Esc)"_s, background);
    pnlFechar->setObjectName(u"pnlFechar"_s);
    AppStyle::painel(pnlFechar);
    lblVersao = new QLabel(u"QN Zadozuvod"_s, background);
    lblVersao->setAlignment(Qt::AlignCenter);

    auto *form = new QVBoxLayout;
    form->setContentsMargins(120, 10, 120, 10);
    form->addWidget(new QLabel(u"Usuário"_s, background));
    form->addWidget(ed_codigo);
    form->addSpacing(16);
    form->addWidget(new QLabel(u"Senha"_s, background));
    form->addWidget(ed_senha);
    form->addSpacing(24);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pnlEntrar);
    buttons->addWidget(pnlFechar);
    form->addLayout(buttons);

    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 10);
    column->addWidget(bar);
    column->addWidget(logo, 1);
    column->addLayout(form);
    column->addStretch();
    column->addWidget(lblVersao);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);

    connect(ed_codigo, &EdCodigo::quintaTecla, ed_senha, [this] { ed_senha->setFocus(); });
    connect(ed_codigo, &QLineEdit::returnPressed, ed_senha, [this] { ed_senha->setFocus(); });
    connect(ed_senha, &QLineEdit::returnPressed, this, &TFrmLogin::Entrar);
    connect(pnlEntrar, &QPushButton::clicked, this, &TFrmLogin::Entrar);
    connect(pnlFechar, &QPushButton::clicked, this, &TFrmLogin::fecharPrograma);
}

TFrmLogin::~TFrmLogin() = default;

void TFrmLogin::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Entrar();
    else if (event->key() == Qt::Key_Escape)
        emit fecharPrograma();
    else
        QWidget::keyPressEvent(event);
}

bool TFrmLogin::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_aoAtivar)
        m_aoAtivar();
    return QWidget::event(event);
}

void TFrmLogin::Entrar()
{
    ResultadoLogin result;
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ServicoLogin servico(*m_http);
        result = servico.entrar(ed_codigo->text(), ed_senha->text());
        QGuiApplication::restoreOverrideCursor();
    } catch (const Erro &error) {
        QGuiApplication::restoreOverrideCursor();
        Dialogos::erro(this, u"Zadozuvod"_s, error.mensagem());
        return;
    }

    m_sessao.conect_web = result.tipo == ResultadoLogin::Tipo::SemInternet ? u"N"_s : u"S"_s;
    switch (result.tipo) {
    case ResultadoLogin::Tipo::SemInternet:
        Dialogos::aviso(this, kTituloAvisos, u"Verifique sua conexão com a internet"_s);
        return;
    case ResultadoLogin::Tipo::RespostaVazia:
        return;
    case ResultadoLogin::Tipo::Rejeitado:
        Dialogos::aviso(this, kTituloAvisos, u"Usuário ou senha inválida. Tente novamente."_s);
        ed_senha->clear();
        return;
    case ResultadoLogin::Tipo::Bloqueado:
        Dialogos::aviso(this, kTituloAvisos, u"ACESSO BLOQUEADO. Contate sua Franquia."_s);
        return;
    case ResultadoLogin::Tipo::Cancelado:
        Dialogos::aviso(this, kTituloAvisos, u"ACESSO CANCELADO. Contate sua Franquia."_s);
        return;
    case ResultadoLogin::Tipo::Aceito:
        break;
    }

    try {
        m_sessao.Primeiro_Login = produtoVazio(m_dataModule);
    } catch (const Erro &error) {
        Dialogos::erro(this, u"Zadozuvod"_s, error.mensagem());
        return;
    }
    m_sessao.usuario = ed_codigo->text();
    m_sessao.senha = ed_senha->text();
    m_sessao.idCadastro = result.idCadastro;
    m_sessao.nomeUsuario = result.nomeUsuario;
    m_sessao.tipoSincronismo = m_sessao.Primeiro_Login ? u"1"_s : u"2"_s;
    hide();
    if (m_aoEntrar)
        m_aoEntrar();
}
