#include "TRvtETQFabrica.h"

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

// EPL2/PPLB and ESC/Label use the base writer until their writers exist: they
// then print nothing and refuse every drawing operation.
constexpr std::array kEscritores = {
    Registro {TRvtETQModelo::etqNenhum, &criar<TRvtETQClass>},
    Registro {TRvtETQModelo::etqPpla, &criar<TRvtETQPpla>},
    Registro {TRvtETQModelo::etqPplb, &criar<TRvtETQClass>},
    Registro {TRvtETQModelo::etqZPLII, &criar<TRvtETQZplII>},
    Registro {TRvtETQModelo::etqEpl2, &criar<TRvtETQClass>},
    Registro {TRvtETQModelo::etqEscLabel, &criar<TRvtETQClass>},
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
