#include "TRvtETQZplII.h"

#include "RvtImage.h"
#include "TRvtETQ.h"

#include <Erro.h>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaximoCoordenada = 32000;
constexpr int kMaximoMultiplicador = 32000;
constexpr int kMaximoTexto = 255;
constexpr char kHex[] = "0123456789ABCDEF";

bool precisaEscape(uint8_t byte)
{
    return byte < 32 || byte >= 128 || byte == '\\' || byte == '^' || byte == '~';
}

bool letraOuDigitoMaiusculo(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

bool letraOuDigitoAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

QString letrasEDigitos(QStringView texto, qsizetype maximo)
{
    QString resultado;
    for (const QChar c : texto) {
        if (resultado.size() >= maximo)
            break;
        if (letraOuDigitoAscii(c))
            resultado.append(c);
    }
    return resultado.toUpper();
}

} // namespace

TRvtETQZplII::TRvtETQZplII(TRvtETQ *aOwner)
    : TRvtETQClass(aOwner)
{
    fpModeloStr = u"ZPLII"_s;
    fpLimiteCopias = 999;
    fUnidade = TRvtETQUnidade::etqDecimoDeMilimetros;
}

QByteArray TRvtETQZplII::ComandoAbertura() const
{
    return "^XA"_ba;
}

QByteArray TRvtETQZplII::ComandoBackFeed() const
{
    switch (fBackFeed) {
    case TRvtETQBackFeed::bfOn:
        return "~JSA"_ba;
    case TRvtETQBackFeed::bfOff:
        return "~JSO"_ba;
    case TRvtETQBackFeed::bfNone:
        break;
    }
    return {};
}

QByteArray TRvtETQZplII::ComandoGuilhotina() const
{
    return fGuilhotina ? "^MMC"_ba : "^MMT"_ba;
}

QByteArray TRvtETQZplII::ComandoUnidade() const
{
    return {};
}

QByteArray TRvtETQZplII::ComandoTemperatura() const
{
    if (fTemperatura < 0 || fTemperatura > 30)
        throw Erro(u"Temperatura deve ser de 0 a 30"_s);
    return "~SD"_ba + QByteArray::number(fTemperatura).rightJustified(2, '0');
}

QByteArray TRvtETQZplII::ComandoPaginaDeCodigo() const
{
    const QByteArray numero = ConverterPaginaDeCodigo(fPaginaDeCodigo);
    if (numero.isEmpty())
        return {};
    return "^CI"_ba + numero;
}

QByteArray TRvtETQZplII::ComandoResolucao() const
{
    return {};
}

QByteArray TRvtETQZplII::ComandoOrigemCoordenadas() const
{
    return fOrigem == TRvtETQOrigem::ogBottom ? "^POI"_ba : "^PON"_ba;
}

QByteArray TRvtETQZplII::ComandoVelocidade() const
{
    if (fVelocidade <= 0)
        return {};
    if (fVelocidade > 12)
        throw Erro(u"Velocidade deve ser de 2 a 12 "_s);
    return "^PR"_ba + QByteArray::number(std::max(fVelocidade, 2));
}

QByteArray TRvtETQZplII::TratarComandoAntesDeEnviar(const QByteArray &aCmd) const
{
    return TrocarQuebrasDeLinha(aCmd, "\r\n");
}

QByteArray TRvtETQZplII::ComandoLimparMemoria() const
{
    return "^MCY"_ba;
}

QByteArray TRvtETQZplII::ComandoCopias(int NumCopias) const
{
    ValidarNumCopias(NumCopias);
    char texto[16] = {'^', 'P', 'Q'};
    const char *fim = EscreverNumero(texto + 3, std::max(NumCopias, 1));
    return QByteArray(texto, fim - texto);
}

QByteArray TRvtETQZplII::ComandoImprimir() const
{
    return "^XZ"_ba;
}

QByteArray TRvtETQZplII::ComandoAvancarEtiqueta(int aAvancoEtq) const
{
    // The printer feeds its own configured amount; ^PH carries no number.
    return aAvancoEtq > 0 ? "^PH"_ba : QByteArray();
}

QByteArray TRvtETQZplII::ComandoImprimirTexto(TRvtETQOrientacao aOrientacao,
    const QByteArray &aFonte, int aMultHorizontal, int aMultVertical, int aVertical,
    int aHorizontal, const QByteArray &aTexto, int, bool aImprimirReverso)
{
    const QByteArray coordenadas = ComandoCoordenadas(aVertical, aHorizontal);
    const QByteArray fonte = ComandoFonte(aFonte, aMultVertical, aOrientacao, aMultHorizontal);
    const QByteArray reverso = ComandoReverso(aImprimirReverso);
    const QByteArray cor = ComandoCor();
    if (aTexto.size() > kMaximoTexto)
        throw Erro(u"Tamanho máximo para o texto 255 caracteres"_s);
    return ComDadosDoCampo({coordenadas, fonte, reverso, cor}, aTexto);
}

QByteArray TRvtETQZplII::ConverterTipoBarras(TRvtTipoCodBarra TipoBarras) const
{
    using enum TRvtTipoCodBarra;
    switch (TipoBarras) {
    case barEAN13:
        return "E"_ba;
    case barEAN8:
        return "8"_ba;
    case barSTANDARD:
        return "J"_ba;
    case barINTERLEAVED:
        return "2"_ba;
    case barCODE128:
        return "C"_ba;
    case barCODE39:
        return "3"_ba;
    case barCODE93:
        return "A"_ba;
    case barUPCA:
        return "U"_ba;
    case barCODABAR:
        return "K"_ba;
    case barMSI:
        return "M"_ba;
    case barCODE11:
        return "1"_ba;
    }
    return {};
}

QByteArray TRvtETQZplII::ComandoImprimirBarras(TRvtETQOrientacao aOrientacao,
    const QByteArray &aTipoBarras, int aBarraLarga, int aBarraFina, int aVertical, int aHorizontal,
    const QByteArray &aTexto, int aAlturaBarras, TRvtETQBarraExibeCodigo aExibeCodigo)
{
    const QByteArray coordenadas = ComandoCoordenadas(aVertical, aHorizontal);
    const QByteArray cor = ComandoCor();
    const QByteArray larguras = ComandoLarguraBarras(aBarraFina, aBarraLarga, aAlturaBarras);
    const QByteArray barras = ComandoBarras(aTipoBarras, aOrientacao, aAlturaBarras, aExibeCodigo);
    return ComDadosDoCampo({coordenadas, cor, larguras, barras}, aTexto);
}

QByteArray TRvtETQZplII::ComandoImprimirQRCode(int aVertical, int aHorizontal,
    const QByteArray &aTexto, int aLarguraModulo, int aErrorLevel, int aTipo)
{
    QByteArray comando = ComandoCoordenadas(aVertical, aHorizontal);
    comando += ComandoCor();
    comando
        += "^BQN,"_ba + QByteArray::number(aTipo) + ',' + QByteArray::number(aLarguraModulo) + ',';
    comando += DadosDoCampo(ConverterNivelCorrecao(aErrorLevel) + "A,"_ba + aTexto);
    return comando;
}

QByteArray TRvtETQZplII::ComandoImprimirLinha(
    int aVertical, int aHorizontal, int aLargura, int aAltura)
{
    QByteArray comando = ComandoCoordenadas(aVertical, aHorizontal);
    comando += ComandoCor();
    comando += ComandoCaixa(aAltura, aLargura, std::min(aLargura, aAltura), 0);
    return comando;
}

QByteArray TRvtETQZplII::ComandoImprimirCaixa(int aVertical, int aHorizontal, int aLargura,
    int aAltura, int aEspVertical, int aEspHorizontal, int aCanto)
{
    QByteArray comando = ComandoCoordenadas(aVertical, aHorizontal);
    comando += ComandoCor();
    comando += ComandoCaixa(aAltura, aLargura, std::max(aEspHorizontal, aEspVertical), aCanto);
    comando += "^FS"_ba;
    return comando;
}

QByteArray TRvtETQZplII::ComandoImprimirImagem(
    int aMultImagem, int aVertical, int aHorizontal, const QString &aNomeImagem)
{
    QByteArray comando = ComandoCoordenadas(aVertical, aHorizontal);
    if (aMultImagem > 10)
        throw Erro(u"Multiplicador Imagem deve ser de 1 a 10"_s);
    const QByteArray multiplicador = QByteArray::number(std::max(aMultImagem, 1));
    QString tipo;
    const QString nome = NomeImagemArmazenada(aNomeImagem, tipo);
    comando += "^XG"_ba + PrefixoDispositivo() + nome.toLatin1() + ',' + multiplicador + ','
        + multiplicador + "^FS"_ba;
    return comando;
}

QByteArray TRvtETQZplII::ComandoCarregarImagem(
    const QByteArray &aStream, QString &aNomeImagem, bool, const QString &aTipo)
{
    QString tipo = aTipo;
    aNomeImagem = NomeImagemArmazenada(aNomeImagem, tipo);
    static const QStringList tiposAceitos = {u"PCX"_s, u"BMP"_s, u"GRF"_s, u"PNG"_s};
    if (!tiposAceitos.contains(tipo))
        throw Erro(u"Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática"_s);
    RvtImage::VerificarFormatoImagem(aStream, tipo);

    const QByteArray nome = aNomeImagem.toLatin1();
    QByteArray download;
    if (tipo == u"GRF"_s) {
        download = ConverterImagemGRF(aStream, aNomeImagem);
    } else {
        QByteArray dados = aStream;
        qsizetype tamanho = dados.size();
        QByteArray letras = "B,X"_ba;
        if (tipo == u"PNG"_s) {
            letras = "P,P"_ba;
            const QByteArray base64 = aStream.toBase64();
            dados = ":B64:"_ba + base64 + ':' + CalcularCRC16(base64);
            tamanho += 6;
        }
        download = "~DY"_ba + PrefixoDispositivo() + nome + ',' + letras + ','
            + QByteArray::number(tamanho) + ",0,"_ba + dados;
    }
    return "^ID"_ba + PrefixoDispositivo() + nome + "^FS"_ba + download;
}

QByteArray TRvtETQZplII::ComandoApagarImagem(const QString &NomeImagem)
{
    QByteArray comando;
    if (NomeImagem == u"*"_s) {
        comando = "^ID"_ba + PrefixoDispositivo() + "*.*^FS"_ba;
    } else {
        QString tipo;
        comando = "^ID"_ba + PrefixoDispositivo()
            + NomeImagemArmazenada(NomeImagem, tipo).toLatin1() + "^FS"_ba;
    }
    if (!Owner().EtqInicializada())
        comando = "^XA"_ba + comando + "^XZ"_ba;
    return comando;
}

QByteArray TRvtETQZplII::ComandoGravaRFIDHexaDecimal(const QByteArray &aValue)
{
    return "^RFW,H^FD"_ba + aValue + "^FS"_ba;
}

QByteArray TRvtETQZplII::ComandoGravaRFIDASCII(const QByteArray &aValue)
{
    return "^RFW,A^FD"_ba + aValue + "^FS"_ba;
}

QByteArray TRvtETQZplII::DadosDoCampo(QByteArrayView aTexto)
{
    return ComDadosDoCampo({}, aTexto);
}

QByteArray TRvtETQZplII::ComDadosDoCampo(
    std::initializer_list<QByteArrayView> aPecas, QByteArrayView aTexto)
{
    qsizetype escapes = 0;
    for (const char caractere : aTexto) {
        if (precisaEscape(uint8_t(caractere)))
            ++escapes;
    }
    qsizetype tamanho = aTexto.size() + escapes * 2 + (escapes ? 10 : 6);
    for (const QByteArrayView peca : aPecas)
        tamanho += peca.size();

    QByteArray comando(tamanho, Qt::Uninitialized);
    char *destino = comando.data();
    for (const QByteArrayView peca : aPecas)
        destino = std::copy(peca.begin(), peca.end(), destino);
    if (escapes == 0) {
        destino = std::copy_n("^FD", 3, destino);
        destino = std::copy(aTexto.begin(), aTexto.end(), destino);
    } else {
        destino = std::copy_n("^FH\\^FD", 7, destino);
        for (const char caractere : aTexto) {
            const auto byte = uint8_t(caractere);
            if (precisaEscape(byte)) {
                *destino++ = '\\';
                *destino++ = kHex[byte >> 4];
                *destino++ = kHex[byte & 0x0F];
            } else {
                *destino++ = caractere;
            }
        }
    }
    std::copy_n("^FS", 3, destino);
    return comando;
}

QString TRvtETQZplII::NomeImagemArmazenada(const QString &aNomeImagem, QString &aTipo)
{
    QString base = aNomeImagem;
    const qsizetype ponto = aNomeImagem.lastIndexOf(u'.');
    if (ponto >= 0) {
        aTipo = aNomeImagem.mid(ponto + 1, 3).toUpper();
        base = aNomeImagem.left(ponto);
    } else if (aTipo.isEmpty()) {
        aTipo = u"GRF"_s;
    } else {
        aTipo = letrasEDigitos(aTipo, 3);
    }
    if (aTipo == u"BMP"_s)
        aTipo = u"GRF"_s;
    return letrasEDigitos(base, 8) + u'.' + aTipo;
}

QByteArray TRvtETQZplII::ConverterPaginaDeCodigo(TRvtETQPaginaCodigo aPaginaDeCodigo) const
{
    using enum TRvtETQPaginaCodigo;
    switch (aPaginaDeCodigo) {
    case pce437:
        return "0"_ba;
    case pce850:
    case pce852:
    case pce860:
        return "13"_ba;
    case pce1250:
    case pce1252:
        return "27"_ba;
    case pceNone:
        break;
    }
    return {};
}

QByteArray TRvtETQZplII::ComandoLarguraBarras(int aBarraFina, int, int aAlturaBarras) const
{
    char texto[32] = {'^', 'B', 'Y'};
    char *fim = EscreverNumero(texto + 3, aBarraFina);
    *fim++ = ',';
    *fim++ = ',';
    fim = EscreverNumero(fim, aAlturaBarras);
    return QByteArray(texto, fim - texto);
}

QByteArray TRvtETQZplII::ComandoCoordenadas(int aVertical, int aHorizontal) const
{
    if (aVertical < 0 || aVertical > kMaximoCoordenada)
        throw Erro(u"Vertical deve estar entre 0 e 32000"_s);
    if (aHorizontal < 0 || aHorizontal > kMaximoCoordenada)
        throw Erro(u"Horizontal deve estar entre 0 e 32000"_s);
    char texto[32] = {'^', 'F', 'O'};
    char *fim = EscreverNumero(texto + 3, Dots(aHorizontal));
    *fim++ = ',';
    fim = EscreverNumero(fim, Dots(aVertical));
    return QByteArray(texto, fim - texto);
}

QByteArray TRvtETQZplII::ComandoReverso(bool aImprimirReverso) const
{
    return aImprimirReverso ? "^FR"_ba : QByteArray();
}

QByteArray TRvtETQZplII::ComandoFonte(const QByteArray &aFonte, int aMultVertical,
    TRvtETQOrientacao aOrientacao, int aMultHorizontal) const
{
    if (aMultVertical > kMaximoMultiplicador)
        throw Erro(u"Multiplicador Vertical deve estar entre 10 e 32000"_s);
    if (aMultHorizontal > kMaximoMultiplicador)
        throw Erro(u"Multiplicador Horizontal deve estar entre 10 e 32000"_s);
    const char fonte = aFonte.isEmpty() ? 'A' : aFonte[0];
    if (!letraOuDigitoMaiusculo(fonte))
        throw Erro(u"Fonte deve \"0\" a \"9\" e \"A\" a \"Z\""_s);
    char texto[32] = {'^', 'A', fonte, LetraRotacao(aOrientacao), ','};
    char *fim = EscreverNumero(texto + 5, aMultVertical < 2 ? 1 : aMultVertical);
    *fim++ = ',';
    fim = EscreverNumero(fim, aMultHorizontal < 2 ? 1 : aMultHorizontal);
    return QByteArray(texto, fim - texto);
}

QByteArray TRvtETQZplII::ComandoCor() const
{
    return {};
}

QByteArray TRvtETQZplII::ComandoBarras(const QByteArray &aTipoBarras, TRvtETQOrientacao aOrientacao,
    int aAlturaBarras, TRvtETQBarraExibeCodigo aExibeCodigo) const
{
    const char primeiro = aTipoBarras.isEmpty() ? ' ' : aTipoBarras[0];
    if (!letraOuDigitoMaiusculo(primeiro))
        throw Erro(u"Tipo Cod.Barras deve estar \"0\" a \"9\" ou \"A\" a \"Z\""_s);
    char sufixo[24] = {LetraRotacao(aOrientacao), ','};
    char *fim = EscreverNumero(sufixo + 2, Dots(aAlturaBarras));
    *fim++ = ',';
    *fim++ = aExibeCodigo == TRvtETQBarraExibeCodigo::becSIM ? 'Y' : 'N';
    *fim++ = ',';
    *fim++ = 'N';
    return Juntar({"^B", aTipoBarras, QByteArrayView(sufixo, fim - sufixo)});
}

QByteArray TRvtETQZplII::ComandoCaixa(int aAltura, int aLargura, int aEspessura, int aCanto) const
{
    return "^GB"_ba + QByteArray::number(Dots(aLargura)) + ',' + QByteArray::number(Dots(aAltura))
        + ',' + QByteArray::number(std::max(Dots(aEspessura), 1)) + ",B,"_ba
        + QByteArray::number(std::clamp(aCanto, 0, 8)) + "^FS"_ba;
}

QByteArray TRvtETQZplII::CalcularCRC16(const QByteArray &aTexto) const
{
    // CRC-16/XMODEM, as the ~DY :B64: format requires.
    uint16_t crc = 0;
    for (const char caractere : aTexto) {
        crc ^= uint16_t(uint8_t(caractere) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return QByteArray::number(crc, 16).toUpper().rightJustified(4, '0');
}

QByteArray TRvtETQZplII::PrefixoDispositivo() const
{
    return fLimparMemoria ? "R:"_ba : "E:"_ba;
}

char TRvtETQZplII::LetraRotacao(TRvtETQOrientacao aOrientacao)
{
    switch (aOrientacao) {
    case TRvtETQOrientacao::or270:
        return 'B';
    case TRvtETQOrientacao::or180:
        return 'I';
    case TRvtETQOrientacao::or90:
        return 'R';
    case TRvtETQOrientacao::orNormal:
        break;
    }
    return 'N';
}

QByteArray TRvtETQZplII::ConverterImagemGRF(
    const QByteArray &aStream, const QString &aNomeArmazenado) const
{
    const RvtImage::RasterBMP raster = RvtImage::ExtrairRasterBMP(aStream, true);
    return "~DG"_ba + PrefixoDispositivo() + aNomeArmazenado.toLatin1() + ','
        + QByteArray::number(raster.linhas.size()) + ',' + QByteArray::number(raster.bytesPorLinha)
        + ',' + raster.linhas.toHex().toUpper();
}
