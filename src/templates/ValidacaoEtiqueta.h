#pragma once

#include "Etiqueta.h"

#include <optional>

// The checks before the editor saves a template; only the first failure counts.
class ValidacaoEtiqueta final
{
public:
    struct Falha
    {
        QString mensagem;
        std::optional<ColunaEtiqueta> coluna; // whose editor takes the focus
    };

    ValidacaoEtiqueta() = delete;

    static std::optional<Falha> primeiraFalha(const Etiqueta &etiqueta, int camposDaEtiqueta);
};
