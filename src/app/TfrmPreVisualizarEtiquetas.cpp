#include "TfrmPreVisualizarEtiquetas.h"

#include "FilaImpressao.h"
#include "ImpressaoJanela.h"
#include "Mensagem.h"
#include "ModeloEtiquetas.h"
#include "TfrmPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

TfrmPreVisualizarEtiquetas::TfrmPreVisualizarEtiquetas(TfrmPrincipal &principal)
    : m_principal(principal)
    , m_servico([this](const QString &texto) {
        Dialogos::informacao(&m_principal, u"Zadozuvod"_s, texto);
    })
    , m_preview(editor(), *principal.CdsFila(), m_servico)
{
    setObjectName(u"frmPreVisualizarEtiquetas"_s);
    setWindowTitle(u"Pré-visualização da Etiqueta"_s);
    m_principal.impressao().impressao().setRenderizadorPdf(&m_servico);
    m_principal.setPreVisualizar([this] { frmPreVisualizarEtiquetas(); });
}

TfrmPreVisualizarEtiquetas::~TfrmPreVisualizarEtiquetas()
{
    m_principal.setPreVisualizar({});
    m_principal.impressao().impressao().setRenderizadorPdf(nullptr);
}

void TfrmPreVisualizarEtiquetas::frmPreVisualizarEtiquetas()
{
    m_preview.frmPreVisualizarEtiquetas();
}

PreviewEtiqueta::Editor TfrmPreVisualizarEtiquetas::editor()
{
    PreviewEtiqueta::Editor editor;
    editor.legenda = [this](const QString &texto) {
        m_principal.lblPrevisualizar->setText(texto);
    };
    editor.mostrarImagem = [this](const QString &arquivo) {
        mostraImagem(arquivo);
    };
    editor.gravarEtiqueta = [this] {
        if (m_principal.QryEtiquetas()->emEdicao())
            m_principal.QryEtiquetas()->gravar();
    };
    editor.colunas = [this] {
        return m_principal.edtColunas->text();
    };
    editor.dpi = [this] {
        const ModeloEtiquetas &etiquetas = *m_principal.QryEtiquetas();
        return etiquetas.temEtiquetaAtual() ? etiquetas.etiquetaAtual().dpi() : QString();
    };
    editor.imprimirAmostra = [this] {
        imprimeAmostra();
    };
    editor.dados = [this]() -> const DadosConfig & {
        return m_principal.dados();
    };
    editor.atualizaContador = [this](int itens) {
        m_principal.atualizaContadorFila(itens);
    };
    return editor;
}

void TfrmPreVisualizarEtiquetas::mostraImagem(const QString &arquivo)
{
    QLabel &imagem = *m_principal.pnlImgPreview;
    imagem.clear();
    QPixmap etiqueta(arquivo);
    // The finer resolutions give pictures larger than the panel.
    const QSize espaco = imagem.contentsRect().size();
    if (!etiqueta.isNull() && !espaco.isEmpty()
        && (etiqueta.width() > espaco.width() || etiqueta.height() > espaco.height()))
        etiqueta = etiqueta.scaled(espaco, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imagem.setPixmap(etiqueta);
}

void TfrmPreVisualizarEtiquetas::imprimeAmostra()
{
    ImpressaoJanela &impressao = m_principal.impressao();
    impressao.impTeste = true;
    const auto limpaTeste = qScopeGuard([&impressao] { impressao.impTeste = false; });
    impressao.ImprimirFila(true);
}
