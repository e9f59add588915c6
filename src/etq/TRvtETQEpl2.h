#pragma once

#include "TRvtETQClass.h"

// EPL2, also spoken by PPLB printers: one letter command with comma-separated
// parameters per line, positions in dots, texts in double quotes.
class TRvtETQEpl2 final : public TRvtETQClass
{
public:
    explicit TRvtETQEpl2(TRvtETQ *aOwner);

    QByteArray ComandoAbertura() const override;
    QByteArray ComandoBackFeed() const override;
    QByteArray ComandoGuilhotina() const override;
    QByteArray ComandoTemperatura() const override;
    QByteArray ComandoPaginaDeCodigo() const override;
    QByteArray ComandoOrigemCoordenadas() const override;
    QByteArray ComandoVelocidade() const override;
    QByteArray ComandoLimparMemoria() const override;
    QByteArray ComandoCopias(int NumCopias) const override;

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

    // A text as EPL2 data: enclosed in double quotes with "\" and the quote
    // escaped by "\", unless it already starts with a double quote.
    static QByteArray DadosEntreAspas(QByteArrayView aTexto);
    // Letters and digits of a picture name, the first 8, upper-cased.
    static QString NomeImagemArmazenada(const QString &aNomeImagem);

private:
    int Dots(int aValor) const { return ConverterParaUnidade(TRvtETQUnidade::etqDots, aValor); }
    // "x,y" in dots.
    QByteArray Posicao(int aVertical, int aHorizontal) const;
    static char DigitoRotacao(TRvtETQOrientacao aOrientacao);
    static void ValidarBarraFinaDoTipo(const QByteArray &aTipoBarras, int aBarraFina);
    static QByteArray LinhaApagarImagem(const QByteArray &aNome);
};
