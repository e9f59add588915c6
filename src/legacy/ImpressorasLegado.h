#pragma once

#include <QStringList>

// The printer models of the older printing, by the position that config.ini
// [Dados] impressora stores.
namespace ImpressorasLegado {

QStringList nomes();

} // namespace ImpressorasLegado
