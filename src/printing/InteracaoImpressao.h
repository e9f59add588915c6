#pragma once

#include <QString>
#include <optional>

// What the operator sees and answers while a print job runs.
class InteracaoImpressao
{
public:
    virtual ~InteracaoImpressao() = default;

    // An input box with an empty answer field; none when cancelled.
    virtual std::optional<QString> pedirTexto(const QString &titulo, const QString &rotulo) = 0;
    // A message box with one OK button; an empty title is the program's own.
    virtual void mensagem(const QString &titulo, const QString &texto) = 0;
    // Called before the first row of labels and after each one; false stops the
    // job before the next row.
    virtual bool progresso(int linhasImpressas, int totalLinhas) = 0;
};
