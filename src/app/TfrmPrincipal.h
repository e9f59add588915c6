#pragma once

#include "ConfigIni.h"
#include "Etiqueta.h"
#include "SessaoUsuario.h"
#include "TrabalhoImpressao.h"

#include <QModelIndex>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class BarraTitulo;
class FilaImpressao;
class ModeloCamposEtiqueta;
class ModeloEtiquetas;
class ModeloGradeProdutos;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class ServicoFila;
class ImpressaoJanela;
class TDmPrincipal;
class TRvtETQ;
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
    QTableView *DBGrid1;
    QPushButton *pnlCriarEtiqueta;
    QPushButton *pnlVoltarLista;

    // Template editor page
    QLineEdit *edtDescricao;
    QLineEdit *edtLargura;
    QLineEdit *EdtAltura;
    QLineEdit *edtEsquerda;
    QLineEdit *edtTopo;
    QLineEdit *edtColunas;
    QLineEdit *edtBarraAltura;
    QLineEdit *edtBarraLargura;
    QLineEdit *edtBarraFina;
    QComboBox *cbxPorta;
    QComboBox *cbxModelo;
    QComboBox *cbxDpi;
    QComboBox *cbxBackfeed;
    QComboBox *CbxInvertido;
    QComboBox *CbxOrienta;
    QLineEdit *EdtAvancoFeed;
    QLineEdit *DBEditEspacoTexto;
    QTableView *DBGrid3;
    QMenu *PopupCampos;
    QLabel *lblPrevisualizar;
    QLabel *pnlImgPreview;
    QPushButton *pnlGravar;
    QPushButton *pnlAtualizarEtiqueta;
    QPushButton *pnlVoltarCadEti;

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

    // The product grid, the templates with the current one, its field rows and
    // the print queue.
    ModeloGradeProdutos *gradeProdutos() const { return m_gradeProdutos; }
    ModeloEtiquetas *QryEtiquetas() const { return m_qryEtiquetas; }
    ModeloCamposEtiqueta *QryEtiquetaCampos() const { return m_qryEtiquetaCampos; }
    FilaImpressao *CdsFila() const { return m_cdsFila; }
    // What "Imprimir" prints: the current template, its field rows, the queue.
    TrabalhoImpressao trabalhoImpressao() const;
    // The printer facade and the print job of "Imprimir" (the preview uses both).
    TRvtETQ &RvtETQ() { return *m_rvtEtq; }
    ImpressaoJanela &impressao() { return *m_impressao; }
    // Product-grid row (from 1) of the last cell selected; 0 before any.
    int linhaSelecionadaProduto() const { return m_linhaSelecionadaProduto; }
    const QStringList &portas() const { return m_portas; }

    DadosConfig &dados() { return m_dados; }
    const DadosConfig &dados() const { return m_dados; }

    void setFrmConfig(TFrmConfig *frmConfig) { m_frmConfig = frmConfig; }
    // The operator-started synchronisation (F4, "Sincronizar: F4").
    void setSincronizar(std::function<void()> sincronizar)
    {
        m_sincronizar = std::move(sincronizar);
    }
    // The template editor's preview (the preview window); without it the editor
    // shows none.
    void setPreVisualizar(std::function<void()> preVisualizar)
    {
        m_preVisualizar = std::move(preVisualizar);
    }

    // Runs the show sequence and shows the window.
    void mostrar();
    void LeIni();
    void CarregaNomeEtiquetas();
    void atualizaContadorFila(int itens);
    void selecionaEtiquetaLembrada();
    void abrirConfiguracoes(bool atualizarVersao);

    // Fetches a queued product's picture when the picture check asks for it;
    // given the bar code and the picture's path on the back office. Without it
    // nothing is fetched.
    using BuscaImagemProduto
        = std::function<void(const QString &codBarras, const QString &caminhoImagem)>;
    void setBuscaImagemProduto(BuscaImagemProduto busca)
    {
        m_buscaImagemProduto = std::move(busca);
    }

    // The input box of "Adicionar Valor": title, prompt, pre-filled text; no
    // value when cancelled. Replaceable so that tests can answer it.
    using PedidoTexto = std::function<std::optional<QString>(
        const QString &titulo, const QString &rotulo, const QString &valor)>;
    void setPedidoTexto(PedidoTexto pedido) { m_pedidoTexto = std::move(pedido); }

    // Home page
    void PopulaGridProdutos();
    void pesquisarProdutos();
    void pnlAdicionarClick();
    void DBGrid2CellClick(const QModelIndex &index);
    void CarregaComboEtiquetas();
    void CbEtqClick();
    void CbEtqSelect();

    // Template list and editor
    void CarregaPortas();
    void AjustaGridPreviewEtiquetas();
    void CadastrarEtiqueta();
    bool ValidarEtiqueta();
    void DBGrid1CellClick(const QModelIndex &index);
    void DBGrid1DblClick();
    void pnlGravarClick();
    void pnlVoltarCadEtiClick();
    void DsEtiquetasDataChange();
    // A new field row, the template stored first (QryEtiquetaCamposBeforeInsert).
    void novoCampo();
    void DBGrid3CellClick(const QModelIndex &index);
    void DBGrid3DblClick(const QModelIndex &index);
    void DBGrid3ColExit(int linha);
    void DBGrid3Exit();
    void AdicionarValor1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *criaHome();
    void criaImpressao();
    QWidget *criaListaEtiquetas();
    QWidget *criaEditorEtiquetas();
    QWidget *criaLegado();
    bool teclaDeFuncao(int key);
    bool teclaDaGradeDeCampos(int key);
    void ligaEditor(ColunaEtiqueta coluna, QLineEdit *edit);
    void ligaEditor(ColunaEtiqueta coluna, QComboBox *combo);
    QWidget *controleDe(ColunaEtiqueta coluna) const;
    void carregaEditor();
    void gravaCampoPendente();
    void ligaPreVisualizacao();
    // Runs the preview and shows its error; `repetirAposErro` runs it once more
    // instead of showing the first error.
    void preVisualizar(bool repetirAposErro = false);
    // Stores a pending field row and, once stored, runs the preview.
    void gravaCampoEPreVisualiza();
    void mostraErro(const QString &texto);

    TDmPrincipal &m_dataModule;
    const SessaoUsuario &m_sessao;
    DadosConfig m_dados;
    TFrmConfig *m_frmConfig = nullptr;
    std::function<void()> m_sincronizar;
    std::function<void()> m_preVisualizar;
    PedidoTexto m_pedidoTexto;
    BuscaImagemProduto m_buscaImagemProduto;

    ModeloGradeProdutos *m_gradeProdutos;
    ModeloEtiquetas *m_qryEtiquetas;
    ModeloCamposEtiqueta *m_qryEtiquetaCampos;
    FilaImpressao *m_cdsFila;
    std::unique_ptr<ServicoFila> m_servicoFila;
    std::unique_ptr<TRvtETQ> m_rvtEtq;
    std::unique_ptr<ImpressaoJanela> m_impressao;
    int m_linhaSelecionadaProduto = 0;
    QStringList m_portas;
    QList<std::pair<ColunaEtiqueta, QWidget *>> m_editores;
    bool m_carregandoEditor = false;
    bool m_movendoNaGradeDeCampos = false;
};
