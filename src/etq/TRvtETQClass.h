#pragma once

#include "TRvtETQCor.h"
#include "TRvtETQDimensoes.h"
#include "TRvtETQTypes.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>

class TRvtETQ;

// The writer of one printer language. Every printer command is a virtual
// operation returning command bytes in the printer's encoding; an empty result
// means "no command". Settings and end commands of this base return nothing,
// drawing commands raise "not implemented". Created only by the facade.
class TRvtETQClass
{
public:
    explicit TRvtETQClass(TRvtETQ *aOwner);
    virtual ~TRvtETQClass();
    TRvtETQClass(const TRvtETQClass &) = delete;
    TRvtETQClass &operator=(const TRvtETQClass &) = delete;

    bool LimparMemoria() const { return fLimparMemoria; }
    void setLimparMemoria(bool valor) { fLimparMemoria = valor; }
    TRvtETQOrigem Origem() const { return fOrigem; }
    void setOrigem(TRvtETQOrigem valor) { fOrigem = valor; }
    TRvtETQDeteccaoEtiqueta DeteccaoEtiqueta() const { return fDeteccaoEtiqueta; }
    void setDeteccaoEtiqueta(TRvtETQDeteccaoEtiqueta valor) { fDeteccaoEtiqueta = valor; }
    TRvtETQBackFeed BackFeed() const { return fBackFeed; }
    void setBackFeed(TRvtETQBackFeed valor) { fBackFeed = valor; }
    bool Guilhotina() const { return fGuilhotina; }
    void setGuilhotina(bool valor) { fGuilhotina = valor; }
    TRvtETQPaginaCodigo PaginaDeCodigo() const { return fPaginaDeCodigo; }
    void setPaginaDeCodigo(TRvtETQPaginaCodigo valor) { fPaginaDeCodigo = valor; }
    TRvtETQUnidade Unidade() const { return fUnidade; }
    void setUnidade(TRvtETQUnidade valor) { fUnidade = valor; }
    int Temperatura() const { return fTemperatura; }
    void setTemperatura(int valor) { fTemperatura = valor; }
    int Velocidade() const { return fVelocidade; }
    void setVelocidade(int valor) { fVelocidade = valor; }
    TRvtETQDPI DPI() const { return fDPI; }
    void setDPI(TRvtETQDPI valor) { fDPI = valor; }
    int Avanco() const { return fAvanco; }
    void setAvanco(int valor) { fAvanco = valor; }
    TRvtETQCor &CorFrente() { return fCorFrente; }
    const TRvtETQCor &CorFrente() const { return fCorFrente; }
    TRvtETQCor &CorFundo() { return fCorFundo; }
    const TRvtETQCor &CorFundo() const { return fCorFundo; }
    TRvtETQDimensoes &Dimensoes() { return fDimensoes; }
    const TRvtETQDimensoes &Dimensoes() const { return fDimensoes; }
    const QString &ModeloStr() const { return fpModeloStr; }
    int LimiteCopias() const { return fpLimiteCopias; }

    // A value in `Unidade` converted into `aUnidade`, banker's rounding.
    virtual int ConverterParaUnidade(TRvtETQUnidade aUnidade, int aValor) const;

    virtual QByteArray ComandoAbertura() const;
    virtual QByteArray ComandoBackFeed() const;
    virtual QByteArray ComandoDeteccaoEtiqueta() const;
    virtual QByteArray ComandoGuilhotina() const;
    virtual QByteArray ComandoDimensoes() const;
    virtual QByteArray ComandoUnidade() const;
    virtual QByteArray ComandoTemperatura() const;
    virtual QByteArray ComandoPaginaDeCodigo() const;
    virtual QByteArray ComandoResolucao() const;
    virtual QByteArray ComandoOrigemCoordenadas() const;
    virtual QByteArray ComandoVelocidade() const;
    virtual QByteArray ConverterNivelCorrecao(int aNivel) const;
    virtual QByteArray TratarComandoAntesDeEnviar(const QByteArray &aCmd) const;
    virtual QByteArray ComandoLimparMemoria() const;
    virtual QByteArray ComandoCopias(int NumCopias) const;
    virtual QByteArray ComandoImprimir() const;
    virtual QByteArray ComandoAvancarEtiqueta(int aAvancoEtq) const;
    virtual QByteArray ComandosIniciarEtiqueta() const;
    virtual QByteArray ComandosFinalizarEtiqueta(int NumCopias, int aAvancoEtq) const;

    virtual QByteArray ComandoImprimirTexto(TRvtETQOrientacao aOrientacao, const QByteArray &aFonte,
        int aMultHorizontal, int aMultVertical, int aVertical, int aHorizontal,
        const QByteArray &aTexto, int aSubFonte, bool aImprimirReverso);
    virtual QByteArray ConverterTipoBarras(TRvtTipoCodBarra TipoBarras) const;
    virtual QByteArray ComandoImprimirBarras(TRvtETQOrientacao aOrientacao,
        const QByteArray &aTipoBarras, int aBarraLarga, int aBarraFina, int aVertical,
        int aHorizontal, const QByteArray &aTexto, int aAlturaBarras,
        TRvtETQBarraExibeCodigo aExibeCodigo);
    virtual QByteArray ComandoImprimirQRCode(int aVertical, int aHorizontal,
        const QByteArray &aTexto, int aLarguraModulo, int aErrorLevel, int aTipo);
    virtual QByteArray ComandoImprimirLinha(
        int aVertical, int aHorizontal, int aLargura, int aAltura);
    virtual QByteArray ComandoImprimirCaixa(int aVertical, int aHorizontal, int aLargura,
        int aAltura, int aEspVertical, int aEspHorizontal, int aCanto);
    virtual QByteArray ComandoImprimirImagem(
        int aMultImagem, int aVertical, int aHorizontal, const QString &aNomeImagem);
    // `aNomeImagem` comes back as the name the printer stores the picture under.
    virtual QByteArray ComandoCarregarImagem(
        const QByteArray &aStream, QString &aNomeImagem, bool aFlipped, const QString &aTipo);
    virtual QByteArray ComandoApagarImagem(const QString &NomeImagem);
    virtual QByteArray ComandoGravaRFIDHexaDecimal(const QByteArray &aValue);
    virtual QByteArray ComandoGravaRFIDASCII(const QByteArray &aValue);

    // Appends a command to a block, joined with CR LF; empty commands change nothing.
    static void AdicionarComando(QByteArray &aBloco, const QByteArray &aCmd);

protected:
    // Command texts are built for every field of every label, so the hot ones
    // are written straight into one allocation.
    static char *EscreverNumero(char *aDestino, qint64 aValor);
    static QByteArray Juntar(std::initializer_list<QByteArrayView> aPecas);
    // Like AdicionarComando over each command in turn, in one allocation.
    static QByteArray JuntarComandos(std::initializer_list<QByteArray> aComandos);
    void ValidarNumCopias(int NumCopias) const;
    [[noreturn]] void ErroNaoImplementado(const QString &aNomeMetodo) const;
    // Every CR LF, CR and LF of a job becomes `aQuebra`, unless the job is blank.
    static QByteArray TrocarQuebrasDeLinha(const QByteArray &aCmd, QByteArrayView aQuebra);

    TRvtETQ &Owner() const { return *fpOwner; }

    bool fLimparMemoria = true;
    TRvtETQOrigem fOrigem = TRvtETQOrigem::ogNone;
    TRvtETQDeteccaoEtiqueta fDeteccaoEtiqueta = TRvtETQDeteccaoEtiqueta::mdeGap;
    TRvtETQBackFeed fBackFeed = TRvtETQBackFeed::bfNone;
    bool fGuilhotina = false;
    TRvtETQPaginaCodigo fPaginaDeCodigo = TRvtETQPaginaCodigo::pceNone;
    TRvtETQUnidade fUnidade = TRvtETQUnidade::etqDecimoDeMilimetros;
    int fTemperatura = 10;
    int fVelocidade = -1;
    TRvtETQDPI fDPI = TRvtETQDPI::dpi203;
    int fAvanco = 0;
    TRvtETQCor fCorFrente;
    TRvtETQCor fCorFundo;
    TRvtETQDimensoes fDimensoes;
    QString fpModeloStr;
    TRvtETQ *fpOwner = nullptr;
    int fpLimiteCopias = 999;
};
