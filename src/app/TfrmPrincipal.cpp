#include "TfrmPrincipal.h"

#include "AppStyle.h"
#include "BarraTitulo.h"
#include "BuildConfig.h"
#include "Erro.h"
#include "Mensagem.h"
#include "TDmPrincipal.h"
#include "TFrmConfig.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPushButton *painel(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    AppStyle::painel(button);
    return button;
}

QLabel *clickableLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Clicks on a label run `action`.
void onClick(QLabel *label, std::function<void()> action)
{
    class ClickFilter final : public QObject
    {
    public:
        ClickFilter(QObject *parent, std::function<void()> action)
            : QObject(parent)
            , m_action(std::move(action))
        { }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonRelease) {
                m_action();
                return true;
            }
            return false;
        }

    private:
        std::function<void()> m_action;
    };
    label->installEventFilter(new ClickFilter(label, std::move(action)));
}

} // namespace

TfrmPrincipal::TfrmPrincipal(TDmPrincipal &dataModule, const SessaoUsuario &sessao, QWidget *parent)
    : QWidget(parent)
    , m_dataModule(dataModule)
    , m_sessao(sessao)
{
    setObjectName(u"frmPrincipal"_s);
    setWindowTitle(u"Zadozuvod"_s);
    AppStyle::semBorda(this);
    setFixedSize(805, 725);

    barra = new BarraTitulo(u"Ravelto Zadozuvod"_s, this);
    lblSincronizar = clickableLabel(u"Sincronizar: F4"_s, u"lblSincronizar"_s, barra);
    lblVersao = new QLabel(barra);
    lblVersao->setObjectName(u"lblVersao"_s);
    lblVersao->setAlignment(Qt::AlignCenter);
    lblVersao->setCursor(Qt::PointingHandCursor);
    lblConfiguracoes = clickableLabel(u"Configurações: F12"_s, u"lblConfiguracoes"_s, barra);
    barra->adicionar(lblSincronizar);
    barra->adicionar(lblVersao, 1);
    barra->adicionar(lblConfiguracoes);
    connect(barra, &BarraTitulo::fecharClicado, this, &QWidget::close);
    onClick(lblSincronizar, [this] {
        if (m_sincronizar)
            m_sincronizar();
    });
    onClick(lblConfiguracoes, [this] { abrirConfiguracoes(true); });

    PgControl = new QStackedWidget(this);
    PgControl->setObjectName(u"PgControl"_s);
    tb_EtiquetaPersonalizada = new QWidget(PgControl);
    tb_EtiquetaPersonalizada->setObjectName(u"tb_EtiquetaPersonalizada"_s);
    PgEtiquetaPersonalizada = new QStackedWidget(tb_EtiquetaPersonalizada);
    PgEtiquetaPersonalizada->setObjectName(u"PgEtiquetaPersonalizada"_s);
    TbHome = criaHome();
    TbListEtiqueta = criaListaEtiquetas();
    TbCadEtiqueta = criaEditorEtiquetas();
    PgEtiquetaPersonalizada->addWidget(TbHome);
    PgEtiquetaPersonalizada->addWidget(TbListEtiqueta);
    PgEtiquetaPersonalizada->addWidget(TbCadEtiqueta);
    auto *inner = new QVBoxLayout(tb_EtiquetaPersonalizada);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(PgEtiquetaPersonalizada);
    tb_etiqueta = criaLegado();
    PgControl->addWidget(tb_EtiquetaPersonalizada);
    PgControl->addWidget(tb_etiqueta);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(barra);
    outer->addWidget(PgControl, 1);

    qApp->installEventFilter(this);
}

TfrmPrincipal::~TfrmPrincipal()
{
    qApp->removeEventFilter(this);
}

QWidget *TfrmPrincipal::criaHome()
{
    auto *page = new QWidget;
    page->setObjectName(u"TbHome"_s);

    EdtSearchPro = new QLineEdit(page);
    EdtSearchPro->setObjectName(u"EdtSearchPro"_s);
    EdtSearchPro->setPlaceholderText(u"Pesquisar Produto"_s);
    EdtSearchPro->setToolTip(u"Pesquisar Produto"_s);
    connect(EdtSearchPro, &QLineEdit::textEdited, EdtSearchPro, [this](const QString &text) {
        const int cursor = EdtSearchPro->cursorPosition();
        EdtSearchPro->setText(text.toUpper());
        EdtSearchPro->setCursorPosition(cursor);
    });
    auto *lupa = new QLabel(u"🔍"_s, page);
    lupa->setObjectName(u"imgPesquisar"_s);

    CbEtq = new QComboBox(page);
    CbEtq->setObjectName(u"CbEtq"_s);
    CbEtq->setToolTip(u"Selecione"_s);
    CbEtq->setMinimumWidth(220);

    edtEtqQtd = new QLineEdit(u"1"_s, page);
    edtEtqQtd->setObjectName(u"edtEtqQtd"_s);
    edtEtqQtd->setValidator(new QIntValidator(0, 999999, edtEtqQtd));
    edtEtqQtd->setFixedWidth(60);
    pnlMenosQtd = painel(u"-"_s, u"pnlMenosQtd"_s, page);
    pnlMaisQtd = painel(u"+"_s, u"pnlMaisQtd"_s, page);
    pnlAdicionar = painel(u"Adicionar"_s, u"pnlAdicionar"_s, page);

    auto *tipo = new QGroupBox(u"Tipo de Impressão"_s, page);
    tipo->setObjectName(u"rgTipoImpressao"_s);
    rbPorItem = new QRadioButton(u"Por Item"_s, tipo);
    rbPorItem->setChecked(true);
    rbEmMassa = new QRadioButton(u"Em Massa"_s, tipo);
    auto *tipoLayout = new QHBoxLayout(tipo);
    tipoLayout->addWidget(rbPorItem);
    tipoLayout->addWidget(rbEmMassa);

    StringGridPro = new QTableView(page);
    StringGridPro->setObjectName(u"StringGridPro"_s);
    StringGridPro->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridPro->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGridPro->verticalHeader()->hide();
    pnlEtiquetaSemProduto
        = new QLabel(u"Etiqueta não utiliza campos relacionado ao produto"_s, page);
    pnlEtiquetaSemProduto->setObjectName(u"pnlEtiquetaSemProduto"_s);
    pnlEtiquetaSemProduto->setAlignment(Qt::AlignCenter);
    pnlEtiquetaSemProduto->setAutoFillBackground(true);
    pnlEtiquetaSemProduto->hide();

    auto *filaTitulo = new QLabel(u"Fila de impressão"_s, page);
    filaTitulo->setStyleSheet(u"font-weight: bold;"_s);
    DBGrid2 = new QTableView(page);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    DBGrid2->verticalHeader()->hide();
    pnlImprimir = painel(u"Imprimir"_s, u"pnlImprimir"_s, page);
    lblFilaImpressao = new QLabel(page);
    lblFilaImpressao->setObjectName(u"lblFilaImpressao"_s);
    pnlMenosImp = painel(u"-"_s, u"pnlMenosImp"_s, page);
    EdtImpQtd = new QLineEdit(u"1"_s, page);
    EdtImpQtd->setObjectName(u"EdtImpQtd"_s);
    EdtImpQtd->setFixedWidth(60);
    pnlMaisImp = painel(u"+"_s, u"pnlMaisImp"_s, page);
    pnlLimpar = painel(u"Limpar"_s, u"pnlLimpar"_s, page);

    auto *bottomBar = new QWidget(page);
    bottomBar->setObjectName(u"BarraInferior"_s);
    bottomBar->setAttribute(Qt::WA_StyledBackground);
    pnlConfigurarEtiqueta
        = painel(u"Configurar Zadozuvod"_s, u"pnlConfigurarEtiqueta"_s, bottomBar);
    pnNomeUsuario = new QLabel(bottomBar);
    pnNomeUsuario->setObjectName(u"pnNomeUsuario"_s);
    pnNomeUsuario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnValidarGtins = new QPushButton(u"Validar Gtins"_s, bottomBar);
    btnHistoricoImpressao = new QPushButton(u"Histórico de Impressão"_s, bottomBar);
    btnVersaoAntiga = new QPushButton(u"Ir para versão antiga"_s, bottomBar);
    btnValidarGtins->hide();
    btnHistoricoImpressao->hide();
    btnVersaoAntiga->hide();
    auto *bottomLayout = new QHBoxLayout(bottomBar);
    bottomLayout->addWidget(pnlConfigurarEtiqueta);
    bottomLayout->addWidget(btnValidarGtins);
    bottomLayout->addWidget(btnHistoricoImpressao);
    bottomLayout->addWidget(btnVersaoAntiga);
    bottomLayout->addWidget(pnNomeUsuario, 1);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(EdtSearchPro, 1);
    searchRow->addWidget(lupa);
    auto *choiceRow = new QHBoxLayout;
    choiceRow->addWidget(new QLabel(u"Etiqueta:"_s, page));
    choiceRow->addWidget(CbEtq, 1);
    choiceRow->addWidget(new QLabel(u"Quantidade: "_s, page));
    choiceRow->addWidget(pnlMenosQtd);
    choiceRow->addWidget(edtEtqQtd);
    choiceRow->addWidget(pnlMaisQtd);
    choiceRow->addWidget(pnlAdicionar);
    // The panel, when shown, lies over the product grid.
    auto *productArea = new QGridLayout;
    productArea->addWidget(StringGridPro, 0, 0);
    productArea->addWidget(pnlEtiquetaSemProduto, 0, 0);
    auto *queueRow = new QHBoxLayout;
    queueRow->addWidget(pnlImprimir);
    queueRow->addWidget(lblFilaImpressao, 1);
    queueRow->addWidget(pnlMenosImp);
    queueRow->addWidget(EdtImpQtd);
    queueRow->addWidget(pnlMaisImp);
    queueRow->addWidget(pnlLimpar);

    auto *column = new QVBoxLayout(page);
    column->addLayout(searchRow);
    column->addLayout(choiceRow);
    column->addWidget(tipo);
    column->addLayout(productArea, 3);
    column->addWidget(filaTitulo);
    column->addWidget(DBGrid2, 2);
    column->addLayout(queueRow);
    column->addWidget(bottomBar);

    connect(pnlConfigurarEtiqueta, &QPushButton::clicked, this, [this] {
        PgControl->setCurrentIndex(0);
        PgEtiquetaPersonalizada->setCurrentWidget(TbListEtiqueta);
    });
    connect(btnVersaoAntiga, &QPushButton::clicked, this,
        [this] { PgControl->setCurrentWidget(tb_etiqueta); });
    return page;
}

QWidget *TfrmPrincipal::criaListaEtiquetas()
{
    auto *page = new QWidget;
    page->setObjectName(u"TbListEtiqueta"_s);
    pnlCriarEtiqueta = painel(u"Criar Zadozuvod"_s, u"pnlCriarEtiqueta"_s, page);
    pnlVoltarLista = painel(u"Voltar"_s, u"pnlVoltarLista"_s, page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pnlCriarEtiqueta);
    buttons->addStretch();
    buttons->addWidget(pnlVoltarLista);
    auto *column = new QVBoxLayout(page);
    column->addStretch();
    column->addLayout(buttons);

    connect(pnlVoltarLista, &QPushButton::clicked, this, [this] {
        PgControl->setCurrentIndex(0);
        PgEtiquetaPersonalizada->setCurrentWidget(TbHome);
    });
    connect(pnlCriarEtiqueta, &QPushButton::clicked, this,
        [this] { PgEtiquetaPersonalizada->setCurrentWidget(TbCadEtiqueta); });
    return page;
}

QWidget *TfrmPrincipal::criaEditorEtiquetas()
{
    auto *page = new QWidget;
    page->setObjectName(u"TbCadEtiqueta"_s);
    new QVBoxLayout(page);
    return page;
}

QWidget *TfrmPrincipal::criaLegado()
{
    auto *page = new QWidget;
    page->setObjectName(u"tb_etiqueta"_s);
    cb_etiquetas = new QComboBox(page);
    cb_etiquetas->setObjectName(u"cb_etiquetas"_s);
    pnlVoltarLegado = painel(u"Voltar"_s, u"pnlVoltarLegado"_s, page);

    PanelProdutos = new QWidget(page);
    PanelProdutos->setObjectName(u"PanelProdutos"_s);
    auto *busca = new QGroupBox(u"Pesquisar Por (F2)"_s, PanelProdutos);
    busca->setObjectName(u"rgpTipoBusca"_s);
    rbBuscaDescricao = new QRadioButton(u"Descrição"_s, busca);
    rbBuscaDescricao->setChecked(true);
    rbBuscaCodigoBarras = new QRadioButton(u"Código de Barras"_s, busca);
    auto *buscaLayout = new QHBoxLayout(busca);
    buscaLayout->addWidget(rbBuscaDescricao);
    buscaLayout->addWidget(rbBuscaCodigoBarras);
    auto legacyEdit = [this](const QString &name, int maxLength) {
        auto *line = new QLineEdit(PanelProdutos);
        line->setObjectName(name);
        line->setMaxLength(maxLength);
        return line;
    };
    edtLegNomeEmpresa = legacyEdit(u"edtLegNomeEmpresa"_s, 12);
    edtLegComplemento = legacyEdit(u"edtLegComplemento"_s, 12);
    edtLegInformacao1 = legacyEdit(u"edtLegInformacao1"_s, 21);
    edtLegInformacao2 = legacyEdit(u"edtLegInformacao2"_s, 21);
    edtLegInformacao3 = legacyEdit(u"edtLegInformacao3"_s, 21);
    btnAdicionarItem = painel(u"Adicionar Item (F3)"_s, u"btnAdicionarItem"_s, PanelProdutos);
    btnAdicionarItem->setEnabled(false);
    btnLimparItens = painel(u"Limpar Itens (F5)"_s, u"btnLimparItens"_s, PanelProdutos);
    btnImprimirLegado = painel(u"Imprimir (F6)"_s, u"btnImprimirLegado"_s, PanelProdutos);
    auto *panelLayout = new QVBoxLayout(PanelProdutos);
    panelLayout->addWidget(busca);
    auto *fields = new QHBoxLayout;
    for (QLineEdit *line : {edtLegNomeEmpresa, edtLegComplemento, edtLegInformacao1,
             edtLegInformacao2, edtLegInformacao3})
        fields->addWidget(line);
    panelLayout->addLayout(fields);
    auto *commands = new QHBoxLayout;
    commands->addWidget(btnAdicionarItem);
    commands->addWidget(btnLimparItens);
    commands->addWidget(btnImprimirLegado);
    panelLayout->addLayout(commands);
    PanelProdutos->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"Modelo Etiqueta (F1):"_s, page));
    top->addWidget(cb_etiquetas, 1);
    top->addWidget(pnlVoltarLegado);
    auto *column = new QVBoxLayout(page);
    column->addLayout(top);
    column->addWidget(PanelProdutos);
    column->addStretch();

    connect(
        pnlVoltarLegado, &QPushButton::clicked, this, [this] { PgControl->setCurrentIndex(0); });
    return page;
}

void TfrmPrincipal::LeIni()
{
    ::LeIni(ConfigIni(), m_dados);
    edtLegNomeEmpresa->setText(m_dados.nomeEmpresa.left(12));
    edtLegComplemento->setText(m_dados.complemento.left(12));
    edtLegInformacao1->setText(m_dados.informacao1);
    edtLegInformacao2->setText(m_dados.informacao2);
    edtLegInformacao3->setText(m_dados.informacao3);
}

void TfrmPrincipal::CarregaNomeEtiquetas()
{
    QSqlQuery &query = m_dataModule.FDQuery();
    TDmPrincipal::executar(
        query, u"Select cod_etiqueta, nome_etiqueta from etiquetas order by 2 asc"_s);
    cb_etiquetas->clear();
    static const QList<int> hiddenForPrinter2 {8, 9, 10, 15};
    while (query.next()) {
        if (m_dados.impressora == 2 && hiddenForPrinter2.contains(query.value(0).toInt()))
            continue;
        cb_etiquetas->addItem(query.value(1).toString());
    }
    query.finish();
}

void TfrmPrincipal::atualizaContadorFila(int itens)
{
    lblFilaImpressao->setText(QString::number(itens) + u" - Produtos na Fila de Impressão"_s);
}

void TfrmPrincipal::selecionaEtiquetaLembrada()
{
    if (CbEtq->count() == 0)
        return;
    CbEtq->setCurrentIndex(qBound(0, m_dados.cbEtq, CbEtq->count() - 1));
}

void TfrmPrincipal::mostrar()
{
    LeIni();
    try {
        m_dataModule.verificaEstrutura();
        CarregaNomeEtiquetas();
    } catch (const Erro &error) {
        Dialogos::erro(this, u"Zadozuvod"_s, error.mensagem());
    }
    PgControl->setCurrentIndex(0);
    PgEtiquetaPersonalizada->setCurrentWidget(TbHome);
    pnNomeUsuario->setText(
        u"Chave de Acesso: "_s + m_sessao.usuario + u" - "_s + m_sessao.nomeUsuario);
    atualizaContadorFila(0);
    selecionaEtiquetaLembrada();
    show();
    raise();
    activateWindow();
}

void TfrmPrincipal::abrirConfiguracoes(bool atualizarVersao)
{
    if (!m_frmConfig)
        return;
    if (atualizarVersao)
        m_frmConfig->lblVersao->setText(u"QN Zadozuvod ("_s + ConfigIni().vAtual() + u')');
    m_frmConfig->show();
    m_frmConfig->raise();
    m_frmConfig->activateWindow();
}

bool TfrmPrincipal::teclaDeFuncao(int key)
{
    const bool legacyPanel = PanelProdutos->isVisible();
    switch (key) {
    case Qt::Key_F1:
        cb_etiquetas->showPopup();
        return true;
    case Qt::Key_F2:
        if (legacyPanel)
            rbBuscaCodigoBarras->setChecked(true);
        return true;
    case Qt::Key_F3:
        if (legacyPanel)
            btnAdicionarItem->click();
        return true;
    case Qt::Key_F5:
        if (legacyPanel)
            btnLimparItens->click();
        return true;
    case Qt::Key_F6:
        if (legacyPanel)
            btnImprimirLegado->click();
        return true;
    case Qt::Key_F4:
        if (m_sincronizar)
            m_sincronizar();
        return true;
    case Qt::Key_F12:
        abrirConfiguracoes(false);
        return true;
    default:
        return false;
    }
}

bool TfrmPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees its function keys before any of its controls does.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this && isVisible())
        return teclaDeFuncao(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}
