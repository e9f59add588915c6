#pragma once

#include "TRvtETQTypes.h"

// Lengths between millimetres, tenths of a millimetre, inches and printer dots.
namespace RvtUnidades {

int DotsPorPolegada(TRvtETQDPI dpi);

// Nearest integer, halves to the even neighbour (printers are fed the same
// numbers the Windows stations always produced).
int ArredondarBancario(double valor);

int Converter(TRvtETQUnidade de, TRvtETQUnidade para, TRvtETQDPI dpi, double valor);

} // namespace RvtUnidades
