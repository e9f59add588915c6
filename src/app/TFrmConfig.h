#pragma once

#include "ValoresConfiguracao.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinEditTexto;

// The settings window ("Configurações"). Loads the settings file each time it is
// shown; "Salvar" writes it back, "Cancelar" and the close image only close.
class TFrmConfig final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmConfig)

public:
    // `dadosPrincipal` is the main window's copy of [Dados]: company name and
    // complement default to it.
    explicit TFrmConfig(const DadosConfig &dadosPrincipal, QWidget *parent = nullptr);

    QLabel *lblVersao;
    QLineEdit *edtEmpresa;
    QLineEdit *edtComplemento;
    QLineEdit *edtInformacao1;
    QLineEdit *edtInformacao2;
    QLineEdit *edtInformacao3;
    QCheckBox *chkLimparFila;
    QCheckBox *chkControleImpressao;
    QCheckBox *chkValidarEan;
    QCheckBox *chkUsarDavavu;
    QCheckBox *chkRemoverCifrao;
    QPushButton *pnlRessincronizar;
    QPushButton *pnlSincImagens;
    SpinEditTexto *seLogo;
    QLabel *lblLogo;
    SpinEditTexto *seProduto;
    QLabel *lblProduto;
    QComboBox *cbVersoes;
    QPushButton *pnlRetornarVersao;
    QGroupBox *gbSistemaAntigo;
    QComboBox *cbImpressora;
    QLineEdit *edtComputador;
    QLineEdit *edtCompartilhamento;
    QComboBox *cbMapear;
    QPushButton *pnlSalvar;
    QPushButton *pnlCancelar;

    // Loads the file into the controls (also done each time the window is shown).
    void carregar();
    // "Salvar": true when every key was written and the window closed.
    bool salvar();

    // After every save, complete or not: the main window reads its settings again.
    void setAposSalvar(std::function<void()> aposSalvar) { m_aposSalvar = std::move(aposSalvar); }

signals:
    void ressincronizar();
    void sincronizarImagens();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void mostrarMapeamento();
    ValoresConfiguracao valores() const;

    const DadosConfig &m_dadosPrincipal;
    std::function<void()> m_aposSalvar;
    QList<QWidget *> m_mapeamento;
};
