#include "ImpressaoFila.h"

#include "ConfigIni.h"
#include "Cp1252.h"
#include "Erro.h"
#include "InteracaoImpressao.h"
#include "LayoutEtiqueta.h"
#include "Paths.h"
#include "RenderizadorPdf.h"
#include "TRvtETQ.h"
#include "TrabalhoImpressao.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaximoColunas = 4;

template<typename Enum> Enum posicaoNaLista(const QString &valor, const QString &configuracao)
{
    const std::optional<Enum> membro = MembroPorNome<Enum>(valor);
    if (!membro)
        throw Erro(u"Valor \"%1\" inválido para %2 da etiqueta."_s.arg(valor, configuracao));
    return *membro;
}

// Blanks and control characters, as the rendering request trims them.
QString semBrancosNasPontas(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

} // namespace

ImpressaoFila::ImpressaoFila(TRvtETQ &etq, TDmPrincipal &dataModule, InteracaoImpressao &interacao)
    : m_etq(etq)
    , m_dataModule(dataModule)
    , m_interacao(interacao)
{ }

void ImpressaoFila::ConfiguracaoInicial(TRvtETQ &etq)
{
    // The unit goes first so that it survives the change of writer.
    etq.setUnidade(TRvtETQUnidade::etqMilimetros);
    etq.setModelo(TRvtETQModelo::etqPpla);
    etq.setTemperatura(12);
    etq.setArqLOG(Paths::printerLogFile());
    etq.setPorta(u"LPT1"_s);
}

QString ImpressaoFila::caminhoLogo()
{
    ConfigIni config;
    return config.ini().readString(u"Empresa"_s, u"CaminhoLogo"_s, {});
}

QString ImpressaoFila::arquivoPreview()
{
    return Paths::join(Paths::dataFolder(), u"etq.txt"_s);
}

QString ImpressaoFila::arquivoPdf()
{
    return Paths::join(Paths::join(Paths::programFolder(), u"Tmp"_s), u"imgTemp.pdf"_s);
}

void ImpressaoFila::ConfiguraImpressora(const Etiqueta &etiqueta)
{
    aplicaConfiguracao(etiqueta, posicaoNaLista<TRvtETQModelo>(etiqueta.modelo(), u"o modelo"_s),
        etiqueta.porta());
}

void ImpressaoFila::ConfiguraImpressoraPreview(const Etiqueta &etiqueta)
{
    aplicaConfiguracao(etiqueta, TRvtETQModelo::etqZPLII, arquivoPreview());
}

void ImpressaoFila::aplicaConfiguracao(
    const Etiqueta &etiqueta, TRvtETQModelo modelo, const QString &porta)
{
    const TRvtETQDPI dpi = posicaoNaLista<TRvtETQDPI>(etiqueta.dpi(), u"o DPI"_s);
    const TRvtETQBackFeed backfeed
        = posicaoNaLista<TRvtETQBackFeed>(etiqueta.backfeed(), u"o backfeed"_s);
    m_etq.Desativar();
    // Changing the model replaces the writer; the settings below belong to the new one.
    m_etq.setModelo(modelo);
    m_etq.setDPI(dpi);
    m_etq.setBackFeed(backfeed);
    m_etq.setPorta(porta);
    m_etq.setLimparMemoria(true);
    m_etq.setTemperatura(15);
    m_etq.setVelocidade(-1);
    m_etq.setOrigem(etiqueta.invertido() == u"S" ? TRvtETQOrigem::ogBottom : TRvtETQOrigem::ogNone);
    m_etq.Ativar();
}

ImpressaoFila::Resultado ImpressaoFila::ImprimirFila(const TrabalhoImpressao &trabalho,
    const DadosConfig &dados, const QString &caminhoLogo, bool preview)
{
    if (preview)
        ConfiguraImpressoraPreview(trabalho.etiqueta);
    else
        ConfiguraImpressora(trabalho.etiqueta);
    Resultado resultado
        = ExecutaImpressao(trabalho.etiqueta.colunas(), trabalho, dados, caminhoLogo, preview);
    resultado.esvaziarFila = resultado.concluido && dados.limparFila;
    return resultado;
}

std::optional<qsizetype> ImpressaoFila::itensAImprimir(qsizetype itensNaFila)
{
    const std::optional<QString> resposta = m_interacao.pedirTexto(
        u"Controle de Impressão"_s, u"Informe a quantidade de itens a serem impressos "_s);
    if (!resposta)
        return std::nullopt;
    bool numero = false;
    const int quantidade = resposta->trimmed().toInt(&numero);
    if (!numero) {
        m_interacao.mensagem(
            QString(32, u' ') + u"Atenção"_s, u"Esse campo só aceita números. Ex: 1,2,3..."_s);
        return std::nullopt;
    }
    if (quantidade < 1) {
        m_interacao.mensagem({}, u"Informe um número válido de impressões."_s);
        return std::nullopt;
    }
    if (quantidade > itensNaFila) {
        m_interacao.mensagem(
            {}, u"O número informado é maior que a quantidade de produtos disponíveis em fila."_s);
        return std::nullopt;
    }
    return quantidade;
}

ImpressaoFila::Resultado ImpressaoFila::ExecutaImpressao(int n, const TrabalhoImpressao &trabalho,
    const DadosConfig &dados, const QString &caminhoLogo, bool preview)
{
    n = std::min(n, kMaximoColunas);
    Resultado resultado;

    qsizetype itens = trabalho.itens.size();
    if (dados.impressaoFreq) {
        const std::optional<qsizetype> escolhidos = itensAImprimir(itens);
        if (!escolhidos)
            return resultado;
        itens = *escolhidos;
    }

    int totalLinhas = 0;
    for (qsizetype i = 0; i < itens; ++i)
        totalLinhas += std::max(trabalho.itens.at(i).qtdimp, 0);
    if (n <= 0)
        totalLinhas = itens > 0 && trabalho.itens.at(itens - 1).qtdimp > 0 ? 1 : 0;
    if (!m_interacao.progresso(0, totalLinhas))
        return resultado;

    const ConfigIni config;
    const bool davavu = config.usarDavavu();
    const ValoresCampo valores(m_dataModule, dados, m_relogio);
    ImagensEtiqueta imagens(m_etq, m_sorteio);
    LayoutEtiqueta layout(m_etq, valores, imagens, config);

    int p = 0;
    int restantes = 0;
    for (qsizetype i = 0; i < itens; ++i) {
        const ItemFila &item = trabalho.itens.at(i);
        restantes = item.qtdimp;
        const QStringList valores = item.qtdimp > 0 && n > 0
            ? layout.valoresDosCampos(trabalho.campos, item)
            : QStringList();
        for (int unidade = 0; unidade < item.qtdimp; ++unidade) {
            for (int posicao = 0; posicao < n; ++posicao) {
                if (p == 0)
                    m_etq.IniciarEtiqueta();
                layout.MontaColuna(
                    p, trabalho.etiqueta, trabalho.campos, item, valores, caminhoLogo);
                ++p;
                --restantes;
                if (p == n) {
                    p = 0;
                    finalizaLinha(trabalho.etiqueta, davavu, preview);
                    ++resultado.linhasImpressas;
                    if (!m_interacao.progresso(resultado.linhasImpressas, totalLinhas))
                        return resultado;
                }
            }
        }
    }
    // Only with no label across: nothing was laid out, one empty label goes out.
    if (p > 0 || restantes > 0) {
        finalizaLinha(trabalho.etiqueta, davavu, preview);
        ++resultado.linhasImpressas;
        m_interacao.progresso(resultado.linhasImpressas, totalLinhas);
    }
    resultado.concluido = true;
    return resultado;
}

void ImpressaoFila::finalizaLinha(const Etiqueta &etiqueta, bool davavu, bool preview)
{
    m_etq.FinalizarEtiqueta(1, 0);
    if (preview || !davavu) {
        m_etq.Imprimir(1, etiqueta.avancoFeed());
        return;
    }
    renderizaLinha(etiqueta);
}

void ImpressaoFila::renderizaLinha(const Etiqueta &etiqueta)
{
    if (!m_renderizador)
        throw Erro(u"A renderização de etiquetas em PDF não está disponível."_s);
    QString zpl;
    for (const QByteArray &comando : m_etq.ListaCmd().Itens())
        zpl += Cp1252::decode(comando);
    zpl += u"^XZ"_s;
    zpl = semBrancosNasPontas(zpl.remove(u"\r\n"_s));
    m_etq.ListaCmd().Clear();
    // Closes the finished label without sending it, so that the next row's text
    // does not begin with this row's end block.
    m_etq.GerarStreamBase64(1, 0);

    QByteArray pdf;
    try {
        pdf = m_renderizador->renderizarPdf(zpl, etiqueta.dpi());
    } catch (const std::exception &) {
        // A row that cannot be rendered is skipped; the renderer has said why.
        return;
    }
    if (pdf.isEmpty())
        return;
    const QString arquivo = arquivoPdf();
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) || saida.write(pdf) != pdf.size())
        throw Erro(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
    saida.close();
    ImagensEtiqueta::PrintFileViaShell(*m_abridor, arquivo);
}
