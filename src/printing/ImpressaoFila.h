#pragma once

#include "AbridorDocumento.h"
#include "ImagensEtiqueta.h"
#include "TRvtETQTypes.h"
#include "ValoresCampo.h"

#include <QString>

class ConfigIni;
class Etiqueta;
class InteracaoImpressao;
class RenderizadorPdf;
class TDmPrincipal;
class TRvtETQ;
struct DadosConfig;
struct TrabalhoImpressao;

// A print job: applies the template's printer settings to the facade, walks the
// queue and sends every finished row of labels to the port (or, with [Dados]
// UsarDavavu, hands it to the renderer as a PDF document). Failures raise Erro
// and stop the job at the failing row; rows already sent stay sent.
class ImpressaoFila final
{
public:
    struct Resultado
    {
        // False when print control or the operator ended the job early.
        bool concluido = false;
        int linhasImpressas = 0;
        // [Dados] limparFila: the caller empties its queue.
        bool esvaziarFila = false;
    };

    ImpressaoFila(TRvtETQ &etq, TDmPrincipal &dataModule, InteracaoImpressao &interacao);
    ImpressaoFila(const ImpressaoFila &) = delete;
    ImpressaoFila &operator=(const ImpressaoFila &) = delete;

    // Without a renderer a job with UsarDavavu on fails at its first row, before
    // anything is sent. The opener defaults to the desktop's.
    void setRenderizadorPdf(RenderizadorPdf *renderizador) { m_renderizador = renderizador; }
    void setAbridorDocumento(AbridorDocumento *abridor) { m_abridor = abridor; }
    void setRelogio(ValoresCampo::Relogio relogio) { m_relogio = std::move(relogio); }
    void setSorteio(ImagensEtiqueta::Sorteio sorteio) { m_sorteio = std::move(sorteio); }

    // `dados`: the main window's [Dados] copy; `caminhoLogo`: the local logo file.
    // A preview goes to the preview file in ZPL II.
    Resultado ImprimirFila(const TrabalhoImpressao &trabalho, const DadosConfig &dados,
        const QString &caminhoLogo, bool preview);

    void ConfiguraImpressora(const Etiqueta &etiqueta);
    void ConfiguraImpressoraPreview(const Etiqueta &etiqueta);

    // What the main window's facade starts with: millimetres, PPLA, heat 12, the
    // printer log file, port LPT1.
    static void ConfiguracaoInicial(TRvtETQ &etq);
    // The local logo file the synchronisation keeps in config.ini [Empresa] CaminhoLogo.
    static QString caminhoLogo();
    static QString arquivoPreview(); // data folder/etq.txt
    static QString arquivoPdf(); // program folder/Tmp/imgTemp.pdf

private:
    void aplicaConfiguracao(const Etiqueta &etiqueta, TRvtETQModelo modelo, const QString &porta);
    Resultado ExecutaImpressao(int n, const TrabalhoImpressao &trabalho, const DadosConfig &dados,
        const QString &caminhoLogo, bool preview);
    // The first items to print; none when print control ended the job.
    std::optional<qsizetype> itensAImprimir(qsizetype itensNaFila);
    void finalizaLinha(const Etiqueta &etiqueta, bool davavu, bool preview);
    void renderizaLinha(const Etiqueta &etiqueta);

    TRvtETQ &m_etq;
    TDmPrincipal &m_dataModule;
    InteracaoImpressao &m_interacao;
    RenderizadorPdf *m_renderizador = nullptr;
    AbridorDocumentoSistema m_abridorSistema;
    AbridorDocumento *m_abridor = &m_abridorSistema;
    ValoresCampo::Relogio m_relogio;
    ImagensEtiqueta::Sorteio m_sorteio;
};
