#pragma once

#include <QObject>
#include <memory>

class TDmPrincipal;
class TF_Sinc_Srv;
class TFrmConfig;
class TFrmLogin;
class TfrmPrincipal;

// The program's windows and data module, created in start-up order. The sign-in
// window comes first and is shown; the others are created hidden.
class Aplicacao final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Aplicacao)

public:
    Aplicacao();
    ~Aplicacao() override;

    TDmPrincipal &dataModule() { return *m_dataModule; }
    TFrmLogin &frmLogin() { return *m_frmLogin; }
    TF_Sinc_Srv &fSincSrv() { return *m_fSincSrv; }
    TfrmPrincipal &frmPrincipal() { return *m_frmPrincipal; }
    TFrmConfig &frmConfig() { return *m_frmConfig; }

    void iniciar(); // shows the sign-in window centred on the screen

signals:
    void encerrar();

private:
    void aposLogin();

    std::unique_ptr<TDmPrincipal> m_dataModule;
    std::unique_ptr<TFrmLogin> m_frmLogin;
    std::unique_ptr<TF_Sinc_Srv> m_fSincSrv;
    std::unique_ptr<TfrmPrincipal> m_frmPrincipal;
    std::unique_ptr<TFrmConfig> m_frmConfig;
};
