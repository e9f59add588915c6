#pragma once

#include "Erro.h"

#include <QString>
#include <functional>

// The message an operation raised; "(nenhum erro)" when it raised none, so a
// failed expectation reads well.
inline QString mensagemDe(const std::function<void()> &operacao)
{
    try {
        operacao();
    } catch (const Erro &erro) {
        return erro.mensagem();
    }
    return QStringLiteral("(nenhum erro)");
}
