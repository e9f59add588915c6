#include "TRvtETQEpl2.h"

#include "RvtImage.h"

#include <Cp1252.h>
#include <Erro.h>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMultiplicadorMinimo = 1;
constexpr int kMultiplicadorMaximo = 24;

// The symbologies whose narrow bar the printer accepts only from 2 to 4 dots
// (EAN, UPC and their add-ons). Searched as plain text, so any part of it
// matches too: "2" (interleaved 2 of 5) and "3" (Code 39) are caught as well.
constexpr QByteArrayView kTiposBarraFinaRestrita
    = "E80;E82;E85;E30;E32;E35;UA0;UA2;UA5;UE0;UE2;UE5;2G";

QByteArray numero(int valor)
{
    return QByteArray::number(valor);
}

int somar(int a, int b)
{
    return int(std::clamp<qint64>(
        qint64(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TRvtETQEpl2::TRvtETQEpl2(TRvtETQ *aOwner)
    : TRvtETQClass(aOwner)
{
    fpModeloStr = u"EPL2"_s;
    fpLimiteCopias = 65535;
    fUnidade = TRvtETQUnidade::etqDots;
}

QByteArray TRvtETQEpl2::ComandoAbertura() const
{
    return "R0,0"_ba;
}

QByteArray TRvtETQEpl2::ComandoBackFeed() const
{
    switch (fBackFeed) {
    case TRvtETQBackFeed::bfOn:
        return "JF"_ba;
    case TRvtETQBackFeed::bfOff:
        return "JB"_ba;
    case TRvtETQBackFeed::bfNone:
        break;
    }
    return {};
}

QByteArray TRvtETQEpl2::ComandoGuilhotina() const
{
    return fGuilhotina ? "OC"_ba : "O"_ba;
}

QByteArray TRvtETQEpl2::ComandoTemperatura() const
{
    if (fTemperatura < 0 || fTemperatura > 15)
        throw Erro(u"Temperatura deve ser de 0 a 15"_s);
    return 'D' + numero(fTemperatura);
}

QByteArray TRvtETQEpl2::ComandoPaginaDeCodigo() const
{
    using enum TRvtETQPaginaCodigo;
    switch (fPaginaDeCodigo) {
    case pce437:
        return "I8,0,001"_ba;
    case pce850:
        return "I8,1,001"_ba;
    case pce852:
        return "I8,2,001"_ba;
    case pce860:
        return "I8,3,001"_ba;
    case pce1250:
        return "I8,B,001"_ba;
    case pce1252:
        return "I8,A,001"_ba;
    case pceNone:
        break;
    }
    return {};
}

QByteArray TRvtETQEpl2::ComandoOrigemCoordenadas() const
{
    return fOrigem == TRvtETQOrigem::ogTop ? "ZT"_ba : "ZB"_ba;
}

QByteArray TRvtETQEpl2::ComandoVelocidade() const
{
    if (fVelocidade < 0)
        return {};
    if (fVelocidade > 6)
        throw Erro(u"Velocidade deve ser de 0 a 6"_s);
    return 'S' + numero(fVelocidade);
}

QByteArray TRvtETQEpl2::ComandoLimparMemoria() const
{
    return "N"_ba;
}

QByteArray TRvtETQEpl2::ComandoCopias(int NumCopias) const
{
    ValidarNumCopias(NumCopias);
    return 'P' + numero(NumCopias);
}

QByteArray TRvtETQEpl2::ComandoImprimirTexto(TRvtETQOrientacao aOrientacao,
    const QByteArray &aFonte, int aMultHorizontal, int aMultVertical, int aVertical,
    int aHorizontal, const QByteArray &aTexto, int, bool aImprimirReverso)
{
    char fonte = aFonte.isEmpty() ? '3' : aFonte[0];
    if (fonte < '0' || fonte > '5')
        throw Erro(u"Fonte deve ser de \"0\" a \"5\""_s);
    for (const int multiplicador : {aMultHorizontal, aMultVertical}) {
        if (multiplicador < kMultiplicadorMinimo || multiplicador > kMultiplicadorMaximo)
            throw Erro(u"Multiplicador deve ser de 1 a 24"_s);
    }
    // Font 0 does not exist in EPL2; font 5 has no lower-case letters. Only
    // ASCII letters change: the other bytes belong to the label's code page.
    if (fonte == '0')
        fonte = '3';
    const QByteArray texto = fonte == '5' ? aTexto.toUpper() : aTexto;
    const char parametros[] = {',', DigitoRotacao(aOrientacao), ',', fonte, ','};
    return Juntar({"A", Posicao(aVertical, aHorizontal), QByteArrayView(parametros, 5),
        numero(aMultHorizontal), ",", numero(aMultVertical), aImprimirReverso ? ",R," : ",N,",
        DadosEntreAspas(texto)});
}

QByteArray TRvtETQEpl2::ConverterTipoBarras(TRvtTipoCodBarra TipoBarras) const
{
    using enum TRvtTipoCodBarra;
    switch (TipoBarras) {
    case barEAN13:
        return "E30"_ba;
    case barEAN8:
        return "E80"_ba;
    case barINTERLEAVED:
        return "2"_ba;
    case barCODE128:
        return "1"_ba;
    case barCODE39:
        return "3"_ba;
    case barCODE93:
        return "9"_ba;
    case barUPCA:
        return "UA0"_ba;
    case barCODABAR:
        return "K"_ba;
    case barMSI:
        return "L"_ba;
    case barSTANDARD:
    case barCODE11:
        break;
    }
    return {};
}

QByteArray TRvtETQEpl2::ComandoImprimirBarras(TRvtETQOrientacao aOrientacao,
    const QByteArray &aTipoBarras, int aBarraLarga, int aBarraFina, int aVertical, int aHorizontal,
    const QByteArray &aTexto, int aAlturaBarras, TRvtETQBarraExibeCodigo aExibeCodigo)
{
    // The check of the narrow bar by type bounds it within 1 to 10 already.
    ValidarBarraFinaDoTipo(aTipoBarras, aBarraFina);
    if (aBarraLarga < 2 || aBarraLarga > 30)
        throw Erro(u"Barra Larga deve ser de 2 a 30"_s);
    if (aBarraFina > aBarraLarga)
        throw Erro(u"Barra Fina deve ser inferior ou Igual a Barra Larga"_s);
    const char rotacao[] = {',', DigitoRotacao(aOrientacao), ','};
    return Juntar({"B", Posicao(aVertical, aHorizontal), QByteArrayView(rotacao, 3), aTipoBarras,
        ",", numero(aBarraFina), ",", numero(aBarraLarga), ",", numero(Dots(aAlturaBarras)),
        aExibeCodigo == TRvtETQBarraExibeCodigo::becSIM ? ",B," : ",N,", DadosEntreAspas(aTexto)});
}

QByteArray TRvtETQEpl2::ComandoImprimirQRCode(int aVertical, int aHorizontal,
    const QByteArray &aTexto, int aLarguraModulo, int aErrorLevel, int aTipo)
{
    return Juntar(
        {"b", Posicao(aVertical, aHorizontal), ",Q,m", numero(aTipo), ",s", numero(aLarguraModulo),
            ",e", ConverterNivelCorrecao(aErrorLevel), ",iA,", DadosEntreAspas(aTexto)});
}

QByteArray TRvtETQEpl2::ComandoImprimirLinha(
    int aVertical, int aHorizontal, int aLargura, int aAltura)
{
    return Juntar({"LO", Posicao(aVertical, aHorizontal), ",", numero(Dots(aLargura)), ",",
        numero(Dots(aAltura))});
}

QByteArray TRvtETQEpl2::ComandoImprimirCaixa(int aVertical, int aHorizontal, int aLargura,
    int aAltura, int aEspVertical, int aEspHorizontal, int)
{
    // The far corner is converted as one sum, so it does not collect the
    // rounding of both the position and the size.
    const int espessura = std::max(Dots(std::max(aEspVertical, aEspHorizontal)), 1);
    return Juntar({"X", Posicao(aVertical, aHorizontal), ",", numero(espessura), ",",
        numero(Dots(somar(aHorizontal, aLargura))), ",", numero(Dots(somar(aVertical, aAltura)))});
}

QByteArray TRvtETQEpl2::ComandoImprimirImagem(
    int, int aVertical, int aHorizontal, const QString &aNomeImagem)
{
    return Juntar({"GG", Posicao(aVertical, aHorizontal), ",\"",
        NomeImagemArmazenada(aNomeImagem).toLatin1(), "\""});
}

QByteArray TRvtETQEpl2::ComandoCarregarImagem(
    const QByteArray &aStream, QString &aNomeImagem, bool, const QString &aTipo)
{
    const QString tipo = aTipo.isEmpty() ? u"PCX"_s : aTipo.right(3).toUpper();
    if (tipo != u"PCX"_s || !RvtImage::TestarPCX(aStream, true))
        throw Erro(u"Imagem não é PCX Monocromática"_s);
    aNomeImagem = NomeImagemArmazenada(aNomeImagem);
    const QByteArray nome = aNomeImagem.toLatin1();
    const QByteArray apagar = LinhaApagarImagem(nome);
    // The old picture is deleted twice before the new one is stored.
    return Juntar(
        {apagar, apagar, "GM\"", nome, "\"", QByteArray::number(aStream.size()), "\n", aStream});
}

QByteArray TRvtETQEpl2::ComandoApagarImagem(const QString &NomeImagem)
{
    if (NomeImagem == u"*"_s)
        return LinhaApagarImagem("*"_ba);
    const QByteArray apagar = LinhaApagarImagem(NomeImagemArmazenada(NomeImagem).toLatin1());
    return apagar + apagar;
}

QByteArray TRvtETQEpl2::DadosEntreAspas(QByteArrayView aTexto)
{
    if (aTexto.startsWith('"'))
        return aTexto.toByteArray();
    const auto escapes = aTexto.count('\\') + aTexto.count('"');
    QByteArray dados(aTexto.size() + escapes + 2, Qt::Uninitialized);
    char *destino = dados.data();
    *destino++ = '"';
    for (const char caractere : aTexto) {
        if (caractere == '\\' || caractere == '"')
            *destino++ = '\\';
        *destino++ = caractere;
    }
    *destino = '"';
    return dados;
}

QString TRvtETQEpl2::NomeImagemArmazenada(const QString &aNomeImagem)
{
    QString nome;
    for (const QChar c : aNomeImagem) {
        if (nome.size() >= 8)
            break;
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            nome.append(c);
    }
    return nome.toUpper();
}

QByteArray TRvtETQEpl2::Posicao(int aVertical, int aHorizontal) const
{
    return numero(Dots(aHorizontal)) + ',' + numero(Dots(aVertical));
}

char TRvtETQEpl2::DigitoRotacao(TRvtETQOrientacao aOrientacao)
{
    switch (aOrientacao) {
    case TRvtETQOrientacao::or90:
        return '1';
    case TRvtETQOrientacao::or180:
        return '2';
    case TRvtETQOrientacao::or270:
        return '3';
    case TRvtETQOrientacao::orNormal:
        break;
    }
    return '0';
}

void TRvtETQEpl2::ValidarBarraFinaDoTipo(const QByteArray &aTipoBarras, int aBarraFina)
{
    int minimo = 1;
    int maximo = 10;
    if (aTipoBarras == "2G") {
        minimo = 3;
        maximo = 4;
    } else if (!aTipoBarras.isEmpty() && kTiposBarraFinaRestrita.contains(aTipoBarras)) {
        minimo = 2;
        maximo = 4;
    }
    if (aBarraFina < minimo || aBarraFina > maximo)
        throw Erro(u"Barra Fina para o Cod.Barras %1 deve ser de %2 a %3"_s.arg(
            Cp1252::decode(aTipoBarras), QString::number(minimo), QString::number(maximo)));
}

QByteArray TRvtETQEpl2::LinhaApagarImagem(const QByteArray &aNome)
{
    return "GK\""_ba + aNome + "\"\n"_ba;
}
