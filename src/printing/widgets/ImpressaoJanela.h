#pragma once

#include "ImpressaoFila.h"
#include "InteracaoImpressao.h"

#include <QPointer>
#include <functional>
#include <memory>

class FilaImpressao;
class QComboBox;
class QProgressDialog;
class QWidget;

// The print job as the main window runs it: "Imprimir", the print-control input
// box and its messages, a progress dialog that can stop the job between rows.
class ImpressaoJanela final : public InteracaoImpressao
{
public:
    // Message boxes go through the window's dialogs (Dialogos).
    using Aviso = std::function<void(const QString &titulo, const QString &texto)>;
    using PedidoTexto
        = std::function<std::optional<QString>(const QString &titulo, const QString &rotulo)>;

    struct Janela
    {
        QWidget *janela = nullptr;
        QComboBox *CbEtq = nullptr; // the home page's template choice
        FilaImpressao *CdsFila = nullptr;
        std::function<TrabalhoImpressao()> trabalho; // template, field rows, queue
        std::function<const DadosConfig &()> dados;
        std::function<void(int itens)> atualizaContador;
        Aviso aviso;
    };

    ImpressaoJanela(Janela janela, TRvtETQ &etq, TDmPrincipal &dataModule);
    ~ImpressaoJanela() override;

    // "Imprimir": any failure of the job is shown with the job's message.
    void pnlImprimirClick();
    // The job; the preview sets impTeste around it and catches its errors.
    void ImprimirFila(bool preview);

    bool impTeste = false;
    bool ImprimirPreview = false;

    ImpressaoFila &impressao() { return m_impressao; }

    // Replaces the input box (tests); an empty function restores it.
    static void substituirPedido(PedidoTexto pedido);

    std::optional<QString> pedirTexto(const QString &titulo, const QString &rotulo) override;
    void mensagem(const QString &titulo, const QString &texto) override;
    bool progresso(int linhasImpressas, int totalLinhas) override;

private:
    static PedidoTexto &substitutoPedido();
    void fechaProgresso();

    Janela m_janela;
    ImpressaoFila m_impressao;
    std::unique_ptr<QProgressDialog> m_progresso;
    bool m_cancelado = false;
};
