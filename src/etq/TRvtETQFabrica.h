#pragma once

#include "TRvtETQClass.h"
#include "TRvtETQTypes.h"

#include <memory>

class TRvtETQ;

// Creates the writer of a printer language. Each language has one row in the
// table of TRvtETQFabrica.cpp; a new writer only adds its row there.
namespace TRvtETQFabrica {

std::unique_ptr<TRvtETQClass> CriarEscritor(TRvtETQModelo aModelo, TRvtETQ *aOwner);

} // namespace TRvtETQFabrica
