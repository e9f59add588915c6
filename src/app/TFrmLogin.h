#pragma once

#include "SessaoUsuario.h"

#include <QLineEdit>
#include <QWidget>
#include <functional>

class HttpClient;
class QLabel;
class QPushButton;
class TDmPrincipal;

// The user-code edit: typing a key while it already holds 4 characters moves the
// focus to the password once the key has landed here.
class EdCodigo final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EdCodigo)

public:
    using QLineEdit::QLineEdit;

signals:
    void quintaTecla();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class TFrmLogin final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmLogin)

public:
    TFrmLogin(TDmPrincipal &dataModule, QWidget *parent = nullptr);
    ~TFrmLogin() override;

    EdCodigo *ed_codigo;
    QLineEdit *ed_senha;
    QPushButton *pnlEntrar;
    QPushButton *pnlFechar;
    QLabel *lblVersao;

    const SessaoUsuario &sessao() const { return m_sessao; }
    SessaoUsuario &sessao() { return m_sessao; }

    // Runs after an accepted sign-in, once this window is hidden.
    void setAoEntrar(std::function<void()> aoEntrar) { m_aoEntrar = std::move(aoEntrar); }
    // Runs each time this window becomes active (the main window reads its settings).
    void setAoAtivar(std::function<void()> aoAtivar) { m_aoAtivar = std::move(aoAtivar); }

    void Entrar();

signals:
    void fecharPrograma();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    TDmPrincipal &m_dataModule;
    std::unique_ptr<HttpClient> m_http;
    SessaoUsuario m_sessao;
    std::function<void()> m_aoEntrar;
    std::function<void()> m_aoAtivar;
};
