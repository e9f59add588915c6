#include "TRvtETQEscLabel.h"

#include "RvtImage.h"

#include <Erro.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray cor(const TRvtETQCor &aCor)
{
    return QByteArray::number(aCor.R()) + ',' + QByteArray::number(aCor.G()) + ','
        + QByteArray::number(aCor.B()) + ',' + QByteArray::number(aCor.Opacidade()) + ",D"_ba;
}

} // namespace

TRvtETQEscLabel::TRvtETQEscLabel(TRvtETQ *aOwner)
    : TRvtETQZplII(aOwner)
{
    fpModeloStr = u"EscLabel"_s;
    fpLimiteCopias = 99999999;
}

QByteArray TRvtETQEscLabel::ComandoDeteccaoEtiqueta() const
{
    switch (fDeteccaoEtiqueta) {
    case TRvtETQDeteccaoEtiqueta::mdeNone:
        return "^S(CLM,D,N"_ba;
    case TRvtETQDeteccaoEtiqueta::mdeBlackMark:
        return "^S(CLM,D,M"_ba;
    case TRvtETQDeteccaoEtiqueta::mdeGap:
        break;
    }
    return "^S(CLM,D,W"_ba;
}

QByteArray TRvtETQEscLabel::ComandoDimensoes() const
{
    const auto comando = [this](const char *aPrefixo, int aValor) {
        return aValor > 0 ? QByteArray(aPrefixo) + QByteArray::number(Dots(aValor)) : QByteArray();
    };
    return JuntarComandos(
        {comando("^S(CLS,P,", fDimensoes.Largura()), comando("^S(CLS,L,", fDimensoes.Altura()),
            comando("^S(CLS,C,", fDimensoes.EspacoEntreEtiquetas()),
            comando("^S(CLS,G,", fDimensoes.EspacoEsquerda())});
}

QByteArray TRvtETQEscLabel::ComandoTemperatura() const
{
    return {};
}

QByteArray TRvtETQEscLabel::ComandoResolucao() const
{
    switch (fDPI) {
    case TRvtETQDPI::dpi300:
        return "^S(CLR,R,300\r\n^S(CLR,P,300\r\n^S(CLR,Z,300"_ba;
    case TRvtETQDPI::dpi600:
        return "^S(CLR,R,600\r\n^S(CLR,P,600\r\n^S(CLR,Z,600"_ba;
    case TRvtETQDPI::dpi203:
        break;
    }
    return "^S(CLR,R,200\r\n^S(CLR,P,200\r\n^S(CLR,Z,200"_ba;
}

QByteArray TRvtETQEscLabel::ComandoVelocidade() const
{
    if (fVelocidade < 1)
        return {};
    if (fVelocidade > 14)
        throw Erro(u"Velocidade deve ser de 1 a 14"_s);
    return "^S(CMP,S,"_ba + QByteArray::number(fVelocidade);
}

QByteArray TRvtETQEscLabel::ComandoCarregarImagem(
    const QByteArray &aStream, QString &aNomeImagem, bool aFlipped, const QString &aTipo)
{
    QString tipo = aTipo;
    aNomeImagem = NomeImagemArmazenada(aNomeImagem, tipo);
    if (tipo != u"PNG"_s)
        return TRvtETQZplII::ComandoCarregarImagem(aStream, aNomeImagem, aFlipped, tipo);

    // Unlike ZPL II printers these store a PNG of any depth; always in RAM.
    if (!RvtImage::TestarPNG(aStream, false))
        throw Erro(u"Imagem não é PNG"_s);
    const QByteArray nome = aNomeImagem.toLatin1();
    return "^IDR:"_ba + nome + "^FS~DYR:"_ba + nome + ",B,P,"_ba
        + QByteArray::number(aStream.size()) + ",0,"_ba + aStream;
}

QByteArray TRvtETQEscLabel::ComandoGravaRFIDHexaDecimal(const QByteArray &)
{
    return {};
}

QByteArray TRvtETQEscLabel::ComandoGravaRFIDASCII(const QByteArray &)
{
    return {};
}

QByteArray TRvtETQEscLabel::ConverterPaginaDeCodigo(TRvtETQPaginaCodigo aPaginaDeCodigo) const
{
    if (aPaginaDeCodigo == TRvtETQPaginaCodigo::pce1250)
        return "31"_ba;
    return TRvtETQZplII::ConverterPaginaDeCodigo(aPaginaDeCodigo);
}

QByteArray TRvtETQEscLabel::ComandoCor() const
{
    return "^F(C"_ba + cor(fCorFrente) + ',' + cor(fCorFundo);
}
