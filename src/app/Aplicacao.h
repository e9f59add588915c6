#pragma once

#include <QObject>
#include <memory>

class Sincronizacao;
class TDmPrincipal;
class TF_Sinc_Srv;
class TFrmConfig;
class TFrmLogin;
class TfrmPreVisualizarEtiquetas;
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
    TfrmPreVisualizarEtiquetas &frmPreVisualizarEtiquetas() { return *m_frmPreVisualizarEtiquetas; }
    // The synchronisation with the back office; the print queue and the bulk
    // selection fetch product pictures through its BaixarImagemProduto.
    Sincronizacao &sincronizacao() { return *m_sincronizacao; }

    void iniciar(); // shows the sign-in window centred on the screen

    // The operator-started synchronisation (F4, "Sincronizar: F4", "Ressincronizar").
    void Sincronizar();
    // "Sinc Imagens Produtos": the background download of every product picture.
    void sincronizarImagens();

signals:
    void encerrar();

private:
    void aposLogin();
    // Shows the synchronisation window, runs, hides it. False when an error escaped
    // the run (the window is closed and the error swallowed).
    bool executarSincronizacao();

    std::unique_ptr<TDmPrincipal> m_dataModule;
    std::unique_ptr<TFrmLogin> m_frmLogin;
    std::unique_ptr<TF_Sinc_Srv> m_fSincSrv;
    std::unique_ptr<TfrmPrincipal> m_frmPrincipal;
    std::unique_ptr<TFrmConfig> m_frmConfig;
    std::unique_ptr<TfrmPreVisualizarEtiquetas> m_frmPreVisualizarEtiquetas;
    std::unique_ptr<Sincronizacao> m_sincronizacao;
};
