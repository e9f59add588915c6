#include "ImpressaoJanela.h"

#include "ConfigIni.h"
#include "Erro.h"
#include "FilaImpressao.h"
#include "TrabalhoImpressao.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

ImpressaoJanela::ImpressaoJanela(Janela janela, TRvtETQ &etq, TDmPrincipal &dataModule)
    : m_janela(std::move(janela))
    , m_impressao(etq, dataModule, *this)
{ }

ImpressaoJanela::~ImpressaoJanela() = default;

ImpressaoJanela::PedidoTexto &ImpressaoJanela::substitutoPedido()
{
    static PedidoTexto substituto;
    return substituto;
}

void ImpressaoJanela::substituirPedido(PedidoTexto pedido)
{
    substitutoPedido() = std::move(pedido);
}

void ImpressaoJanela::pnlImprimirClick()
{
    impTeste = false;
    try {
        ImprimirFila(false);
    } catch (const AbortoSilencioso &) {
    } catch (const Erro &erro) {
        fechaProgresso();
        m_janela.aviso(u"Ravelto Sistemas"_s,
            u"Não foi possível imprimir a etiqueta. \rMensagem Técnica : "_s + erro.mensagem());
    } catch (const std::exception &erro) {
        fechaProgresso();
        m_janela.aviso(u"Ravelto Sistemas"_s,
            u"Não foi possível imprimir a etiqueta. \rMensagem Técnica : "_s
                + QString::fromLocal8Bit(erro.what()));
    }
}

void ImpressaoJanela::ImprimirFila(bool preview)
{
    if (!impTeste && m_janela.CbEtq->currentText().isEmpty()) {
        m_janela.aviso({}, u"Selecione uma etiqueta! "_s);
        m_janela.CbEtq->setFocus();
        throw AbortoSilencioso();
    }
    ImprimirPreview = preview;
    m_cancelado = false;
    const DadosConfig &dados = m_janela.dados();
    const ImpressaoFila::Resultado resultado = m_impressao.ImprimirFila(
        m_janela.trabalho(), dados, ImpressaoFila::caminhoLogo(), preview);
    fechaProgresso();
    if (m_cancelado)
        m_janela.aviso(u"Ravelto Sistemas"_s,
            u"Impressão cancelada. %1 linha(s) de etiquetas já enviada(s) à impressora "
            u"continua(m) impressa(s); as demais não foram enviadas."_s.arg(
                resultado.linhasImpressas));
    if (resultado.esvaziarFila)
        m_janela.CdsFila->limpar();
    m_janela.atualizaContador(m_janela.CdsFila->rowCount());
}

std::optional<QString> ImpressaoJanela::pedirTexto(const QString &titulo, const QString &rotulo)
{
    if (const PedidoTexto &substituto = substitutoPedido())
        return substituto(titulo, rotulo);
    bool aceito = false;
    const QString texto = QInputDialog::getText(
        m_janela.janela, titulo, rotulo, QLineEdit::Normal, QString(), &aceito);
    if (!aceito)
        return std::nullopt;
    return texto;
}

void ImpressaoJanela::mensagem(const QString &titulo, const QString &texto)
{
    m_janela.aviso(titulo, texto);
}

bool ImpressaoJanela::progresso(int linhasImpressas, int totalLinhas)
{
    // A short job is over before a dialog could be read; a preview is the sample
    // job behind the editor and must not take the focus from it.
    constexpr int kLinhasSemProgresso = 5;
    if (totalLinhas <= kLinhasSemProgresso || ImprimirPreview)
        return true;
    if (!m_progresso) {
        m_progresso = std::make_unique<QProgressDialog>(m_janela.janela);
        m_progresso->setWindowTitle(u"Imprimindo"_s);
        m_progresso->setCancelButtonText(u"Cancelar"_s);
        m_progresso->setWindowModality(Qt::WindowModal);
        m_progresso->setMinimumDuration(0);
        m_progresso->setAutoReset(false);
        m_progresso->setAutoClose(false);
    }
    m_progresso->setMaximum(totalLinhas);
    m_progresso->setLabelText(
        u"Linhas de etiquetas impressas: %1 de %2"_s.arg(linhasImpressas).arg(totalLinhas));
    m_progresso->setValue(linhasImpressas);
    QApplication::processEvents();
    m_cancelado = m_progresso->wasCanceled();
    return !m_cancelado;
}

void ImpressaoJanela::fechaProgresso()
{
    m_progresso.reset();
}
