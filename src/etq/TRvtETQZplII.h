#pragma once

#include "TRvtETQClass.h"

// ZPL II. The ESC/Label writer derives from this one and overrides
// ConverterPaginaDeCodigo, ComandoCor and some of the settings commands.
class TRvtETQZplII : public TRvtETQClass
{
public:
    explicit TRvtETQZplII(TRvtETQ *aOwner);

    QByteArray ComandoAbertura() const override;
    QByteArray ComandoBackFeed() const override;
    QByteArray ComandoGuilhotina() const override;
    QByteArray ComandoUnidade() const override;
    QByteArray ComandoTemperatura() const override;
    QByteArray ComandoPaginaDeCodigo() const override;
    QByteArray ComandoResolucao() const override;
    QByteArray ComandoOrigemCoordenadas() const override;
    QByteArray ComandoVelocidade() const override;
    QByteArray TratarComandoAntesDeEnviar(const QByteArray &aCmd) const override;
    QByteArray ComandoLimparMemoria() const override;
    QByteArray ComandoCopias(int NumCopias) const override;
    QByteArray ComandoImprimir() const override;
    QByteArray ComandoAvancarEtiqueta(int aAvancoEtq) const override;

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
    QByteArray ComandoGravaRFIDHexaDecimal(const QByteArray &aValue) override;
    QByteArray ComandoGravaRFIDASCII(const QByteArray &aValue) override;

    // "^FD" + value + "^FS", with "^FH\" and \HH escapes for "\", "^", "~",
    // control bytes and bytes from 128 up.
    static QByteArray DadosDoCampo(QByteArrayView aTexto);
    // The name a picture is stored under ("Logo Loja.bmp" -> "LOGOLOJA.GRF");
    // `aTipo` comes back as the stored type.
    static QString NomeImagemArmazenada(const QString &aNomeImagem, QString &aTipo);

protected:
    virtual QByteArray ConverterPaginaDeCodigo(TRvtETQPaginaCodigo aPaginaDeCodigo) const;
    virtual QByteArray ComandoLarguraBarras(
        int aBarraFina, int aBarraLarga, int aAlturaBarras) const;
    virtual QByteArray ComandoCoordenadas(int aVertical, int aHorizontal) const;
    virtual QByteArray ComandoReverso(bool aImprimirReverso) const;
    virtual QByteArray ComandoFonte(const QByteArray &aFonte, int aMultVertical,
        TRvtETQOrientacao aOrientacao, int aMultHorizontal) const;
    virtual QByteArray ComandoCor() const;
    virtual QByteArray ComandoBarras(const QByteArray &aTipoBarras, TRvtETQOrientacao aOrientacao,
        int aAlturaBarras, TRvtETQBarraExibeCodigo aExibeCodigo) const;
    virtual QByteArray ComandoCaixa(int aAltura, int aLargura, int aEspessura, int aCanto) const;
    virtual QByteArray CalcularCRC16(const QByteArray &aTexto) const;

    // The pieces followed by the field data of `aTexto`, in one allocation.
    static QByteArray ComDadosDoCampo(
        std::initializer_list<QByteArrayView> aPecas, QByteArrayView aTexto);
    // "R:" (memory cleared with each job) or "E:" (flash).
    QByteArray PrefixoDispositivo() const;
    int Dots(int aValor) const { return ConverterParaUnidade(TRvtETQUnidade::etqDots, aValor); }
    static char LetraRotacao(TRvtETQOrientacao aOrientacao);
    // ~DG download of a monochrome BMP.
    QByteArray ConverterImagemGRF(const QByteArray &aStream, const QString &aNomeArmazenado) const;
};
