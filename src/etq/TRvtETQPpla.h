#pragma once

#include "TRvtETQClass.h"

// PPLA: STX system commands and fixed-width records in tenths of a millimetre
// (or hundredths of an inch).
class TRvtETQPpla final : public TRvtETQClass
{
public:
    explicit TRvtETQPpla(TRvtETQ *aOwner);

    QByteArray ComandoAbertura() const override;
    QByteArray ComandoGuilhotina() const override;
    QByteArray ComandoUnidade() const override;
    QByteArray ComandoTemperatura() const override;
    QByteArray ComandoPaginaDeCodigo() const override;
    QByteArray ComandoResolucao() const override;
    QByteArray ComandoVelocidade() const override;
    QByteArray TratarComandoAntesDeEnviar(const QByteArray &aCmd) const override;
    QByteArray ComandoLimparMemoria() const override;
    QByteArray ComandoCopias(int NumCopias) const override;
    QByteArray ComandoImprimir() const override;
    QByteArray ComandoAvancarEtiqueta(int aAvancoEtq) const override;
    QByteArray ComandosFinalizarEtiqueta(int NumCopias, int aAvancoEtq) const override;

    QByteArray ComandoImprimirTexto(TRvtETQOrientacao aOrientacao, const QByteArray &aFonte,
        int aMultHorizontal, int aMultVertical, int aVertical, int aHorizontal,
        const QByteArray &aTexto, int aSubFonte, bool aImprimirReverso) override;
    QByteArray ConverterTipoBarras(TRvtTipoCodBarra TipoBarras) const override;
    QByteArray ComandoImprimirBarras(TRvtETQOrientacao aOrientacao, const QByteArray &aTipoBarras,
        int aBarraLarga, int aBarraFina, int aVertical, int aHorizontal, const QByteArray &aTexto,
        int aAlturaBarras, TRvtETQBarraExibeCodigo aExibeCodigo) override;
    QByteArray ComandoImprimirQRCode(int aVertical, int aHorizontal, const QByteArray &aTexto,
        int aLarguraModulo, int aErrorLevel, int aTipo) override;
    QByteArray ComandoImprimirLinha(
        int aVertical, int aHorizontal, int aLargura, int aAltura) override;
    QByteArray ComandoImprimirCaixa(int aVertical, int aHorizontal, int aLargura, int aAltura,
        int aEspVertical, int aEspHorizontal, int aCanto) override;
    QByteArray ComandoImprimirImagem(
        int aMultImagem, int aVertical, int aHorizontal, const QString &aNomeImagem) override;
    QByteArray ComandoCarregarImagem(const QByteArray &aStream, QString &aNomeImagem, bool aFlipped,
        const QString &aTipo) override;
    QByteArray ComandoApagarImagem(const QString &NomeImagem) override;

    // Letters and digits of a picture name, the first 16, upper-cased.
    static QString NomeImagemArmazenada(const QString &aNomeImagem);

private:
    int UnidadePPLA(int aValor) const;
    QByteArray Posicao(int aVertical, int aHorizontal) const;
    static char CaractereMultiplicador(int aValor);
    QByteArray ImagemHexadecimal(const QByteArray &aStream, bool aInverter) const;

    // The reverse-print mode last sent by this writer; it outlives labels and jobs.
    bool fImprimirReverso = false;
};
