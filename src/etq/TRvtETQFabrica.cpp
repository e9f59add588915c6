#include "TRvtETQFabrica.h"

#include "TRvtETQEpl2.h"
#include "TRvtETQEscLabel.h"
#include "TRvtETQPpla.h"
#include "TRvtETQZplII.h"

#include <array>

namespace {

using Criador = std::unique_ptr<TRvtETQClass> (*)(TRvtETQ *);

template<typename Escritor> std::unique_ptr<TRvtETQClass> criar(TRvtETQ *aOwner)
{
    return std::make_unique<Escritor>(aOwner);
}

struct Registro
{
    TRvtETQModelo modelo;
    Criador criador;
};

// PPLB printers understand EPL2, so both languages share one writer.
constexpr std::array kEscritores = {
    Registro {TRvtETQModelo::etqNenhum, &criar<TRvtETQClass>},
    Registro {TRvtETQModelo::etqPpla, &criar<TRvtETQPpla>},
    Registro {TRvtETQModelo::etqPplb, &criar<TRvtETQEpl2>},
    Registro {TRvtETQModelo::etqZPLII, &criar<TRvtETQZplII>},
    Registro {TRvtETQModelo::etqEpl2, &criar<TRvtETQEpl2>},
    Registro {TRvtETQModelo::etqEscLabel, &criar<TRvtETQEscLabel>},
};

} // namespace

std::unique_ptr<TRvtETQClass> TRvtETQFabrica::CriarEscritor(TRvtETQModelo aModelo, TRvtETQ *aOwner)
{
    for (const Registro &registro : kEscritores) {
        if (registro.modelo == aModelo)
            return registro.criador(aOwner);
    }
    return std::make_unique<TRvtETQClass>(aOwner);
}
