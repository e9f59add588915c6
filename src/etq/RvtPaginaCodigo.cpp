#include "RvtPaginaCodigo.h"

#include <Cp1252.h>
#include <QHash>
#include <array>
#include <iconv.h>
#include <mutex>

namespace {

// Upper half of a single-byte code page and its reverse map, read once from the
// C library's converters.
struct TabelaPagina
{
    QHash<char16_t, char> deUnicode;
};

const char *nomeIconv(TRvtETQPaginaCodigo pagina)
{
    switch (pagina) {
    case TRvtETQPaginaCodigo::pce437:
        return "IBM437";
    case TRvtETQPaginaCodigo::pce850:
        return "IBM850";
    case TRvtETQPaginaCodigo::pce852:
        return "IBM852";
    case TRvtETQPaginaCodigo::pce860:
        return "IBM860";
    case TRvtETQPaginaCodigo::pce1250:
        return "CP1250";
    case TRvtETQPaginaCodigo::pce1252:
    case TRvtETQPaginaCodigo::pceNone:
        break;
    }
    return "CP1252";
}

TabelaPagina criarTabela(TRvtETQPaginaCodigo pagina)
{
    TabelaPagina tabela;
    iconv_t conversor = iconv_open("UTF-16LE", nomeIconv(pagina));
    if (conversor == iconv_t(-1))
        return tabela;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        char entrada = char(byte);
        char saida[4] = {};
        char *pEntrada = &entrada;
        char *pSaida = saida;
        size_t restaEntrada = 1;
        size_t restaSaida = sizeof(saida);
        iconv(conversor, nullptr, nullptr, nullptr, nullptr);
        if (iconv(conversor, &pEntrada, &restaEntrada, &pSaida, &restaSaida) == size_t(-1))
            continue;
        if (sizeof(saida) - restaSaida != 2)
            continue;
        const auto unidade = char16_t(uint8_t(saida[0]) | uint8_t(saida[1]) << 8);
        if (!tabela.deUnicode.contains(unidade))
            tabela.deUnicode.insert(unidade, char(byte));
    }
    iconv_close(conversor);
    return tabela;
}

const TabelaPagina &tabelaDe(TRvtETQPaginaCodigo pagina)
{
    static std::array<TabelaPagina, 7> tabelas;
    static std::array<std::once_flag, 7> criadas;
    const auto indice = std::size_t(pagina);
    std::call_once(criadas[indice], [&] { tabelas[indice] = criarTabela(pagina); });
    return tabelas[indice];
}

constexpr std::array<char, 64> kSemAcento = {
    // 192..223: ÀÁÂÃÄÅÆ Ç ÈÉÊË ÌÍÎÏ Ð Ñ ÒÓÔÕÖ × Ø ÙÚÛÜ Ý Þ ß
    'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I', 'D', 'N', 'O',
    'O', 'O', 'O', 'O', 'x', '0', 'U', 'U', 'U', 'U', 'Y', 'b', 'B',
    // 224..255: àáâãäåæ ç èéêë ìíîï ð ñ òóôõö ÷ ø ùúûü ý þ ÿ
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i', 'o', 'n', 'o',
    'o', 'o', 'o', 'o', '/', '0', 'u', 'u', 'u', 'u', 'y', 'b', 'y'};

} // namespace

namespace {

void removerAcentos(char *dados, qsizetype tamanho)
{
    for (qsizetype i = 0; i < tamanho; ++i) {
        auto byte = uint8_t(dados[i]);
        if (byte >= 192)
            byte = uint8_t(kSemAcento[byte - 192]);
        const bool mantido = byte == 8 || byte == 10 || byte == 13 || (byte >= 32 && byte <= 126);
        dados[i] = mantido ? char(byte) : ' ';
    }
}

} // namespace

QByteArray RvtPaginaCodigo::ParaAnsi(QStringView texto)
{
    // Most label texts are ASCII or Latin-1, which map one to one.
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char *destino = bytes.data();
    for (const QChar caractere : texto) {
        const char16_t unidade = caractere.unicode();
        if (unidade >= 0x80 && (unidade < 0xA0 || unidade > 0xFF))
            return Cp1252::encode(texto);
        *destino++ = char(unidade);
    }
    return bytes;
}

QByteArray RvtPaginaCodigo::PrepararTexto(QStringView texto, TRvtETQPaginaCodigo pagina)
{
    QByteArray ansi = ParaAnsi(texto);
    if (pagina == TRvtETQPaginaCodigo::pceNone) {
        removerAcentos(ansi.data(), ansi.size());
        return ansi;
    }
    if (pagina == TRvtETQPaginaCodigo::pce1252)
        return ansi;

    bool soAscii = true;
    for (const char byte : ansi) {
        if (uint8_t(byte) >= 0x80) {
            soAscii = false;
            break;
        }
    }
    if (soAscii)
        return ansi;

    const TabelaPagina &tabela = tabelaDe(pagina);
    const QString intermediario = Cp1252::decode(ansi);
    QByteArray resultado(intermediario.size(), Qt::Uninitialized);
    char *saida = resultado.data();
    for (const QChar caractere : intermediario) {
        const char16_t unidade = caractere.unicode();
        if (unidade < 0x80)
            *saida++ = char(unidade);
        else
            *saida++ = tabela.deUnicode.value(unidade, '?');
    }
    return resultado;
}
