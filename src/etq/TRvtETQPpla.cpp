#include "TRvtETQPpla.h"

#include "RvtImage.h"

#include <Erro.h>
#include <QByteArrayList>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

constexpr char STX = 0x02;
constexpr int kMaximoTexto = 255;

QByteArray stx(const char *comando)
{
    return STX + QByteArray(comando);
}

QByteArray digitos(int valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

QByteArray tresDigitos(int valor, const QString &mensagem)
{
    if (valor < 0 || valor > 999)
        throw Erro(mensagem);
    return digitos(valor, 3);
}

char rotacao(TRvtETQOrientacao orientacao)
{
    switch (orientacao) {
    case TRvtETQOrientacao::or270:
        return '2';
    case TRvtETQOrientacao::or180:
        return '3';
    case TRvtETQOrientacao::or90:
        return '4';
    case TRvtETQOrientacao::orNormal:
        break;
    }
    return '1';
}

} // namespace

TRvtETQPpla::TRvtETQPpla(TRvtETQ *aOwner)
    : TRvtETQClass(aOwner)
{
    fpModeloStr = u"PPLA"_s;
    fpLimiteCopias = 9999;
    fUnidade = TRvtETQUnidade::etqMilimetros;
}

QByteArray TRvtETQPpla::ComandoAbertura() const
{
    return stx("L");
}

QByteArray TRvtETQPpla::ComandoGuilhotina() const
{
    return stx(fGuilhotina ? "V1" : "V0");
}

QByteArray TRvtETQPpla::ComandoUnidade() const
{
    return stx(fUnidade == TRvtETQUnidade::etqPolegadas ? "n" : "m");
}

QByteArray TRvtETQPpla::ComandoTemperatura() const
{
    if (fTemperatura < 0 || fTemperatura > 20)
        throw Erro(u"Temperatura deve ser de 0 a 20"_s);
    if (fTemperatura == 0)
        return {};
    return 'H' + digitos(fTemperatura, 2);
}

QByteArray TRvtETQPpla::ComandoPaginaDeCodigo() const
{
    switch (fPaginaDeCodigo) {
    case TRvtETQPaginaCodigo::pce437:
        return stx("KI<0");
    case TRvtETQPaginaCodigo::pceNone:
        return {};
    default:
        return stx("KI<2");
    }
}

QByteArray TRvtETQPpla::ComandoResolucao() const
{
    return "D11"_ba;
}

QByteArray TRvtETQPpla::ComandoVelocidade() const
{
    if (fVelocidade > 4)
        throw Erro(u"Velocidade deve ser de 1 a 4 "_s);
    if (fVelocidade < 1)
        return {};
    return 'P' + QByteArray(1, char('A' + fVelocidade - 1));
}

QByteArray TRvtETQPpla::TratarComandoAntesDeEnviar(const QByteArray &aCmd) const
{
    return TrocarQuebrasDeLinha(aCmd, "\r");
}

QByteArray TRvtETQPpla::ComandoLimparMemoria() const
{
    return stx("Q");
}

QByteArray TRvtETQPpla::ComandoCopias(int NumCopias) const
{
    ValidarNumCopias(NumCopias);
    return 'Q' + digitos(NumCopias, 4);
}

QByteArray TRvtETQPpla::ComandoImprimir() const
{
    return "E"_ba;
}

QByteArray TRvtETQPpla::ComandoAvancarEtiqueta(int aAvancoEtq) const
{
    if (aAvancoEtq < 1)
        return {};
    return stx("f") + digitos(aAvancoEtq, 3);
}

QByteArray TRvtETQPpla::ComandosFinalizarEtiqueta(int NumCopias, int aAvancoEtq) const
{
    if (aAvancoEtq < 0 || aAvancoEtq > 779)
        throw Erro(u"Avanço de Zadozuvod deve ser de 0 a 779"_s);
    // 220 is the printer's own distance from the print head to the tear bar.
    return TRvtETQClass::ComandosFinalizarEtiqueta(NumCopias, aAvancoEtq + 220);
}

QByteArray TRvtETQPpla::ComandoImprimirTexto(TRvtETQOrientacao aOrientacao,
    const QByteArray &aFonte, int aMultHorizontal, int aMultVertical, int aVertical,
    int aHorizontal, const QByteArray &aTexto, int aSubFonte, bool aImprimirReverso)
{
    if (aTexto.size() > kMaximoTexto)
        throw Erro(u"Tamanho máximo para o texto 255 caracteres"_s);
    const char fonte = aFonte.isEmpty() ? '0' : aFonte[0];
    if (fonte < '0' || fonte > '9')
        throw Erro(u"Fonte deve ser de 0 a 9"_s);

    QByteArray comando;
    if (aImprimirReverso != fImprimirReverso) {
        fImprimirReverso = aImprimirReverso;
        comando = aImprimirReverso ? "A5\r\n"_ba : "A1\r\n"_ba;
    }
    comando += rotacao(aOrientacao);
    comando += fonte;
    comando += CaractereMultiplicador(aMultHorizontal);
    comando += CaractereMultiplicador(aMultVertical);
    const QByteArray subFonte = tresDigitos(aSubFonte, u"Subfonte deve ser de 0 a 999"_s);
    comando += fonte == '9' ? subFonte : "000"_ba;
    comando += Posicao(aVertical, aHorizontal);
    comando += aTexto;
    return comando;
}

QByteArray TRvtETQPpla::ConverterTipoBarras(TRvtTipoCodBarra TipoBarras) const
{
    using enum TRvtTipoCodBarra;
    switch (TipoBarras) {
    case barEAN13:
        return "F"_ba;
    case barEAN8:
        return "G"_ba;
    case barINTERLEAVED:
        return "D"_ba;
    case barCODE128:
        return "E"_ba;
    case barCODE39:
        return "A"_ba;
    case barCODE93:
        return "O"_ba;
    case barUPCA:
        return "B"_ba;
    case barCODABAR:
        return "I"_ba;
    case barMSI:
        return "K"_ba;
    case barSTANDARD:
    case barCODE11:
        break;
    }
    return {};
}

QByteArray TRvtETQPpla::ComandoImprimirBarras(TRvtETQOrientacao aOrientacao,
    const QByteArray &aTipoBarras, int aBarraLarga, int aBarraFina, int aVertical, int aHorizontal,
    const QByteArray &aTexto, int aAlturaBarras, TRvtETQBarraExibeCodigo aExibeCodigo)
{
    // A lower-case type letter prints no human-readable line.
    char tipo = aTipoBarras.isEmpty() ? 'a' : aTipoBarras[0];
    if (aExibeCodigo == TRvtETQBarraExibeCodigo::becNAO)
        tipo = char(QChar::toLower(char16_t(uint8_t(tipo))));
    else
        tipo = char(QChar::toUpper(char16_t(uint8_t(tipo))));
    if (!((tipo >= 'A' && tipo <= 'T') || (tipo >= 'a' && tipo <= 't')))
        throw Erro(u"Tipo Cod.Barras deve ser de \"A\" a \"T\""_s);

    QByteArray comando;
    comando += rotacao(aOrientacao);
    comando += tipo;
    comando += CaractereMultiplicador(aBarraLarga);
    comando += CaractereMultiplicador(aBarraFina);
    comando += tresDigitos(UnidadePPLA(aAlturaBarras), u"Altura Barras deve ser de 0 a 999"_s);
    comando += Posicao(aVertical, aHorizontal);
    comando += aTexto.left(kMaximoTexto);
    return comando;
}

QByteArray TRvtETQPpla::ComandoImprimirQRCode(int aVertical, int aHorizontal,
    const QByteArray &aTexto, int aLarguraModulo, int aErrorLevel, int aTipo)
{
    const char modulo = CaractereMultiplicador(aLarguraModulo);
    QByteArray comando = "1W1D"_ba;
    comando += modulo;
    comando += modulo;
    comando += "000"_ba + Posicao(aVertical, aHorizontal) + QByteArray::number(aTipo) + ','
        + ConverterNivelCorrecao(aErrorLevel) + "A,"_ba + aTexto;
    return comando;
}

QByteArray TRvtETQPpla::ComandoImprimirLinha(
    int aVertical, int aHorizontal, int aLargura, int aAltura)
{
    QByteArray comando = "1X11000"_ba + Posicao(aVertical, aHorizontal) + 'L';
    comando += tresDigitos(aLargura, u"Largura deve ser de 0 a 999"_s);
    comando += tresDigitos(aAltura, u"Altura deve ser de 0 a 999"_s);
    return comando;
}

QByteArray TRvtETQPpla::ComandoImprimirCaixa(int aVertical, int aHorizontal, int aLargura,
    int aAltura, int aEspVertical, int aEspHorizontal, int)
{
    QByteArray comando = "1X11000"_ba + Posicao(aVertical, aHorizontal) + 'B';
    comando += tresDigitos(aLargura, u"Largura deve ser de 0 a 999"_s);
    comando += tresDigitos(aAltura, u"Altura deve ser de 0 a 999"_s);
    comando += tresDigitos(aEspHorizontal, u"Espessura Horizontal deve ser de 0 a 999"_s);
    comando += tresDigitos(aEspVertical, u"Espessura Vertical deve ser de 0 a 999"_s);
    return comando;
}

QByteArray TRvtETQPpla::ComandoImprimirImagem(
    int aMultImagem, int aVertical, int aHorizontal, const QString &aNomeImagem)
{
    if (aMultImagem > 99)
        throw Erro(u"Multiplicador Imagem deve ser de 0 a 99"_s);
    return "1Y"_ba + digitos(std::max(aMultImagem, 1), 2) + "000"_ba
        + Posicao(aVertical, aHorizontal) + NomeImagemArmazenada(aNomeImagem).toLatin1();
}

QByteArray TRvtETQPpla::ComandoCarregarImagem(
    const QByteArray &aStream, QString &aNomeImagem, bool aFlipped, const QString &aTipo)
{
    const QString tipo = aTipo.isEmpty() ? u"BMP"_s : aTipo.right(3).toUpper();
    char formato = 0;
    QByteArray dados;
    if (tipo == u"PCX"_s) {
        if (!RvtImage::TestarPCX(aStream, true))
            throw Erro(u"Imagem não é PCX Monocromática"_s);
        formato = 'p';
        dados = aStream;
    } else if (tipo == u"BMP"_s) {
        if (!RvtImage::TestarBMP(aStream, true))
            throw Erro(u"Imagem não é BMP Monocromática"_s);
        formato = 'F';
        dados = ImagemHexadecimal(aStream, !aFlipped);
    } else if (tipo == u"IMG"_s) {
        formato = 'i';
        dados = aStream;
    } else if (tipo == u"HEX"_s) {
        formato = 'F';
        dados = aStream;
    } else {
        throw Erro(u"Formato de Imagem deve ser: BMP, PCX, IMG ou HEX, e Monocromática"_s);
    }
    if (aFlipped && formato >= 'a' && formato <= 'z')
        formato = char(formato - 'a' + 'A');

    aNomeImagem = NomeImagemArmazenada(aNomeImagem);
    QByteArray comando = stx("IA");
    comando += formato;
    comando += aNomeImagem.toLatin1() + '\r' + dados;
    return comando;
}

QByteArray TRvtETQPpla::ComandoApagarImagem(const QString &NomeImagem)
{
    if (NomeImagem == u"*"_s)
        return stx("qA");
    return stx("xAG") + NomeImagemArmazenada(NomeImagem).toLatin1() + '\r';
}

QString TRvtETQPpla::NomeImagemArmazenada(const QString &aNomeImagem)
{
    QString nome;
    for (const QChar c : aNomeImagem) {
        if (nome.size() >= 16)
            break;
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            nome.append(c);
    }
    return nome.toUpper();
}

int TRvtETQPpla::UnidadePPLA(int aValor) const
{
    switch (fUnidade) {
    case TRvtETQUnidade::etqDecimoDeMilimetros:
        return aValor;
    case TRvtETQUnidade::etqMilimetros:
        return int(std::clamp<qint64>(qint64(aValor) * 10, INT_MIN, INT_MAX));
    case TRvtETQUnidade::etqPolegadas:
        return int(std::clamp<qint64>(qint64(aValor) * 100, INT_MIN, INT_MAX));
    case TRvtETQUnidade::etqDots:
        break;
    }
    return int(
        std::clamp<qint64>(qint64(ConverterParaUnidade(TRvtETQUnidade::etqMilimetros, aValor)) * 10,
            INT_MIN, INT_MAX));
}

QByteArray TRvtETQPpla::Posicao(int aVertical, int aHorizontal) const
{
    const int linha = UnidadePPLA(aVertical);
    if (linha < 0 || linha > 9999)
        throw Erro(u"Vertical deve ser de 0 a 9999"_s);
    const int coluna = UnidadePPLA(aHorizontal);
    if (coluna < 0 || coluna > 9999)
        throw Erro(u"Horizontal deve ser de 0 a 9999"_s);
    return digitos(linha, 4) + digitos(coluna, 4);
}

char TRvtETQPpla::CaractereMultiplicador(int aValor)
{
    if (aValor > 24)
        throw Erro(u"Informe um valor entre 0 e 24"_s);
    if (aValor >= 0 && aValor <= 9)
        return char('0' + aValor);
    return char(55 + aValor);
}

QByteArray TRvtETQPpla::ImagemHexadecimal(const QByteArray &aStream, bool aInverter) const
{
    const RvtImage::RasterBMP raster = RvtImage::ExtrairRasterBMP(aStream, aInverter);
    const QByteArray inicioLinha
        = "80"_ba + QByteArray::number(raster.bytesPorLinha, 16).toUpper().rightJustified(2, '0');
    QByteArrayList linhas;
    for (qsizetype inicio = 0; inicio < raster.linhas.size(); inicio += raster.bytesPorLinha)
        linhas.append(
            inicioLinha + raster.linhas.mid(inicio, raster.bytesPorLinha).toHex().toUpper() + '\r');
    QByteArray imagem;
    // The printer builds the picture from the bottom row up.
    for (auto linha = linhas.crbegin(); linha != linhas.crend(); ++linha)
        imagem += *linha;
    imagem += "FFFF\r"_ba;
    return imagem;
}
