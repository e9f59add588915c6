#include "ImpressorasLegado.h"

using namespace Qt::StringLiterals;

QStringList ImpressorasLegado::nomes()
{
    return {u"Argox OS-214 Plus PPLA"_s, u"Bematech LB-1000"_s,
        u"Zebra (TLP 2844 / GC420T / GK420T)"_s, u"Elgin L-42"_s, u"Zetex T-3000 Plus"_s,
        u"Zebra TLP-2844-Z"_s, u"Argox OS-214 Plus PPLB"_s, u"Zetex Z50X"_s, u"Knup KP-1030"_s};
}
