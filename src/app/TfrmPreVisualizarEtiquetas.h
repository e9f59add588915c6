#pragma once

#include "PreviewEtiqueta.h"
#include "RenderizadorServico.h"

#include <QWidget>

class TfrmPrincipal;

// The preview window, created hidden at start: it holds the template editor's
// preview and the rendering service's client, which also renders the rows of
// the Davavu path for the main window's print job.
class TfrmPreVisualizarEtiquetas final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmPreVisualizarEtiquetas)

public:
    explicit TfrmPreVisualizarEtiquetas(TfrmPrincipal &principal);
    ~TfrmPreVisualizarEtiquetas() override;

    // Raises AbortoSilencioso without a connection to the service, Erro when the
    // sample job fails.
    void frmPreVisualizarEtiquetas();

    RenderizadorServico &servico() { return m_servico; }

private:
    PreviewEtiqueta::Editor editor();
    void mostraImagem(const QString &arquivo);
    void imprimeAmostra();

    TfrmPrincipal &m_principal;
    RenderizadorServico m_servico;
    PreviewEtiqueta m_preview;
};
