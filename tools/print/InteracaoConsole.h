#pragma once

#include "InteracaoImpressao.h"

// Print control answered from the command line (--itens); without an answer the
// question is an error. Messages go to standard error.
class InteracaoConsole final : public InteracaoImpressao
{
public:
    explicit InteracaoConsole(std::optional<QString> respostaControle);

    std::optional<QString> pedirTexto(const QString &titulo, const QString &rotulo) override;
    void mensagem(const QString &titulo, const QString &texto) override;
    bool progresso(int linhasImpressas, int totalLinhas) override;

private:
    std::optional<QString> m_respostaControle;
};
