#pragma once

#include <QString>
#include <optional>

// Price entry boxes where typed digits shift in from the right as cents:
// typing 1, 2 and 3 into an empty box shows 0,01, then 0,12, then 1,23.
namespace ValorDigitado {

struct Tecla
{
    std::optional<QString> novoTexto; // the box's text after the key, when it changes
    bool repassar = false; // backspace and tab still reach the box
};

// `texto`: the box's text before the key.
Tecla FormataValorDigitado(const QString &texto, QChar tecla);

} // namespace ValorDigitado
