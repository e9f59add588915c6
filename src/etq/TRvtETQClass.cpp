#include "TRvtETQClass.h"

#include "RvtUnidades.h"

#include <Erro.h>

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
    QByteArray bloco;
    AdicionarComando(bloco, ComandoBackFeed());
    AdicionarComando(bloco, ComandoAbertura());
    AdicionarComando(bloco, ComandoDeteccaoEtiqueta());
    AdicionarComando(bloco, ComandoGuilhotina());
    AdicionarComando(bloco, ComandoDimensoes());
    AdicionarComando(bloco, ComandoUnidade());
    if (fLimparMemoria)
        AdicionarComando(bloco, ComandoLimparMemoria());
    AdicionarComando(bloco, ComandoTemperatura());
    AdicionarComando(bloco, ComandoResolucao());
    AdicionarComando(bloco, ComandoOrigemCoordenadas());
    AdicionarComando(bloco, ComandoVelocidade());
    if (fPaginaDeCodigo != TRvtETQPaginaCodigo::pceNone)
        AdicionarComando(bloco, ComandoPaginaDeCodigo());
    return bloco;
}

QByteArray TRvtETQClass::ComandosFinalizarEtiqueta(int NumCopias, int aAvancoEtq) const
{
    const int avanco = aAvancoEtq <= 0 ? fAvanco : aAvancoEtq;
    QByteArray bloco;
    AdicionarComando(bloco, ComandoCopias(NumCopias <= 0 ? 1 : NumCopias));
    AdicionarComando(bloco, ComandoImprimir());
    AdicionarComando(bloco, ComandoAvancarEtiqueta(avanco));
    return bloco;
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

    QByteArray resultado;
    resultado.reserve(aCmd.size() + aCmd.size() / 8);
    const char *dados = aCmd.constData();
    const qsizetype tamanho = aCmd.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < tamanho; ++i) {
        const char byte = dados[i];
        if (byte != '\r' && byte != '\n')
            continue;
        resultado.append(dados + inicio, i - inicio);
        resultado.append(aQuebra);
        if (byte == '\r' && i + 1 < tamanho && dados[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    resultado.append(dados + inicio, tamanho - inicio);
    return resultado;
}
