#include "RvtUnidades.h"

#include <cmath>
#include <limits>

int RvtUnidades::DotsPorPolegada(TRvtETQDPI dpi)
{
    switch (dpi) {
    case TRvtETQDPI::dpi300:
        return 300;
    case TRvtETQDPI::dpi600:
        return 600;
    case TRvtETQDPI::dpi203:
        break;
    }
    return 203;
}

int RvtUnidades::ArredondarBancario(double valor)
{
    // The default floating-point rounding mode rounds halves to even.
    double arredondado = std::nearbyint(valor);
    // Out-of-range values would be undefined behaviour when cast.
    constexpr double maximo = std::numeric_limits<int>::max();
    constexpr double minimo = std::numeric_limits<int>::min();
    if (std::isnan(arredondado))
        return 0;
    if (arredondado > maximo)
        arredondado = maximo;
    if (arredondado < minimo)
        arredondado = minimo;
    return static_cast<int>(arredondado);
}

int RvtUnidades::Converter(TRvtETQUnidade de, TRvtETQUnidade para, TRvtETQDPI dpi, double valor)
{
    using enum TRvtETQUnidade;
    if (de == para)
        return ArredondarBancario(valor);

    const double porPolegada = DotsPorPolegada(dpi);
    const double porMilimetro = porPolegada / 2.54 / 10;

    // Through millimetres; the direct formulas give the same doubles for the
    // combinations the writers use.
    double milimetros = 0;
    switch (de) {
    case etqMilimetros:
        milimetros = valor;
        break;
    case etqPolegadas:
        if (para == etqDots)
            return ArredondarBancario(valor * porPolegada);
        milimetros = valor * 10 * 2.54;
        break;
    case etqDots:
        if (para == etqPolegadas)
            return ArredondarBancario(valor / porPolegada);
        milimetros = valor / porMilimetro;
        break;
    case etqDecimoDeMilimetros:
        if (para == etqPolegadas)
            return ArredondarBancario(valor / 100 / 2.54);
        milimetros = valor / 10;
        break;
    }

    switch (para) {
    case etqMilimetros:
        return ArredondarBancario(milimetros);
    case etqPolegadas:
        return ArredondarBancario(milimetros / 10 / 2.54);
    case etqDots:
        return ArredondarBancario(milimetros * porMilimetro);
    case etqDecimoDeMilimetros:
        return ArredondarBancario(milimetros * 10);
    }
    return ArredondarBancario(valor);
}
