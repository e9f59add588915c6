#pragma once

#include "ConfigIni.h"
#include "SessaoUsuario.h"

#include <QWidget>
#include <functional>

class BarraTitulo;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class TDmPrincipal;
class TFrmConfig;

// The main window: outer pages "Etiqueta Personalizada" (home, template list,
// template editor) and the older labels page; the function keys; the settings
// the window holds.
class TfrmPrincipal final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmPrincipal)

public:
    TfrmPrincipal(TDmPrincipal &dataModule, const SessaoUsuario &sessao, QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    // Top bar
    BarraTitulo *barra;
    QLabel *lblSincronizar;
    QLabel *lblConfiguracoes;
    QLabel *lblVersao;

    // Pages
    QStackedWidget *PgControl;
    QWidget *tb_EtiquetaPersonalizada;
    QWidget *tb_etiqueta;
    QStackedWidget *PgEtiquetaPersonalizada;
    QWidget *TbHome;
    QWidget *TbListEtiqueta;
    QWidget *TbCadEtiqueta;

    // Home page
    QLineEdit *EdtSearchPro;
    QComboBox *CbEtq;
    QLineEdit *edtEtqQtd;
    QPushButton *pnlMenosQtd;
    QPushButton *pnlMaisQtd;
    QPushButton *pnlAdicionar;
    QRadioButton *rbPorItem;
    QRadioButton *rbEmMassa;
    QTableView *StringGridPro;
    QLabel *pnlEtiquetaSemProduto;
    QTableView *DBGrid2;
    QPushButton *pnlImprimir;
    QLabel *lblFilaImpressao;
    QPushButton *pnlMenosImp;
    QLineEdit *EdtImpQtd;
    QPushButton *pnlMaisImp;
    QPushButton *pnlLimpar;
    QPushButton *pnlConfigurarEtiqueta;
    QLabel *pnNomeUsuario;
    QPushButton *btnValidarGtins;
    QPushButton *btnHistoricoImpressao;
    QPushButton *btnVersaoAntiga;

    // Template list page
    QPushButton *pnlCriarEtiqueta;
    QPushButton *pnlVoltarLista;

    // Older labels page
    QComboBox *cb_etiquetas;
    QWidget *PanelProdutos;
    QRadioButton *rbBuscaDescricao;
    QRadioButton *rbBuscaCodigoBarras;
    QLineEdit *edtLegNomeEmpresa;
    QLineEdit *edtLegComplemento;
    QLineEdit *edtLegInformacao1;
    QLineEdit *edtLegInformacao2;
    QLineEdit *edtLegInformacao3;
    QPushButton *btnAdicionarItem;
    QPushButton *btnLimparItens;
    QPushButton *btnImprimirLegado;
    QPushButton *pnlVoltarLegado;

    DadosConfig &dados() { return m_dados; }
    const DadosConfig &dados() const { return m_dados; }

    void setFrmConfig(TFrmConfig *frmConfig) { m_frmConfig = frmConfig; }
    // The operator-started synchronisation (F4, "Sincronizar: F4").
    void setSincronizar(std::function<void()> sincronizar)
    {
        m_sincronizar = std::move(sincronizar);
    }

    // Runs the show sequence and shows the window.
    void mostrar();
    void LeIni();
    void CarregaNomeEtiquetas();
    void atualizaContadorFila(int itens);
    void selecionaEtiquetaLembrada();
    void abrirConfiguracoes(bool atualizarVersao);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *criaHome();
    QWidget *criaListaEtiquetas();
    QWidget *criaEditorEtiquetas();
    QWidget *criaLegado();
    bool teclaDeFuncao(int key);

    TDmPrincipal &m_dataModule;
    const SessaoUsuario &m_sessao;
    DadosConfig m_dados;
    TFrmConfig *m_frmConfig = nullptr;
    std::function<void()> m_sincronizar;
};
