#pragma once

#include "TRvtETQClass.h"
#include "TRvtETQCmdList.h"
#include "TRvtETQTypes.h"

#include <QByteArray>
#include <QString>
#include <TRvtDevice.h>
#include <functional>
#include <memory>

// The log hook: when it sets `Tratado` the facade writes nothing to its file.
using TRvtGravarLog = std::function<void(const QString &linha, bool &Tratado)>;

// The label printer: collects the commands of a job from the writer of the
// current language and sends them to the port in one write.
class TRvtETQ final
{
public:
    TRvtETQ();
    ~TRvtETQ();
    TRvtETQ(const TRvtETQ &) = delete;
    TRvtETQ &operator=(const TRvtETQ &) = delete;

    TRvtETQPaginaCodigo PaginaDeCodigo() const { return fsETQ->PaginaDeCodigo(); }
    void setPaginaDeCodigo(TRvtETQPaginaCodigo valor) { fsETQ->setPaginaDeCodigo(valor); }
    TRvtETQUnidade Unidade() const { return fsETQ->Unidade(); }
    void setUnidade(TRvtETQUnidade valor) { fsETQ->setUnidade(valor); }
    TRvtETQModelo Modelo() const { return fsModelo; }
    void setModelo(TRvtETQModelo valor);
    TRvtETQBackFeed BackFeed() const { return fsETQ->BackFeed(); }
    void setBackFeed(TRvtETQBackFeed valor) { fsETQ->setBackFeed(valor); }
    bool LimparMemoria() const { return fsETQ->LimparMemoria(); }
    void setLimparMemoria(bool valor) { fsETQ->setLimparMemoria(valor); }
    int Temperatura() const { return fsETQ->Temperatura(); }
    void setTemperatura(int valor) { fsETQ->setTemperatura(valor); }
    int Velocidade() const { return fsETQ->Velocidade(); }
    void setVelocidade(int valor) { fsETQ->setVelocidade(valor); }
    TRvtETQOrigem Origem() const { return fsETQ->Origem(); }
    void setOrigem(TRvtETQOrigem valor) { fsETQ->setOrigem(valor); }
    TRvtETQDPI DPI() const { return fsETQ->DPI(); }
    void setDPI(TRvtETQDPI valor) { fsETQ->setDPI(valor); }
    int Avanco() const { return fsETQ->Avanco(); }
    void setAvanco(int valor) { fsETQ->setAvanco(valor); }
    bool Guilhotina() const { return fsETQ->Guilhotina(); }
    void setGuilhotina(bool valor) { fsETQ->setGuilhotina(valor); }
    int MargemEsquerda() const { return fsMargemEsquerda; }
    void setMargemEsquerda(int valor) { fsMargemEsquerda = valor; }
    TRvtETQDeteccaoEtiqueta DeteccaoEtiqueta() const { return fsETQ->DeteccaoEtiqueta(); }
    void setDeteccaoEtiqueta(TRvtETQDeteccaoEtiqueta valor) { fsETQ->setDeteccaoEtiqueta(valor); }
    const TRvtGravarLog &OnGravarLog() const { return fsOnGravarLog; }
    void setOnGravarLog(TRvtGravarLog gancho) { fsOnGravarLog = std::move(gancho); }
    const QString &ArqLOG() const { return fsArqLOG; }
    void setArqLOG(const QString &arquivo) { fsArqLOG = arquivo; }
    QString Porta() const { return fsDevice.Porta(); }
    void setPorta(const QString &porta) { fsDevice.setPorta(porta); }
    bool Ativo() const { return fsAtivo; }
    void setAtivo(bool valor);
    TRvtDevice &Device() { return fsDevice; }

    TRvtETQClass &ETQ() { return *fsETQ; }
    const TRvtETQClass &ETQ() const { return *fsETQ; }
    TRvtETQCmdList &ListaCmd() { return fsListaCmd; }
    const TRvtETQCmdList &ListaCmd() const { return fsListaCmd; }
    QString ModeloStr() const { return fsETQ->ModeloStr(); }
    bool EtqFinalizada() const { return fsEtqFinalizada; }
    bool EtqInicializada() const { return fsEtqInicializada; }

    void Ativar();
    void Desativar();

    void IniciarEtiqueta();
    void FinalizarEtiqueta(int Copias = 1, int AvancoEtq = 0);
    void Imprimir(int Copias = 1, int AvancoEtq = 0);
    // The job that Imprimir would send, as Base64 text.
    QByteArray GerarStreamBase64(int Copias = 1, int AvancoEtq = 0);

    void ImprimirTexto(TRvtETQOrientacao Orientacao, int Fonte, int MultiplicadorH,
        int MultiplicadorV, int Vertical, int Horizontal, const QString &Texto, int SubFonte = 0,
        bool ImprimirReverso = false);
    void ImprimirTexto(TRvtETQOrientacao Orientacao, const QString &Fonte, int MultiplicadorH,
        int MultiplicadorV, int Vertical, int Horizontal, const QString &Texto, int SubFonte = 0,
        bool ImprimirReverso = false);
    void ImprimirBarras(TRvtETQOrientacao Orientacao, TRvtTipoCodBarra TipoBarras,
        int LarguraBarraLarga, int LarguraBarraFina, int Vertical, int Horizontal,
        const QString &Texto, int AlturaCodBarras,
        TRvtETQBarraExibeCodigo ExibeCodigo = TRvtETQBarraExibeCodigo::becPadrao);
    // Widths as printer characters: "3" is 3, "A" is 10, "B" 11 ...
    void ImprimirBarras(TRvtETQOrientacao Orientacao, const QString &TipoBarras,
        const QString &LarguraBarraLarga, const QString &LarguraBarraFina, int Vertical,
        int Horizontal, const QString &Texto, int AlturaCodBarras,
        TRvtETQBarraExibeCodigo ExibeCodigo = TRvtETQBarraExibeCodigo::becPadrao);
    // `TipoBarras` in the language's own symbology code.
    void ImprimirBarras(TRvtETQOrientacao Orientacao, const QString &TipoBarras,
        int LarguraBarraLarga, int LarguraBarraFina, int Vertical, int Horizontal,
        const QString &Texto, int AlturaCodBarras,
        TRvtETQBarraExibeCodigo ExibeCodigo = TRvtETQBarraExibeCodigo::becPadrao);
    void ImprimirQRCode(int Vertical, int Horizontal, const QString &Texto, int LarguraModulo = 4,
        int ErrorLevel = 0, int Tipo = 2);
    void ImprimirLinha(int Vertical, int Horizontal, int Largura, int Altura);
    void ImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura, int EspessuraVertical,
        int EspessuraHorizontal, int Canto = 0);
    void ImprimirImagem(
        int MultiplicadorImagem, int Vertical, int Horizontal, const QString &NomeImagem);

    // Sent to the port at once, ahead of the jobs that print the picture.
    // `NomeImagem` comes back as the name the printer stores it under.
    void CarregarImagem(
        const QByteArray &aStream, QString &NomeImagem, bool Flipped, const QString &Tipo);
    void CarregarImagem(const QString &ArquivoImagem, QString &NomeImagem, bool Flipped = true);
    void ApagarImagem(const QString &NomeImagem = QStringLiteral("*"));

    void DefinirCor(
        uint32_t FrenteCor, uint8_t FrenteOpacidade, uint32_t FundoCor, uint8_t FundoOpacidade);
    void DefinirCor(uint8_t FrenteR, uint8_t FrenteG, uint8_t FrenteB, uint8_t FrenteOpacidade,
        uint8_t FundoR, uint8_t FundoG, uint8_t FundoB, uint8_t FundoOpacidade);
    void DefinirCorPadrao();
    void DefinirDimensoes(int Largura, int Altura, int EspacoEntreEtiquetas, int EspacoEsquerda);

    void ComandoGravaRFIDASCII(const QString &aValue);
    void ComandoGravaRFIDHexaDecimal(const QString &aValue);

    // `aString` in the station's code page; with `Traduz` control bytes are
    // written as [CR], [LF], [STX] ...
    void GravarLog(const QByteArray &aString, bool Traduz = false);
    static QByteArray TraduzirComandos(QByteArrayView aString);

private:
    bool RegistraLog() const { return fsOnGravarLog || !fsArqLOG.isEmpty(); }
    void GravarLog(const QString &aLinha);
    void FecharEtiquetas(int Copias, int AvancoEtq);
    QByteArray GerarTextoDoTrabalho(int Copias, int AvancoEtq);
    // Imprimir and GerarStreamBase64: the log line and the activation before the
    // job text, and the reset of the label state after it.
    void PrepararFimDoTrabalho(const QString &operacao, int Copias, int AvancoEtq);
    void EncerrarTrabalho();
    void EnviarAoDispositivo(const QByteArray &aCmd);

    int fsMargemEsquerda = 0;
    bool fsEtqFinalizada = false;
    bool fsEtqInicializada = false;
    int fsCopias = 1;
    int fsAvancoEtq = 0;
    TRvtGravarLog fsOnGravarLog;
    TRvtETQModelo fsModelo = TRvtETQModelo::etqNenhum;
    TRvtETQCmdList fsListaCmd;
    TRvtDevice fsDevice;
    std::unique_ptr<TRvtETQClass> fsETQ;
    QString fsArqLOG;
    bool fsAtivo = false;
};
