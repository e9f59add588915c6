#pragma once

#include <QString>
#include <functional>

class FilaImpressao;
class RenderizadorServico;
struct DadosConfig;

// The template editor's preview: a sample job printed in ZPL II into the preview
// file, drawn by the rendering service, shown under the field grid. The editor
// lends its controls through `Editor`.
class PreviewEtiqueta final
{
public:
    struct Editor
    {
        std::function<void(const QString &legenda)> legenda; // lblPrevisualizar
        // Replaces the preview picture with the PNG file.
        std::function<void(const QString &arquivo)> mostrarImagem;
        // Stores the template row when it is being edited or inserted.
        std::function<void()> gravarEtiqueta;
        std::function<QString()> colunas; // the text of "Qtd colunas (etiq)"
        std::function<QString()> dpi; // the current template's DPI
        // The print job with the preview flag, the template-chosen check skipped.
        std::function<void()> imprimirAmostra;
        std::function<const DadosConfig &()> dados;
        std::function<void(int itens)> atualizaContador;
    };

    PreviewEtiqueta(Editor editor, FilaImpressao &fila, RenderizadorServico &servico);

    // Without a connection to the service the caption says so and the preview ends
    // with AbortoSilencioso. Errors of the sample job raise Erro and leave the
    // sample items in the queue.
    void frmPreVisualizarEtiquetas();

    // Empties the queue and adds one sample item per label across.
    static void PreencheFilaExemplo(
        FilaImpressao &fila, const QString &colunas, const DadosConfig &dados);
    // The preview file's lines joined with CR LF.
    static QString zplDoArquivo(const QString &arquivo);
    static QString arquivoImagem(); // program folder/Tmp/imgTemp.png

private:
    void mostraResposta(const QByteArray &png, const QString &zpl);

    Editor m_editor;
    FilaImpressao &m_fila;
    RenderizadorServico &m_servico;
};
