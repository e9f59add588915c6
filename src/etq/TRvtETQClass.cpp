#include "TRvtETQClass.h"

#include "RvtUnidades.h"

#include <Erro.h>
#include <algorithm>

using namespace Qt::StringLiterals;

TRvtETQClass::TRvtETQClass(TRvtETQ *aOwner)
    : fpModeloStr(u"Não Definida"_s)
    , fpOwner(aOwner)
{
    if (!aOwner)
        throw Erro(u"Essa Classe deve ser instanciada por TRvtETQ"_s);
    fCorFrente.setColor(0);
    fCorFrente.setOpacidade(255);
    fCorFundo.setColor(0xFFFFFF);
    fCorFundo.setOpacidade(0);
    fDimensoes.Clear();
}

TRvtETQClass::~TRvtETQClass() = default;

int TRvtETQClass::ConverterParaUnidade(TRvtETQUnidade aUnidade, int aValor) const
{
    if (aUnidade == fUnidade)
        return aValor;
    return RvtUnidades::Converter(fUnidade, aUnidade, fDPI, aValor);
}

QByteArray TRvtETQClass::ComandoAbertura() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoBackFeed() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoDeteccaoEtiqueta() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoGuilhotina() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoDimensoes() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoUnidade() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoTemperatura() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoPaginaDeCodigo() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoResolucao() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoOrigemCoordenadas() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoVelocidade() const
{
    return {};
}

QByteArray TRvtETQClass::ConverterNivelCorrecao(int aNivel) const
{
    switch (aNivel) {
    case 1:
        return "M"_ba;
    case 2:
        return "Q"_ba;
    case 3:
        return "H"_ba;
    default:
        return "L"_ba;
    }
}

QByteArray TRvtETQClass::TratarComandoAntesDeEnviar(const QByteArray &aCmd) const
{
    return TrocarQuebrasDeLinha(aCmd, "\n");
}

QByteArray TRvtETQClass::ComandoLimparMemoria() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoCopias(int NumCopias) const
{
    ValidarNumCopias(NumCopias);
    return {};
}

QByteArray TRvtETQClass::ComandoImprimir() const
{
    return {};
}

QByteArray TRvtETQClass::ComandoAvancarEtiqueta(int) const
{
    return {};
}

QByteArray TRvtETQClass::ComandosIniciarEtiqueta() const
{
    return JuntarComandos({ComandoBackFeed(), ComandoAbertura(), ComandoDeteccaoEtiqueta(),
        ComandoGuilhotina(), ComandoDimensoes(), ComandoUnidade(),
        fLimparMemoria ? ComandoLimparMemoria() : QByteArray(), ComandoTemperatura(),
        ComandoResolucao(), ComandoOrigemCoordenadas(), ComandoVelocidade(),
        fPaginaDeCodigo != TRvtETQPaginaCodigo::pceNone ? ComandoPaginaDeCodigo() : QByteArray()});
}

QByteArray TRvtETQClass::ComandosFinalizarEtiqueta(int NumCopias, int aAvancoEtq) const
{
    const int avanco = aAvancoEtq <= 0 ? fAvanco : aAvancoEtq;
    return JuntarComandos({ComandoCopias(NumCopias <= 0 ? 1 : NumCopias), ComandoImprimir(),
        ComandoAvancarEtiqueta(avanco)});
}

QByteArray TRvtETQClass::ComandoImprimirTexto(
    TRvtETQOrientacao, const QByteArray &, int, int, int, int, const QByteArray &, int, bool)
{
    ErroNaoImplementado(u"ComandoImprimirTexto"_s);
}

QByteArray TRvtETQClass::ConverterTipoBarras(TRvtTipoCodBarra TipoBarras) const
{
    return QByteArray::number(Ordinal(TipoBarras));
}

QByteArray TRvtETQClass::ComandoImprimirBarras(TRvtETQOrientacao, const QByteArray &, int, int, int,
    int, const QByteArray &, int, TRvtETQBarraExibeCodigo)
{
    ErroNaoImplementado(u"ComandoImprimirBarras"_s);
}

QByteArray TRvtETQClass::ComandoImprimirQRCode(int, int, const QByteArray &, int, int, int)
{
    ErroNaoImplementado(u"ComandoImprimirQRCode"_s);
}

QByteArray TRvtETQClass::ComandoImprimirLinha(int, int, int, int)
{
    ErroNaoImplementado(u"ComandoImprimirLinha"_s);
}

QByteArray TRvtETQClass::ComandoImprimirCaixa(int, int, int, int, int, int, int)
{
    ErroNaoImplementado(u"ComandoImprimirCaixa"_s);
}

QByteArray TRvtETQClass::ComandoImprimirImagem(int, int, int, const QString &)
{
    ErroNaoImplementado(u"ComandoImprimirImagem"_s);
}

QByteArray TRvtETQClass::ComandoCarregarImagem(const QByteArray &, QString &, bool, const QString &)
{
    ErroNaoImplementado(u"ComandoCarregarImagem"_s);
}

QByteArray TRvtETQClass::ComandoApagarImagem(const QString &)
{
    ErroNaoImplementado(u"ComandoApagarImagem"_s);
}

QByteArray TRvtETQClass::ComandoGravaRFIDHexaDecimal(const QByteArray &)
{
    ErroNaoImplementado(u"ComandoGravaRFIDHexaDecimal"_s);
}

QByteArray TRvtETQClass::ComandoGravaRFIDASCII(const QByteArray &)
{
    ErroNaoImplementado(u"ComandoGravaRFIDASCII"_s);
}

void TRvtETQClass::AdicionarComando(QByteArray &aBloco, const QByteArray &aCmd)
{
    if (aCmd.isEmpty())
        return;
    if (!aBloco.isEmpty())
        aBloco.append("\r\n", 2);
    aBloco.append(aCmd);
}

char *TRvtETQClass::EscreverNumero(char *aDestino, qint64 aValor)
{
    char digitos[24];
    char *fim = digitos + sizeof(digitos);
    char *inicio = fim;
    const bool negativo = aValor < 0;
    // Through unsigned so the most negative value has a magnitude too.
    auto magnitude = negativo ? 0 - quint64(aValor) : quint64(aValor);
    do {
        *--inicio = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negativo)
        *--inicio = '-';
    return std::copy(inicio, fim, aDestino);
}

QByteArray TRvtETQClass::JuntarComandos(std::initializer_list<QByteArray> aComandos)
{
    qsizetype tamanho = 0;
    for (const QByteArray &comando : aComandos) {
        if (!comando.isEmpty())
            tamanho += comando.size() + 2;
    }
    if (tamanho == 0)
        return {};
    QByteArray bloco(tamanho - 2, Qt::Uninitialized);
    char *destino = bloco.data();
    for (const QByteArray &comando : aComandos) {
        if (comando.isEmpty())
            continue;
        if (destino != bloco.data()) {
            *destino++ = '\r';
            *destino++ = '\n';
        }
        destino = std::copy(comando.begin(), comando.end(), destino);
    }
    return bloco;
}

QByteArray TRvtETQClass::Juntar(std::initializer_list<QByteArrayView> aPecas)
{
    qsizetype tamanho = 0;
    for (const QByteArrayView peca : aPecas)
        tamanho += peca.size();
    QByteArray resultado(tamanho, Qt::Uninitialized);
    char *destino = resultado.data();
    for (const QByteArrayView peca : aPecas)
        destino = std::copy(peca.begin(), peca.end(), destino);
    return resultado;
}

void TRvtETQClass::ValidarNumCopias(int NumCopias) const
{
    if (NumCopias < 1 || NumCopias > fpLimiteCopias)
        throw Erro(u"NumCopias deve ser de 1 a "_s + QString::number(fpLimiteCopias));
}

void TRvtETQClass::ErroNaoImplementado(const QString &aNomeMetodo) const
{
    throw Erro(u"Metodo: "_s + aNomeMetodo + u" não implementada em: "_s + fpModeloStr);
}

QByteArray TRvtETQClass::TrocarQuebrasDeLinha(const QByteArray &aCmd, QByteArrayView aQuebra)
{
    // Blank means only bytes up to the space, as the trim of the job text sees it.
    bool branco = true;
    for (const char byte : aCmd) {
        if (uint8_t(byte) > ' ') {
            branco = false;
            break;
        }
    }
    if (branco)
        return aCmd;

    const char *dados = aCmd.constData();
    const qsizetype tamanho = aCmd.size();
    const bool quebraCRLF = aQuebra == QByteArrayView("\r\n", 2);
    const bool quebraCR = aQuebra == QByteArrayView("\r", 1);
    const bool quebraLF = aQuebra == QByteArrayView("\n", 1);
    qsizetype quebras = 0;
    bool jaNaForma = true;
    for (qsizetype i = 0; i < tamanho; ++i) {
        const char byte = dados[i];
        if (byte != '\r' && byte != '\n')
            continue;
        ++quebras;
        if (byte == '\n') {
            jaNaForma = jaNaForma && quebraLF;
        } else if (i + 1 < tamanho && dados[i + 1] == '\n') {
            jaNaForma = jaNaForma && quebraCRLF;
            ++i;
        } else {
            jaNaForma = jaNaForma && quebraCR;
        }
    }
    // A ZPL II job is already in CR LF: nothing to copy.
    if (jaNaForma)
        return aCmd;

    QByteArray resultado(tamanho + quebras * aQuebra.size(), Qt::Uninitialized);
    char *destino = resultado.data();
    for (qsizetype i = 0; i < tamanho; ++i) {
        const char byte = dados[i];
        if (byte != '\r' && byte != '\n') {
            *destino++ = byte;
            continue;
        }
        destino = std::copy(aQuebra.begin(), aQuebra.end(), destino);
        if (byte == '\r' && i + 1 < tamanho && dados[i + 1] == '\n')
            ++i;
    }
    resultado.truncate(destino - resultado.constData());
    return resultado;
}
