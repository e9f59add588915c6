#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <string_view>

// The printer enumerations. Settings lists show the member names in declaration
// order and store the position as the ordinal, so the order below is part of the
// saved templates and must never change.

enum class TRvtETQModelo
{
    etqNenhum,
    etqPpla,
    etqPplb,
    etqZPLII,
    etqEpl2,
    etqEscLabel
};
enum class TRvtETQUnidade
{
    etqMilimetros,
    etqPolegadas,
    etqDots,
    etqDecimoDeMilimetros
};
enum class TRvtETQDPI
{
    dpi203,
    dpi300,
    dpi600
};
enum class TRvtETQOrientacao
{
    orNormal,
    or270,
    or180,
    or90
};
enum class TRvtETQBarraExibeCodigo
{
    becPadrao,
    becSIM,
    becNAO
};
enum class TRvtETQBackFeed
{
    bfNone,
    bfOn,
    bfOff
};
enum class TRvtETQOrigem
{
    ogNone,
    ogTop,
    ogBottom
};
enum class TRvtETQPaginaCodigo
{
    pceNone,
    pce437,
    pce850,
    pce852,
    pce860,
    pce1250,
    pce1252
};
enum class TRvtETQDeteccaoEtiqueta
{
    mdeNone,
    mdeGap,
    mdeBlackMark
};
enum class TRvtTipoCodBarra
{
    barEAN13,
    barEAN8,
    barSTANDARD,
    barINTERLEAVED,
    barCODE128,
    barCODE39,
    barCODE93,
    barUPCA,
    barCODABAR,
    barMSI,
    barCODE11
};

template<typename Enum> struct RvtNomesMembros;

#define RVT_NOMES_MEMBROS(Enum, ...)                                                               \
    template<> struct RvtNomesMembros<Enum>                                                        \
    {                                                                                              \
        static constexpr auto nomes = std::to_array<std::string_view>({__VA_ARGS__});              \
    }

RVT_NOMES_MEMBROS(
    TRvtETQModelo, "etqNenhum", "etqPpla", "etqPplb", "etqZPLII", "etqEpl2", "etqEscLabel");
RVT_NOMES_MEMBROS(
    TRvtETQUnidade, "etqMilimetros", "etqPolegadas", "etqDots", "etqDecimoDeMilimetros");
RVT_NOMES_MEMBROS(TRvtETQDPI, "dpi203", "dpi300", "dpi600");
RVT_NOMES_MEMBROS(TRvtETQOrientacao, "orNormal", "or270", "or180", "or90");
RVT_NOMES_MEMBROS(TRvtETQBarraExibeCodigo, "becPadrao", "becSIM", "becNAO");
RVT_NOMES_MEMBROS(TRvtETQBackFeed, "bfNone", "bfOn", "bfOff");
RVT_NOMES_MEMBROS(TRvtETQOrigem, "ogNone", "ogTop", "ogBottom");
RVT_NOMES_MEMBROS(
    TRvtETQPaginaCodigo, "pceNone", "pce437", "pce850", "pce852", "pce860", "pce1250", "pce1252");
RVT_NOMES_MEMBROS(TRvtETQDeteccaoEtiqueta, "mdeNone", "mdeGap", "mdeBlackMark");
RVT_NOMES_MEMBROS(TRvtTipoCodBarra, "barEAN13", "barEAN8", "barSTANDARD", "barINTERLEAVED",
    "barCODE128", "barCODE39", "barCODE93", "barUPCA", "barCODABAR", "barMSI", "barCODE11");

#undef RVT_NOMES_MEMBROS

// The member name as the logs and the settings lists show it ("orNormal").
template<typename Enum> QString NomeMembro(Enum valor)
{
    const auto &nomes = RvtNomesMembros<Enum>::nomes;
    const auto ordinal = static_cast<std::size_t>(valor);
    if (ordinal >= nomes.size())
        return QString::number(ordinal);
    return QString::fromLatin1(nomes[ordinal].data(), qsizetype(nomes[ordinal].size()));
}

template<typename Enum> std::optional<Enum> MembroPorNome(QStringView nome)
{
    const auto &nomes = RvtNomesMembros<Enum>::nomes;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (nome == QLatin1StringView(nomes[i].data(), qsizetype(nomes[i].size())))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template<typename Enum> constexpr int Ordinal(Enum valor)
{
    return static_cast<int>(valor);
}
