#include "TfrmPrincipal.h"

#include "AppStyle.h"
#include "BarraTitulo.h"
#include "BuildConfig.h"
#include "CamposEtiqueta.h"
#include "ConsultaEtiquetas.h"
#include "Erro.h"
#include "FilaImpressao.h"
#include "ImpressaoJanela.h"
#include "ListaPortas.h"
#include "Mensagem.h"
#include "ModeloCamposEtiqueta.h"
#include "ModeloEtiquetas.h"
#include "ModeloGradeProdutos.h"
#include "ServicoFila.h"
#include "TDmPrincipal.h"
#include "TFrmConfig.h"
#include "TRvtETQ.h"
#include "ValidacaoEtiqueta.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyledItemDelegate>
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

const QString kTitulo = u"Zadozuvod"_s;
const QString kConfirmaExclusao = u"Você tem certeza que deseja excluir o registro?"_s;

// Cells drawn as push buttons captioned with the cell's text ("Editar", "Excluir").
class BotaoDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, option.palette.base());
        QStyleOptionButton botao;
        botao.rect = option.rect.adjusted(2, 2, -2, -2);
        botao.text = index.data().toString();
        botao.state = QStyle::State_Enabled | QStyle::State_Raised;
        botao.palette = option.palette;
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &botao, painter, widget);
    }
};

// An editable drop-down of suggested values; any typed text is kept, except that
// a numeric column refuses a text that is not a whole number, and says so.
class ListaDelegate final : public QStyledItemDelegate
{
public:
    ListaDelegate(QStringList opcoes, int linhasVisiveis, QObject *parent, bool numerico = true)
        : QStyledItemDelegate(parent)
        , m_opcoes(std::move(opcoes))
        , m_linhasVisiveis(linhasVisiveis)
        , m_numerico(numerico)
    { }

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItems(m_opcoes);
        combo->setMaxVisibleItems(m_linhasVisiveis);
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(
        QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString texto = static_cast<QComboBox *>(editor)->currentText();
        bool inteiro = true;
        if (m_numerico && !texto.trimmed().isEmpty())
            texto.trimmed().toInt(&inteiro);
        if (!inteiro) {
            Dialogos::aviso(editor, u"Zadozuvod"_s,
                u"\"%1\" não é um número inteiro válido. Digite um número."_s.arg(texto));
            return;
        }
        model->setData(index, texto);
    }

private:
    QStringList m_opcoes;
    int m_linhasVisiveis;
    bool m_numerico;
};

// The magnifier beside the search box, drawn so it needs no picture file or font.
QPixmap desenhaLupa()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(25, 40, 56), 2.5));
    painter.drawEllipse(QRectF(3, 3, 11, 11));
    painter.drawLine(QPointF(12.5, 12.5), QPointF(19, 19));
    return pixmap;
}

QStringList numeros(int de, int ate, int passo = 1)
{
    QStringList lista;
    for (int n = de; n <= ate; n += passo)
        lista.append(QString::number(n));
    return lista;
}

QComboBox *comboEditavel(
    const QString &name, const QStringList &opcoes, int maximo, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->addItems(opcoes);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(maximo);
    return combo;
}

QLineEdit *edicao(const QString &name, QValidator *validator, QWidget *parent)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(name);
    if (validator) {
        validator->setParent(line);
        line->setValidator(validator);
    }
    return line;
}

QValidator *decimal()
{
    static const QRegularExpression numero(u"^\\d{0,14}([,.]\\d{0,2})?$"_s);
    return new QRegularExpressionValidator(numero);
}

// "-" and "+" beside a digits-only box; the value never goes below 1.
void passo(QLineEdit *edit, int delta)
{
    edit->setText(QString::number(std::max(1, edit->text().toInt() + delta)));
}

} // namespace

TfrmPrincipal::TfrmPrincipal(TDmPrincipal &dataModule, const SessaoUsuario &sessao, QWidget *parent)
    : QWidget(parent)
    , m_dataModule(dataModule)
    , m_sessao(sessao)
    , m_gradeProdutos(new ModeloGradeProdutos(this))
    , m_qryEtiquetas(new ModeloEtiquetas(dataModule, this))
    , m_qryEtiquetaCampos(new ModeloCamposEtiqueta(dataModule, this))
    , m_cdsFila(new FilaImpressao(this))
    , m_servicoFila(std::make_unique<ServicoFila>(dataModule, *m_cdsFila))
    , m_rvtEtq(std::make_unique<TRvtETQ>())
{
    m_pedidoTexto = [this](const QString &titulo, const QString &rotulo,
                        const QString &valor) -> std::optional<QString> {
        bool ok = false;
        const QString texto
            = QInputDialog::getText(this, titulo, rotulo, QLineEdit::Normal, valor, &ok);
        if (!ok)
            return std::nullopt;
        return texto;
    };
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
    criaImpressao();
    ligaPreVisualizacao();
}

void TfrmPrincipal::criaImpressao()
{
    ImpressaoFila::ConfiguracaoInicial(*m_rvtEtq);
    m_impressao = std::make_unique<ImpressaoJanela>(
        ImpressaoJanela::Janela {this, CbEtq, m_cdsFila, [this] { return trabalhoImpressao(); },
            [this]() -> const DadosConfig & { return m_dados; },
            [this](int itens) { atualizaContadorFila(itens); },
            [this](const QString &titulo, const QString &texto) {
                Dialogos::aviso(this, titulo, texto);
            }},
        *m_rvtEtq, m_dataModule);
    connect(pnlImprimir, &QPushButton::clicked, this, [this] { m_impressao->pnlImprimirClick(); });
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
    auto *lupa = new QLabel(page);
    lupa->setPixmap(desenhaLupa());
    lupa->setCursor(Qt::PointingHandCursor);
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
    StringGridPro->verticalHeader()->setDefaultSectionSize(22);
    StringGridPro->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridPro->setModel(m_gradeProdutos);
    for (int coluna = 1; coluna < ModeloGradeProdutos::NumColunas; ++coluna)
        StringGridPro->setColumnWidth(coluna, ModeloGradeProdutos::larguraPadrao(coluna));
    StringGridPro->setColumnHidden(ModeloGradeProdutos::ColCaminhoImagem, true);
    StringGridPro->setColumnHidden(ModeloGradeProdutos::ColDataCadastro, true);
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
    DBGrid2->setModel(m_cdsFila);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int coluna = 0; coluna < FilaImpressao::NumColunas; ++coluna) {
        if (const int largura = FilaImpressao::larguraPadrao(coluna))
            DBGrid2->setColumnWidth(coluna, largura);
    }
    pnlImprimir = painel(u"Imprimir"_s, u"pnlImprimir"_s, page);
    lblFilaImpressao = new QLabel(page);
    lblFilaImpressao->setObjectName(u"lblFilaImpressao"_s);
    pnlMenosImp = painel(u"-"_s, u"pnlMenosImp"_s, page);
    EdtImpQtd = new QLineEdit(u"1"_s, page);
    EdtImpQtd->setObjectName(u"EdtImpQtd"_s);
    EdtImpQtd->setFixedWidth(60);
    EdtImpQtd->setValidator(new QIntValidator(0, 999999, EdtImpQtd));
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

    connect(EdtSearchPro, &QLineEdit::returnPressed, this, &TfrmPrincipal::pesquisarProdutos);
    onClick(lupa, [this] { pesquisarProdutos(); });
    connect(CbEtq, &QComboBox::activated, this, [this] {
        CbEtqClick();
        CbEtqSelect();
    });
    connect(pnlMenosQtd, &QPushButton::clicked, this, [this] { passo(edtEtqQtd, -1); });
    connect(pnlMaisQtd, &QPushButton::clicked, this, [this] { passo(edtEtqQtd, +1); });
    connect(pnlMenosImp, &QPushButton::clicked, this, [this] { passo(EdtImpQtd, -1); });
    connect(pnlMaisImp, &QPushButton::clicked, this, [this] { passo(EdtImpQtd, +1); });
    connect(pnlAdicionar, &QPushButton::clicked, this, &TfrmPrincipal::pnlAdicionarClick);
    connect(StringGridPro, &QTableView::doubleClicked, this, &TfrmPrincipal::pnlAdicionarClick);
    connect(StringGridPro->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &atual) {
            if (atual.isValid())
                m_linhaSelecionadaProduto = atual.row() + 1;
        });
    connect(DBGrid2, &QTableView::clicked, this, &TfrmPrincipal::DBGrid2CellClick);
    connect(pnlLimpar, &QPushButton::clicked, m_cdsFila, &FilaImpressao::limpar);
    const auto contaFila = [this] {
        atualizaContadorFila(m_cdsFila->rowCount());
    };
    connect(m_cdsFila, &QAbstractItemModel::rowsInserted, this, contaFila);
    connect(m_cdsFila, &QAbstractItemModel::rowsRemoved, this, contaFila);
    connect(m_cdsFila, &QAbstractItemModel::modelReset, this, contaFila);
    return page;
}

QWidget *TfrmPrincipal::criaListaEtiquetas()
{
    auto *page = new QWidget;
    page->setObjectName(u"TbListEtiqueta"_s);
    DBGrid1 = new QTableView(page);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setModel(m_qryEtiquetas);
    DBGrid1->setColumnWidth(ModeloEtiquetas::ColCodigo, 100);
    DBGrid1->setColumnWidth(ModeloEtiquetas::ColDescricao, 500);
    auto *botoes = new BotaoDelegate(DBGrid1);
    DBGrid1->setItemDelegateForColumn(ModeloEtiquetas::ColEditar, botoes);
    DBGrid1->setItemDelegateForColumn(ModeloEtiquetas::ColExcluir, botoes);
    pnlCriarEtiqueta = painel(u"Criar Zadozuvod"_s, u"pnlCriarEtiqueta"_s, page);
    pnlVoltarLista = painel(u"Voltar"_s, u"pnlVoltarLista"_s, page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pnlCriarEtiqueta);
    buttons->addStretch();
    buttons->addWidget(pnlVoltarLista);
    auto *column = new QVBoxLayout(page);
    column->addWidget(DBGrid1, 1);
    column->addLayout(buttons);

    connect(pnlVoltarLista, &QPushButton::clicked, this, [this] {
        PgControl->setCurrentIndex(0);
        PgEtiquetaPersonalizada->setCurrentWidget(TbHome);
        try {
            CarregaComboEtiquetas();
        } catch (const Erro &error) {
            mostraErro(error.mensagem());
        }
    });
    connect(pnlCriarEtiqueta, &QPushButton::clicked, this, [this] {
        pnlImgPreview->clear();
        CadastrarEtiqueta();
    });
    connect(DBGrid1, &QTableView::clicked, this, &TfrmPrincipal::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TfrmPrincipal::DBGrid1DblClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &atual) {
            try {
                m_qryEtiquetas->setAtual(atual.row());
            } catch (const Erro &error) {
                mostraErro(error.mensagem());
            }
        });
    connect(m_qryEtiquetas, &ModeloEtiquetas::etiquetaAtualMudou, this,
        &TfrmPrincipal::DsEtiquetasDataChange);
    return page;
}

QWidget *TfrmPrincipal::criaEditorEtiquetas()
{
    auto *page = new QWidget;
    page->setObjectName(u"TbCadEtiqueta"_s);
    auto integer = [] {
        return new QIntValidator(-2147483647, 2147483647);
    };
    edtDescricao = edicao(u"edtDescricao"_s, nullptr, page);
    edtDescricao->setMaxLength(Etiqueta::tamanhoMaximo(ColunaEtiqueta::DESCRICAO));
    edtLargura = edicao(u"edtLargura"_s, decimal(), page);
    EdtAltura = edicao(u"EdtAltura"_s, decimal(), page);
    edtEsquerda = edicao(u"edtEsquerda"_s, decimal(), page);
    edtTopo = edicao(u"edtTopo"_s, decimal(), page);
    edtColunas = edicao(u"edtColunas"_s, integer(), page);
    edtBarraAltura = edicao(u"edtBarraAltura"_s, decimal(), page);
    edtBarraLargura = edicao(u"edtBarraLargura"_s, decimal(), page);
    edtBarraFina = edicao(u"edtBarraFina"_s, decimal(), page);
    cbxPorta
        = comboEditavel(u"cbxPorta"_s, {}, Etiqueta::tamanhoMaximo(ColunaEtiqueta::PORTA), page);
    cbxModelo = comboEditavel(u"cbxModelo"_s, Etiqueta::opcoesModelo(),
        Etiqueta::tamanhoMaximo(ColunaEtiqueta::MODELO), page);
    cbxDpi = comboEditavel(
        u"cbxDpi"_s, Etiqueta::opcoesDpi(), Etiqueta::tamanhoMaximo(ColunaEtiqueta::DPI), page);
    cbxBackfeed = comboEditavel(u"cbxBackfeed"_s, Etiqueta::opcoesBackfeed(),
        Etiqueta::tamanhoMaximo(ColunaEtiqueta::BACKFEED), page);
    CbxInvertido = comboEditavel(u"CbxInvertido"_s, Etiqueta::opcoesInvertido(),
        Etiqueta::tamanhoMaximo(ColunaEtiqueta::INVERTIDO), page);
    CbxOrienta = comboEditavel(u"CbxOrienta"_s, Etiqueta::opcoesOrientacao(),
        Etiqueta::tamanhoMaximo(ColunaEtiqueta::ORIENTACAO), page);
    EdtAvancoFeed = edicao(u"EdtAvancoFeed"_s, integer(), page);
    DBEditEspacoTexto = edicao(u"DBEditEspacoTexto"_s, new QIntValidator(-32768, 32767), page);

    auto *form = new QGridLayout;
    const std::pair<QString, QWidget *> campos[] = {{u"Descrição"_s, edtDescricao},
        {u"Largura (mm)"_s, edtLargura}, {u"Altura (mm)"_s, EdtAltura},
        {u"Margem esq. (mm)"_s, edtEsquerda}, {u"Margem Topo (mm)"_s, edtTopo},
        {u"Qtd colunas (etiq)"_s, edtColunas}, {u"Barra Altura"_s, edtBarraAltura},
        {u"Barra Largura"_s, edtBarraLargura}, {u"Barra Fina"_s, edtBarraFina},
        {u"Porta"_s, cbxPorta}, {u"Modelo"_s, cbxModelo}, {u"DPI Impressão"_s, cbxDpi},
        {u"BackFeed"_s, cbxBackfeed}, {u"Invertido"_s, CbxInvertido}, {u"Orientação"_s, CbxOrienta},
        {u"Avanço Feed"_s, EdtAvancoFeed}, {u"Espaço Texto"_s, DBEditEspacoTexto}};
    int posicao = 0;
    for (const auto &[rotulo, controle] : campos) {
        const int linha = posicao / 3;
        const int coluna = (posicao % 3) * 2;
        form->addWidget(new QLabel(rotulo, page), linha, coluna);
        form->addWidget(controle, linha, coluna + 1);
        ++posicao;
    }

    ligaEditor(ColunaEtiqueta::DESCRICAO, edtDescricao);
    ligaEditor(ColunaEtiqueta::LARGURA, edtLargura);
    ligaEditor(ColunaEtiqueta::ALTURA, EdtAltura);
    ligaEditor(ColunaEtiqueta::ESQUERDA, edtEsquerda);
    ligaEditor(ColunaEtiqueta::TOPO, edtTopo);
    ligaEditor(ColunaEtiqueta::COLUNAS, edtColunas);
    ligaEditor(ColunaEtiqueta::BARRA_ALTURA, edtBarraAltura);
    ligaEditor(ColunaEtiqueta::BARRA_LARGURA, edtBarraLargura);
    ligaEditor(ColunaEtiqueta::BARRA_FINA, edtBarraFina);
    ligaEditor(ColunaEtiqueta::PORTA, cbxPorta);
    ligaEditor(ColunaEtiqueta::MODELO, cbxModelo);
    ligaEditor(ColunaEtiqueta::DPI, cbxDpi);
    ligaEditor(ColunaEtiqueta::BACKFEED, cbxBackfeed);
    ligaEditor(ColunaEtiqueta::INVERTIDO, CbxInvertido);
    ligaEditor(ColunaEtiqueta::ORIENTACAO, CbxOrienta);
    ligaEditor(ColunaEtiqueta::AVANCO_FEED, EdtAvancoFeed);
    ligaEditor(ColunaEtiqueta::ESPACO_TEXTO, DBEditEspacoTexto);

    DBGrid3 = new QTableView(page);
    DBGrid3->setObjectName(u"DBGrid3"_s);
    DBGrid3->verticalHeader()->hide();
    DBGrid3->setModel(m_qryEtiquetaCampos);
    DBGrid3->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    const int larguras[] = {133, 213, 62, 45, 45, 100, 77};
    for (int coluna = 0; coluna < int(std::size(larguras)); ++coluna)
        DBGrid3->setColumnWidth(coluna, larguras[coluna]);
    DBGrid3->setItemDelegateForColumn(ModeloCamposEtiqueta::ColCampo,
        new ListaDelegate(CamposEtiqueta::nomes(), 18, DBGrid3, false));
    DBGrid3->setItemDelegateForColumn(
        ModeloCamposEtiqueta::ColColuna, new ListaDelegate(numeros(1, 10), 10, DBGrid3));
    DBGrid3->setItemDelegateForColumn(
        ModeloCamposEtiqueta::ColLinha, new ListaDelegate(numeros(1, 10), 10, DBGrid3));
    DBGrid3->setItemDelegateForColumn(
        ModeloCamposEtiqueta::ColFonte, new ListaDelegate(numeros(1, 10), 10, DBGrid3));
    DBGrid3->setItemDelegateForColumn(
        ModeloCamposEtiqueta::ColCaracteres, new ListaDelegate(numeros(5, 50, 5), 10, DBGrid3));
    DBGrid3->setItemDelegateForColumn(
        ModeloCamposEtiqueta::ColMaxLinhas, new ListaDelegate(numeros(1, 6), 6, DBGrid3));
    DBGrid3->setItemDelegateForColumn(ModeloCamposEtiqueta::ColExcluir, new BotaoDelegate(DBGrid3));
    DBGrid3->installEventFilter(this);
    PopupCampos = new QMenu(DBGrid3);
    PopupCampos->setObjectName(u"PopupCampos"_s);
    QAction *adicionarValor = PopupCampos->addAction(u"Adicionar Valor"_s);
    adicionarValor->setObjectName(u"AdicionarValor1"_s);

    lblPrevisualizar = new QLabel(u"Pré-visualização"_s, page);
    lblPrevisualizar->setObjectName(u"lblPrevisualizar"_s);
    pnlImgPreview = new QLabel(page);
    pnlImgPreview->setObjectName(u"pnlImgPreview"_s);
    pnlImgPreview->setAlignment(Qt::AlignCenter);
    pnlGravar = painel(u"Gravar"_s, u"pnlGravar"_s, page);
    pnlAtualizarEtiqueta = painel(u"Atualizar Etiqueta"_s, u"pnlAtualizarEtiqueta"_s, page);
    pnlVoltarCadEti = painel(u"Voltar"_s, u"pnlVoltarCadEti"_s, page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pnlGravar);
    buttons->addWidget(pnlAtualizarEtiqueta);
    buttons->addStretch();
    buttons->addWidget(pnlVoltarCadEti);

    auto *column = new QVBoxLayout(page);
    column->addLayout(form);
    column->addWidget(new QLabel(u"Campos:"_s, page));
    column->addWidget(DBGrid3);
    column->addWidget(lblPrevisualizar);
    column->addWidget(pnlImgPreview);
    column->addStretch();
    column->addLayout(buttons);

    connect(pnlGravar, &QPushButton::clicked, this, &TfrmPrincipal::pnlGravarClick);
    connect(pnlVoltarCadEti, &QPushButton::clicked, this, &TfrmPrincipal::pnlVoltarCadEtiClick);
    connect(DBGrid3, &QTableView::clicked, this, &TfrmPrincipal::DBGrid3CellClick);
    connect(DBGrid3, &QTableView::doubleClicked, this, &TfrmPrincipal::DBGrid3DblClick);
    connect(DBGrid3, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &onde) { PopupCampos->popup(DBGrid3->viewport()->mapToGlobal(onde)); });
    connect(adicionarValor, &QAction::triggered, this, &TfrmPrincipal::AdicionarValor1Click);
    connect(DBGrid3->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &atual, const QModelIndex &anterior) {
            if (!anterior.isValid() || m_movendoNaGradeDeCampos)
                return;
            if (anterior.column() != atual.column())
                DBGrid3ColExit(anterior.row());
            else if (anterior.row() != atual.row())
                gravaCampoPendente();
        });
    connect(m_qryEtiquetaCampos, &ModeloCamposEtiqueta::linhaRecusada, this,
        [this](const QString &mensagem) { Dialogos::informacao(this, kTitulo, mensagem); });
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
        CarregaComboEtiquetas();
        PopulaGridProdutos();
        CarregaPortas();
        AjustaGridPreviewEtiquetas();
        m_qryEtiquetas->abrir();
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
    PgControl->setCurrentIndex(0);
    PgEtiquetaPersonalizada->setCurrentWidget(TbHome);
    m_cdsFila->limpar();
    pnNomeUsuario->setText(
        u"Chave de Acesso: "_s + m_sessao.usuario + u" - "_s + m_sessao.nomeUsuario);
    atualizaContadorFila(m_cdsFila->rowCount());
    selecionaEtiquetaLembrada();
    CbEtqClick();
    CbEtqSelect();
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

bool TfrmPrincipal::teclaDaGradeDeCampos(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        gravaCampoEPreVisualiza();
        return true;
    case Qt::Key_Insert:
        novoCampo();
        return true;
    case Qt::Key_Down:
        // As in a data grid, moving down from the last row starts a new one.
        if (DBGrid3->currentIndex().row() == m_qryEtiquetaCampos->rowCount() - 1) {
            novoCampo();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TfrmPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees its function keys before any of its controls does.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this && isVisible()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (teclaDeFuncao(key))
            return true;
        if (watched == DBGrid3)
            return teclaDaGradeDeCampos(key);
        return false;
    }
    if (watched == DBGrid3 && event->type() == QEvent::FocusOut) {
        // The cell editor is part of the grid: only leaving the grid counts.
        const QWidget *focus = QApplication::focusWidget();
        if (!focus || (focus != DBGrid3 && !DBGrid3->isAncestorOf(focus)))
            DBGrid3Exit();
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPrincipal::mostraErro(const QString &texto)
{
    Dialogos::erro(this, kTitulo, texto);
}

TrabalhoImpressao TfrmPrincipal::trabalhoImpressao() const
{
    return TrabalhoImpressao::montar(*m_qryEtiquetas, *m_qryEtiquetaCampos, *m_cdsFila);
}

// Home page

void TfrmPrincipal::PopulaGridProdutos()
{
    m_gradeProdutos->PopulaGridProdutos(m_dataModule.FDQuery());
    StringGridPro->setColumnWidth(ModeloGradeProdutos::ColNome, m_gradeProdutos->larguraNome());
}

void TfrmPrincipal::pesquisarProdutos()
{
    try {
        if (m_gradeProdutos->pesquisar(m_dataModule.FDBuscaProd(), EdtSearchPro->text()) > 0) {
            pnlEtiquetaSemProduto->hide();
            StringGridPro->scrollToTop();
        }
    } catch (const Erro &) {
        // A failed search leaves the grid blank and says nothing, as the operator expects.
    }
}

void TfrmPrincipal::pnlAdicionarClick()
{
    if (CbEtq->currentText().isEmpty()) {
        Dialogos::aviso(this, kTitulo, u"Selecione uma etiqueta! "_s);
        CbEtq->setFocus();
        return;
    }
    const int linha = std::max(m_linhaSelecionadaProduto, 1);
    try {
        const ServicoFila::Resultado resultado = m_servicoFila->adicionarDaGrade(
            CbEtq->currentText(), m_gradeProdutos->linha(linha - 1), edtEtqQtd->text(), m_dados,
            ConfigIni().validarEan());
        if (resultado.situacao == ServicoFila::Resultado::Situacao::GtinRecusado)
            Dialogos::aviso(this, kTitulo, resultado.mensagem);
        const QString codBarras
            = m_gradeProdutos->celula(linha - 1, ModeloGradeProdutos::ColCodEan);
        if (resultado.situacao == ServicoFila::Resultado::Situacao::Adicionado
            && !codBarras.isEmpty() && m_buscaImagemProduto)
            m_buscaImagemProduto(codBarras,
                m_gradeProdutos->celula(linha - 1, ModeloGradeProdutos::ColCaminhoImagem));
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
}

void TfrmPrincipal::DBGrid2CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (index.column() != FilaImpressao::ColExcluir) {
        DBGrid2->setEditTriggers(QAbstractItemView::AllEditTriggers);
        DBGrid2->edit(index);
        return;
    }
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m_cdsFila->rowCount() > 0 && Dialogos::confirmar(this, kTitulo, kConfirmaExclusao))
        m_cdsFila->excluir(index.row());
}

void TfrmPrincipal::CarregaComboEtiquetas()
{
    const int lembrada = CbEtq->currentIndex();
    auto query = m_dataModule.getQuery();
    TDmPrincipal::executar(*query, u"Select * from ETIQUETAS_P order by 2 asc"_s);
    QStringList nomes;
    while (query->next())
        nomes.append(query->value(u"DESCRICAO"_s).toString());
    CbEtq->clear();
    CbEtq->addItems(nomes);
    CbEtq->setCurrentIndex(lembrada < CbEtq->count() ? lembrada : -1);
    CbEtqClick();
    CbEtqSelect();
}

void TfrmPrincipal::CbEtqClick()
{
    try {
        const auto etiqueta = ConsultaEtiquetas::porDescricao(
            m_dataModule.QueryCampoEditavel(), CbEtq->currentText());
        if (etiqueta) {
            const int camposDeProduto
                = ConsultaEtiquetas::camposDeProduto(m_dataModule.QueryAux(), etiqueta->codigo());
            pnlEtiquetaSemProduto->setVisible(camposDeProduto < 1);
        }
        ConfigIni().setCbEtq(CbEtq->currentIndex());
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
}

void TfrmPrincipal::CbEtqSelect()
{
    if (CbEtq->currentText().isEmpty())
        return;
    try {
        if (!m_qryEtiquetas->localizarPorDescricao(CbEtq->currentText()))
            Dialogos::aviso(this, kTitulo, u"Não foi possível selecionar a etiqueta."_s);
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
}

// Template list and editor

void TfrmPrincipal::CarregaPortas()
{
    m_portas = ListaPortas::CarregaPortas();
    const QString atual = cbxPorta->currentText();
    const QSignalBlocker bloqueio(cbxPorta);
    cbxPorta->clear();
    cbxPorta->addItems(m_portas);
    cbxPorta->setCurrentText(atual);
}

void TfrmPrincipal::AjustaGridPreviewEtiquetas()
{
    pnlImgPreview->setFixedHeight(190);
    DBGrid3->setFixedHeight(150);
    lblPrevisualizar->setFixedHeight(13);
}

void TfrmPrincipal::CadastrarEtiqueta()
{
    try {
        m_qryEtiquetas->CadastrarEtiqueta(m_portas.value(0));
    } catch (const Erro &error) {
        mostraErro(u"Não foi possível Cadastrar Etiqueta. "_s + error.mensagem());
        return;
    }
    PgEtiquetaPersonalizada->setCurrentWidget(TbCadEtiqueta);
}

bool TfrmPrincipal::ValidarEtiqueta()
{
    const auto falha = ValidacaoEtiqueta::primeiraFalha(
        m_qryEtiquetas->etiquetaAtual(), m_qryEtiquetaCampos->rowCount());
    if (!falha)
        return true;
    Dialogos::informacao(this, kTitulo, falha->mensagem);
    if (falha->coluna)
        controleDe(*falha->coluna)->setFocus();
    return false;
}

void TfrmPrincipal::DBGrid1CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (index.column() == ModeloEtiquetas::ColEditar) {
        DBGrid1DblClick();
        return;
    }
    if (index.column() != ModeloEtiquetas::ColExcluir
        || !Dialogos::confirmar(this, kTitulo, kConfirmaExclusao))
        return;
    try {
        m_qryEtiquetas->excluir(index.row());
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
}

void TfrmPrincipal::DBGrid1DblClick()
{
    if (m_qryEtiquetas->rowCount() == 0)
        return;
    m_qryEtiquetas->iniciarEdicao();
    PgEtiquetaPersonalizada->setCurrentWidget(TbCadEtiqueta);
    pnlImgPreview->clear();
    preVisualizar(true);
}

void TfrmPrincipal::pnlGravarClick()
{
    if (!ValidarEtiqueta())
        return;
    try {
        m_qryEtiquetas->gravar();
        if (!m_qryEtiquetaCampos->gravar())
            return;
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
        return;
    }
    PgEtiquetaPersonalizada->setCurrentWidget(TbListEtiqueta);
}

void TfrmPrincipal::pnlVoltarCadEtiClick()
{
    m_qryEtiquetaCampos->cancelar();
    m_qryEtiquetas->cancelar();
    PgEtiquetaPersonalizada->setCurrentWidget(TbListEtiqueta);
}

void TfrmPrincipal::DsEtiquetasDataChange()
{
    carregaEditor();
    const int linha = m_qryEtiquetas->atual();
    if (linha >= 0 && DBGrid1->currentIndex().row() != linha)
        DBGrid1->setCurrentIndex(m_qryEtiquetas->index(linha, ModeloEtiquetas::ColCodigo));
    try {
        m_qryEtiquetaCampos->abrir(
            m_qryEtiquetas->temEtiquetaAtual() ? m_qryEtiquetas->etiquetaAtual().codigo() : 0);
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
}

void TfrmPrincipal::ligaEditor(ColunaEtiqueta coluna, QLineEdit *edit)
{
    m_editores.append({coluna, edit});
    connect(edit, &QLineEdit::textChanged, this, [this, coluna](const QString &texto) {
        if (!m_carregandoEditor)
            m_qryEtiquetas->editar(coluna, texto);
    });
}

void TfrmPrincipal::ligaEditor(ColunaEtiqueta coluna, QComboBox *combo)
{
    m_editores.append({coluna, combo});
    connect(combo, &QComboBox::currentTextChanged, this, [this, coluna](const QString &texto) {
        if (!m_carregandoEditor)
            m_qryEtiquetas->editar(coluna, texto);
    });
}

QWidget *TfrmPrincipal::controleDe(ColunaEtiqueta coluna) const
{
    for (const auto &[ligada, controle] : m_editores) {
        if (ligada == coluna)
            return controle;
    }
    return nullptr;
}

void TfrmPrincipal::carregaEditor()
{
    m_carregandoEditor = true;
    const Etiqueta &etiqueta = m_qryEtiquetas->etiquetaAtual();
    for (const auto &[coluna, controle] : m_editores) {
        if (auto *edit = qobject_cast<QLineEdit *>(controle))
            edit->setText(etiqueta.texto(coluna));
        else
            static_cast<QComboBox *>(controle)->setCurrentText(etiqueta.texto(coluna));
    }
    m_carregandoEditor = false;
}

void TfrmPrincipal::novoCampo()
{
    try {
        if (m_qryEtiquetas->emEdicao())
            m_qryEtiquetas->gravar();
        const int linha = m_qryEtiquetaCampos->inserir();
        if (linha >= 0) {
            // Moving onto the new row must not store it yet.
            m_movendoNaGradeDeCampos = true;
            DBGrid3->setCurrentIndex(
                m_qryEtiquetaCampos->index(linha, ModeloCamposEtiqueta::ColCampo));
            m_movendoNaGradeDeCampos = false;
        }
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
}

void TfrmPrincipal::gravaCampoPendente()
{
    try {
        m_qryEtiquetaCampos->gravar();
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
}

void TfrmPrincipal::DBGrid3CellClick(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != ModeloCamposEtiqueta::ColExcluir
        || !Dialogos::confirmar(this, kTitulo, kConfirmaExclusao))
        return;
    try {
        m_qryEtiquetaCampos->excluir(index.row());
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
        return;
    }
    preVisualizar();
}

void TfrmPrincipal::DBGrid3DblClick(const QModelIndex &index)
{
    if (index.isValid()
        && CamposEtiqueta::ehLinhaEmpresa(m_qryEtiquetaCampos->campos().at(index.row()).descricao))
        abrirConfiguracoes(false);
}

void TfrmPrincipal::DBGrid3ColExit(int linha)
{
    // Storing may drop a refused new row, which moves the grid's current cell.
    m_movendoNaGradeDeCampos = true;
    try {
        m_qryEtiquetaCampos->aoSairDaColuna(linha, ConfigIni());
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
    }
    m_movendoNaGradeDeCampos = false;
}

void TfrmPrincipal::DBGrid3Exit()
{
    gravaCampoEPreVisualiza();
}

// The editor's preview

void TfrmPrincipal::ligaPreVisualizacao()
{
    connect(pnlAtualizarEtiqueta, &QPushButton::clicked, this, [this] { preVisualizar(); });
}

void TfrmPrincipal::preVisualizar(bool repetirAposErro)
{
    if (!m_preVisualizar)
        return;
    try {
        m_preVisualizar();
    } catch (const AbortoSilencioso &) {
        // The caption already says that the service cannot be reached.
    } catch (const Erro &error) {
        if (repetirAposErro)
            preVisualizar(false);
        else
            mostraErro(error.mensagem());
    }
}

void TfrmPrincipal::gravaCampoEPreVisualiza()
{
    if (!m_qryEtiquetaCampos->pendente())
        return;
    try {
        if (!m_qryEtiquetaCampos->gravar())
            return;
    } catch (const Erro &error) {
        mostraErro(error.mensagem());
        return;
    }
    preVisualizar();
}

void TfrmPrincipal::AdicionarValor1Click()
{
    const int linha = DBGrid3->currentIndex().row();
    if (linha < 0)
        return;
    if (m_qryEtiquetaCampos->aceitaValorDigitado(linha)) {
        const auto valor
            = m_pedidoTexto(u"Informe um valor"_s, u"Insira um valor ao campo editável"_s,
                m_qryEtiquetaCampos->campos().at(linha).valorEditavel);
        try {
            m_qryEtiquetaCampos->adicionarValor(linha, valor.value_or(QString()));
        } catch (const Erro &error) {
            mostraErro(error.mensagem());
        }
    }
    if (linha < m_qryEtiquetaCampos->rowCount()
        && CamposEtiqueta::ehLinhaEmpresa(m_qryEtiquetaCampos->campos().at(linha).descricao))
        abrirConfiguracoes(false);
}
