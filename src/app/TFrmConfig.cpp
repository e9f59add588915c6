#include "TFrmConfig.h"

#include "AppStyle.h"
#include "BarraTitulo.h"
#include "Erro.h"
#include "ImpressorasLegado.h"
#include "Mensagem.h"
#include "SpinEditTexto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString textoLogo(const QString &value)
{
    return u"A Resolução da imagem da sua logo é "_s + value + u'x' + value;
}

QString textoProduto(const QString &value)
{
    return u"A resolução da imagem do seu produto é "_s + value + u'x' + value;
}

QPushButton *painel(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    AppStyle::painel(button);
    return button;
}

QLineEdit *edit(const QString &name, QWidget *parent)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(name);
    return line;
}

} // namespace

TFrmConfig::TFrmConfig(const DadosConfig &dadosPrincipal, QWidget *parent)
    : QWidget(parent)
    , m_dadosPrincipal(dadosPrincipal)
{
    setObjectName(u"FrmConfig"_s);
    setWindowTitle(u"Configurações"_s);
    setWindowModality(Qt::ApplicationModal);
    AppStyle::semBorda(this);
    setFixedSize(805, 725);

    auto *bar = new BarraTitulo(u"Ravelto Zadozuvod"_s, this);
    lblVersao = new QLabel(u"QN Zadozuvod"_s, bar);
    lblVersao->setObjectName(u"lblVersao"_s);
    bar->adicionar(lblVersao, 1);
    connect(bar, &BarraTitulo::fecharClicado, this, &QWidget::close);

    auto *empresa = new QGroupBox(u"Dados da empresa"_s, this);
    edtEmpresa = edit(u"edtEmpresa"_s, empresa);
    edtComplemento = edit(u"edtComplemento"_s, empresa);
    edtInformacao1 = edit(u"edtInformacao1"_s, empresa);
    edtInformacao2 = edit(u"edtInformacao2"_s, empresa);
    edtInformacao3 = edit(u"edtInformacao3"_s, empresa);
    auto *empresaForm = new QFormLayout(empresa);
    empresaForm->addRow(u"Empresa"_s, edtEmpresa);
    empresaForm->addRow(u"Complemento"_s, edtComplemento);
    empresaForm->addRow(u"Informação 1"_s, edtInformacao1);
    empresaForm->addRow(u"Informação 2"_s, edtInformacao2);
    empresaForm->addRow(u"Informação 3"_s, edtInformacao3);

    auto *parametros = new QGroupBox(u"Parâmetros"_s, this);
    chkLimparFila = new QCheckBox(u"Limpar fila após impressão"_s, parametros);
    chkLimparFila->setObjectName(u"chkLimparFila"_s);
    chkLimparFila->setToolTip(u"Ao imprimir, limpará toda a fila de impressão."_s);
    chkControleImpressao = new QCheckBox(u"Ativar Controle de Impressão"_s, parametros);
    chkControleImpressao->setObjectName(u"chkControleImpressao"_s);
    chkControleImpressao->setToolTip(
        u"Controla a quantidade de impressões será enviada por vez."_s);
    chkValidarEan = new QCheckBox(u"Validar EAN (Código de Barras)"_s, parametros);
    chkValidarEan->setObjectName(u"chkValidarEan"_s);
    chkUsarDavavu = new QCheckBox(u"Usar Modelo de Impressora Davavu"_s, parametros);
    chkUsarDavavu->setObjectName(u"chkUsarDavavu"_s);
    chkRemoverCifrao
        = new QCheckBox(u"Remover cifrão de dinheiro no valor da etiqueta"_s, parametros);
    chkRemoverCifrao->setObjectName(u"chkRemoverCifrao"_s);
    chkRemoverCifrao->setToolTip(u"Remove o símbolo de dinheiro na etiqueta"_s);
    pnlRessincronizar = painel(u"Ressincronizar"_s, u"pnlRessincronizar"_s, parametros);
    pnlSincImagens = painel(u"Sinc Imagens Produtos"_s, u"pnlSincImagens"_s, parametros);
    auto *parametrosLayout = new QVBoxLayout(parametros);
    for (QCheckBox *box :
        {chkLimparFila, chkControleImpressao, chkValidarEan, chkUsarDavavu, chkRemoverCifrao})
        parametrosLayout->addWidget(box);
    auto *syncButtons = new QHBoxLayout;
    syncButtons->addWidget(pnlRessincronizar);
    syncButtons->addWidget(pnlSincImagens);
    syncButtons->addStretch();
    parametrosLayout->addLayout(syncButtons);

    auto *logo = new QGroupBox(u"Configurações Logo"_s, this);
    seLogo = new SpinEditTexto(logo);
    seLogo->setObjectName(u"seLogo"_s);
    lblLogo = new QLabel(textoLogo(u"150"_s), logo);
    lblLogo->setObjectName(u"lblLogo"_s);
    seProduto = new SpinEditTexto(logo);
    seProduto->setObjectName(u"seProduto"_s);
    lblProduto = new QLabel(textoProduto(u"150"_s), logo);
    lblProduto->setObjectName(u"lblProduto"_s);
    auto *logoLayout = new QFormLayout(logo);
    logoLayout->addRow(seLogo, lblLogo);
    logoLayout->addRow(seProduto, lblProduto);

    auto *atualizacao = new QGroupBox(u"Atualização do Sistema "_s, this);
    cbVersoes = new QComboBox(atualizacao);
    cbVersoes->setObjectName(u"cbVersoes"_s);
    pnlRetornarVersao = painel(u"Retornar Versão"_s, u"pnlRetornarVersao"_s, atualizacao);
    // Going back to an earlier version comes with the update procedure.
    cbVersoes->setEnabled(false);
    pnlRetornarVersao->setEnabled(false);
    auto *atualizacaoLayout = new QHBoxLayout(atualizacao);
    atualizacaoLayout->addWidget(new QLabel(u"Versões disponíveis para Retorno: "_s, atualizacao));
    atualizacaoLayout->addWidget(cbVersoes, 1);
    atualizacaoLayout->addWidget(pnlRetornarVersao);

    gbSistemaAntigo = new QGroupBox(u"Parâmetros de impressão do sistema antigo"_s, this);
    gbSistemaAntigo->setObjectName(u"gbSistemaAntigo"_s);
    cbImpressora = new QComboBox(gbSistemaAntigo);
    cbImpressora->setObjectName(u"cbImpressora"_s);
    cbImpressora->addItems(ImpressorasLegado::nomes());
    edtComputador = edit(u"edtComputador"_s, gbSistemaAntigo);
    edtCompartilhamento = edit(u"edtCompartilhamento"_s, gbSistemaAntigo);
    edtCompartilhamento->setToolTip(u"Nome do Compartilhamento da Impressora"_s);
    cbMapear = new QComboBox(gbSistemaAntigo);
    cbMapear->setObjectName(u"cbMapear"_s);
    cbMapear->addItems({u"Sim"_s, u"Não"_s});
    cbMapear->setToolTip(u"Deseja localizar a impressora no momento que a aplicação abre?"_s);
    auto *antigoLayout = new QFormLayout(gbSistemaAntigo);
    antigoLayout->addRow(u"Impressora:"_s, cbImpressora);
    antigoLayout->addRow(u"Computador *"_s, edtComputador);
    antigoLayout->addRow(u"Nome Compartilhamento *"_s, edtCompartilhamento);
    auto *mapearLabel = new QLabel(u"Mapear Impressão *"_s, gbSistemaAntigo);
    antigoLayout->addRow(mapearLabel, cbMapear);
    m_mapeamento = {mapearLabel, cbMapear};
    gbSistemaAntigo->hide();

    pnlSalvar = painel(u"Salvar"_s, u"pnlSalvar"_s, this);
    pnlCancelar = painel(u"Cancelar"_s, u"pnlCancelar"_s, this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(pnlSalvar);
    bottom->addWidget(pnlCancelar);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(16, 10, 16, 10);
    for (QWidget *group : {static_cast<QWidget *>(empresa), static_cast<QWidget *>(parametros),
             static_cast<QWidget *>(logo), static_cast<QWidget *>(atualizacao),
             static_cast<QWidget *>(gbSistemaAntigo)})
        content->addWidget(group);
    content->addStretch();
    content->addLayout(bottom);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bar);
    outer->addLayout(content);

    connect(chkControleImpressao, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            chkLimparFila->setChecked(false);
    });
    connect(chkLimparFila, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            chkControleImpressao->setChecked(false);
    });
    connect(seLogo, &SpinEditTexto::textChanged, this,
        [this](const QString &value) { lblLogo->setText(textoLogo(value)); });
    connect(seProduto, &SpinEditTexto::textChanged, this,
        [this](const QString &value) { lblProduto->setText(textoProduto(value)); });
    connect(cbImpressora, &QComboBox::currentIndexChanged, this, &TFrmConfig::mostrarMapeamento);
    connect(pnlSalvar, &QPushButton::clicked, this, &TFrmConfig::salvar);
    connect(pnlCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(pnlRessincronizar, &QPushButton::clicked, this, &TFrmConfig::ressincronizar);
    connect(pnlSincImagens, &QPushButton::clicked, this, [this] {
        close();
        emit sincronizarImagens();
    });
}

void TFrmConfig::showEvent(QShowEvent *event)
{
    carregar();
    QWidget::showEvent(event);
}

void TFrmConfig::carregar()
{
    const ValoresConfiguracao values = carregarConfiguracoes(ConfigIni(), m_dadosPrincipal);
    cbImpressora->setCurrentIndex(values.impressora);
    edtEmpresa->setText(values.nomeEmpresa);
    edtComplemento->setText(values.complemento);
    edtComputador->setText(values.computador);
    edtCompartilhamento->setText(values.compImpressora);
    edtInformacao1->setText(values.informacao1);
    edtInformacao2->setText(values.informacao2);
    edtInformacao3->setText(values.informacao3);
    // In this order: the exclusion runs as each box is set.
    chkLimparFila->setChecked(values.limparFila);
    chkControleImpressao->setChecked(values.impressaoFreq);
    chkRemoverCifrao->setChecked(values.removerCifrao);
    chkValidarEan->setChecked(values.validarEan);
    chkUsarDavavu->setChecked(values.usarDavavu);
    cbMapear->setCurrentText(values.mapearImpr);
    mostrarMapeamento();
    seLogo->setText(values.logo);
    seProduto->setText(values.produto);
}

ValoresConfiguracao TFrmConfig::valores() const
{
    ValoresConfiguracao values;
    values.impressora = cbImpressora->currentIndex();
    values.nomeEmpresa = edtEmpresa->text();
    values.complemento = edtComplemento->text();
    values.computador = edtComputador->text();
    values.compImpressora = edtCompartilhamento->text();
    values.mapearImpr = cbMapear->currentText();
    values.informacao1 = edtInformacao1->text();
    values.informacao2 = edtInformacao2->text();
    values.informacao3 = edtInformacao3->text();
    values.limparFila = chkLimparFila->isChecked();
    values.impressaoFreq = chkControleImpressao->isChecked();
    values.removerCifrao = chkRemoverCifrao->isChecked();
    values.validarEan = chkValidarEan->isChecked();
    values.usarDavavu = chkUsarDavavu->isChecked();
    values.logo = seLogo->text();
    values.produto = seProduto->text();
    return values;
}

bool TFrmConfig::salvar()
{
    bool completed = false;
    try {
        ConfigIni config;
        salvarConfiguracoes(config, valores());
        completed = true;
    } catch (const Erro &error) {
        Dialogos::erro(this, u"Configurações"_s,
            u"Não foi possível salvar as configurações. Mensagem Técnica: "_s + error.mensagem());
    }
    modificaBat(edtComputador->text(), edtCompartilhamento->text());
    if (m_aposSalvar)
        m_aposSalvar();
    if (completed)
        close();
    return completed;
}

void TFrmConfig::mostrarMapeamento()
{
    const bool firstModel = cbImpressora->currentIndex() == 0;
    for (QWidget *widget : std::as_const(m_mapeamento))
        widget->setVisible(firstModel);
}
