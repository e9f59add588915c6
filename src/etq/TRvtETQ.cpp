#include "TRvtETQ.h"

#include "RvtPaginaCodigo.h"
#include "TRvtETQFabrica.h"

#include <Cp1252.h>
#include <Erro.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString textoBooleano(bool valor)
{
    return valor ? u"True"_s : u"False"_s;
}

QString numero(qint64 valor)
{
    return QString::number(valor);
}

// The margin must not wrap a coordinate near the integer limits into a valid one.
int somarMargem(int horizontal, int margem)
{
    const qint64 soma = qint64(horizontal) + margem;
    return int(
        std::clamp<qint64>(soma, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int larguraDeCaractere(const QString &largura)
{
    if (largura.isEmpty())
        return 'A' - 55;
    bool soDigitos = true;
    for (const QChar c : largura) {
        if (c < u'0' || c > u'9') {
            soDigitos = false;
            break;
        }
    }
    if (soDigitos) {
        bool valido = false;
        const int valor = largura.toInt(&valido);
        return valido ? valor : std::numeric_limits<int>::max();
    }
    return int(largura[0].toUpper().unicode()) - 55;
}

// Every line of the job followed by CR LF, as a list of lines would write it.
QByteArray linhasComCRLF(const QByteArray &texto)
{
    QByteArray resultado;
    resultado.reserve(texto.size() + 2);
    const qsizetype tamanho = texto.size();
    qsizetype inicio = 0;
    while (inicio < tamanho) {
        qsizetype fim = inicio;
        while (fim < tamanho && texto[fim] != '\r' && texto[fim] != '\n')
            ++fim;
        resultado.append(texto.constData() + inicio, fim - inicio);
        resultado.append("\r\n", 2);
        if (fim < tamanho && texto[fim] == '\r' && fim + 1 < tamanho && texto[fim + 1] == '\n')
            ++fim;
        inicio = fim + 1;
    }
    return resultado;
}

class RestaurarTrabalho final
{
public:
    explicit RestaurarTrabalho(std::function<void()> limpar)
        : m_limpar(std::move(limpar))
    { }
    ~RestaurarTrabalho() { m_limpar(); }
    RestaurarTrabalho(const RestaurarTrabalho &) = delete;
    RestaurarTrabalho &operator=(const RestaurarTrabalho &) = delete;

private:
    std::function<void()> m_limpar;
};

} // namespace

TRvtETQ::TRvtETQ()
{
    fsDevice.setPorta(u"LPT1"_s);
    fsDevice.TimeOutSerialMs = 1000;
    fsDevice.TipoHardwareProcurado = TRvtUSBHardwareType::htLabelPrinter;
    fsETQ = TRvtETQFabrica::CriarEscritor(TRvtETQModelo::etqNenhum, this);
}

TRvtETQ::~TRvtETQ()
{
    try {
        Desativar();
    } catch (...) {
        // Closing a port that has gone away must not take the program down.
    }
}

void TRvtETQ::setModelo(TRvtETQModelo valor)
{
    GravarLog(u"- SetModelo. "_s + NomeMembro(valor));
    if (valor == fsModelo)
        return;

    const int temperatura = fsETQ->Temperatura();
    const bool limparMemoria = fsETQ->LimparMemoria();
    const int avanco = fsETQ->Avanco();
    const TRvtETQUnidade unidade = fsETQ->Unidade();
    const TRvtETQDPI dpi = fsETQ->DPI();
    const int velocidade = fsETQ->Velocidade();

    if (fsAtivo)
        throw Erro(u"Não é possível mudar o Modelo com RvtETQ Ativo"_s);

    fsETQ.reset();
    fsETQ = TRvtETQFabrica::CriarEscritor(valor, this);
    fsETQ->setTemperatura(temperatura);
    fsETQ->setLimparMemoria(limparMemoria);
    fsETQ->setAvanco(avanco);
    fsETQ->setUnidade(unidade);
    fsETQ->setDPI(dpi);
    fsETQ->setVelocidade(velocidade);
    fsModelo = valor;
}

void TRvtETQ::setAtivo(bool valor)
{
    if (valor)
        Ativar();
    else
        Desativar();
}

void TRvtETQ::Ativar()
{
    if (fsAtivo)
        return;

    if (RegistraLog()) {
        const QString tracos(80, u'-');
        GravarLog(u"\r\n"_s + tracos + u"\r\nATIVAR - "_s
            + QDateTime::currentDateTime().toString(u"dd/MM/yy hh:mm:ss:zzz"_s) + u" - Modelo: "_s
            + ModeloStr() + u" - Porta: "_s + Porta() + u" - Device: "_s + fsDevice.DeviceToString()
            + u"\r\n"_s + tracos + u"\r\n"_s);
    }

    if (!Porta().isEmpty()) {
        TRvtUSBHardwareType tipo = TRvtUSBHardwareType::htLabelPrinter;
        int modelo = 0;
        fsDevice.DetectarImpressora(tipo, modelo);
        if (tipo != TRvtUSBHardwareType::htUnknown && tipo != TRvtUSBHardwareType::htLabelPrinter)
            throw Erro(
                u"Porta: "_s + Porta() + u" não está conectada a uma Impressora de Zadozuvod"_s);
        // Only languages this system knows are adopted.
        if (modelo > 0 && modelo <= Ordinal(TRvtETQModelo::etqEscLabel))
            setModelo(static_cast<TRvtETQModelo>(modelo));
        fsDevice.Ativar();
    }

    fsAtivo = true;
    fsEtqInicializada = false;
    fsEtqFinalizada = false;
    fsCopias = 1;
    fsAvancoEtq = 0;
}

void TRvtETQ::Desativar()
{
    if (!fsAtivo)
        return;
    GravarLog(u"DESATIVAR"_s);
    if (!Porta().isEmpty())
        fsDevice.Desativar();
    fsAtivo = false;
}

void TRvtETQ::IniciarEtiqueta()
{
    GravarLog(u"- IniciarEtiqueta"_s);
    if (!fsAtivo)
        Ativar();

    const QByteArray inicio = fsETQ->ComandosIniciarEtiqueta();
    if (!fsEtqInicializada && !fsEtqFinalizada) {
        // Drawing commands added before the label was started follow its start block.
        fsListaCmd.Insert(0, inicio);
    } else {
        if (fsEtqFinalizada)
            fsListaCmd.Add(fsETQ->ComandosFinalizarEtiqueta(fsCopias, fsAvancoEtq));
        fsListaCmd.Add(inicio);
    }
    fsEtqInicializada = true;
    fsEtqFinalizada = false;
    fsCopias = 1;
    fsAvancoEtq = 0;
}

void TRvtETQ::FinalizarEtiqueta(int Copias, int AvancoEtq)
{
    if (RegistraLog())
        GravarLog(u"- FinalizarEtiqueta: Copias:"_s + numero(Copias) + u", AvancoEtq:"_s
            + numero(AvancoEtq));
    if (!fsEtqInicializada)
        IniciarEtiqueta();
    fsEtqInicializada = false;
    fsEtqFinalizada = true;
    fsCopias = Copias;
    fsAvancoEtq = AvancoEtq;
}

void TRvtETQ::FecharEtiquetas(int Copias, int AvancoEtq)
{
    if (!fsEtqInicializada && !fsEtqFinalizada)
        IniciarEtiqueta();
    if (fsEtqFinalizada) {
        if (Copias > 1)
            fsCopias = Copias;
        if (AvancoEtq > 0)
            fsAvancoEtq = AvancoEtq;
    } else {
        FinalizarEtiqueta(Copias, AvancoEtq);
    }
    fsListaCmd.Add(fsETQ->ComandosFinalizarEtiqueta(fsCopias, fsAvancoEtq));
    if (fsETQ->LimparMemoria())
        fsListaCmd.Add(fsETQ->ComandoLimparMemoria());
}

QByteArray TRvtETQ::GerarTextoDoTrabalho(int Copias, int AvancoEtq)
{
    FecharEtiquetas(Copias, AvancoEtq);
    const QByteArray trabalho = fsETQ->TratarComandoAntesDeEnviar(fsListaCmd.Text());
    GravarLog(trabalho, true);
    return trabalho;
}

void TRvtETQ::PrepararFimDoTrabalho(const QString &operacao, int Copias, int AvancoEtq)
{
    if (RegistraLog())
        GravarLog(u"- "_s + operacao + u". Copias:"_s + numero(Copias) + u", AvancoEtq:"_s
            + numero(AvancoEtq));
    if (!fsAtivo)
        Ativar();
}

void TRvtETQ::EncerrarTrabalho()
{
    fsListaCmd.Clear();
    fsEtqInicializada = false;
    fsEtqFinalizada = false;
    fsCopias = 1;
    fsAvancoEtq = 0;
}

void TRvtETQ::Imprimir(int Copias, int AvancoEtq)
{
    PrepararFimDoTrabalho(u"Imprimir"_s, Copias, AvancoEtq);
    // Past activation the job is over, sent or not.
    const RestaurarTrabalho restaurar([this] { EncerrarTrabalho(); });
    EnviarAoDispositivo(GerarTextoDoTrabalho(Copias, AvancoEtq));
}

QByteArray TRvtETQ::GerarStreamBase64(int Copias, int AvancoEtq)
{
    PrepararFimDoTrabalho(u"Gerar Stream"_s, Copias, AvancoEtq);
    const RestaurarTrabalho restaurar([this] { EncerrarTrabalho(); });
    return linhasComCRLF(GerarTextoDoTrabalho(Copias, AvancoEtq)).toBase64();
}

void TRvtETQ::ImprimirTexto(TRvtETQOrientacao Orientacao, int Fonte, int MultiplicadorH,
    int MultiplicadorV, int Vertical, int Horizontal, const QString &Texto, int SubFonte,
    bool ImprimirReverso)
{
    const QString fonte
        = Fonte < 10 ? QString::number(Fonte) : QString(QChar(char16_t(55 + Fonte)));
    ImprimirTexto(Orientacao, fonte, MultiplicadorH, MultiplicadorV, Vertical, Horizontal, Texto,
        SubFonte, ImprimirReverso);
}

void TRvtETQ::ImprimirTexto(TRvtETQOrientacao Orientacao, const QString &Fonte, int MultiplicadorH,
    int MultiplicadorV, int Vertical, int Horizontal, const QString &Texto, int SubFonte,
    bool ImprimirReverso)
{
    if (RegistraLog())
        GravarLog(u"- ImprimirTexto:  Orientacao:"_s + NomeMembro(Orientacao) + u", Fonte:"_s
            + Fonte + u", MultiplicadorH:"_s + numero(MultiplicadorH) + u", MultiplicadorV:"_s
            + numero(MultiplicadorV) + u", Vertical:"_s + numero(Vertical) + u", Horizontal:"_s
            + numero(Horizontal) + u", Texto:"_s + Texto + u", SubFonte:"_s + numero(SubFonte)
            + u", ImprimirReverso:"_s + textoBooleano(ImprimirReverso));
    const QByteArray texto = RvtPaginaCodigo::PrepararTexto(Texto, fsETQ->PaginaDeCodigo());
    fsListaCmd.Add(fsETQ->ComandoImprimirTexto(Orientacao, RvtPaginaCodigo::ParaAnsi(Fonte),
        MultiplicadorH, MultiplicadorV, Vertical, somarMargem(Horizontal, fsMargemEsquerda), texto,
        SubFonte, ImprimirReverso));
}

void TRvtETQ::ImprimirBarras(TRvtETQOrientacao Orientacao, TRvtTipoCodBarra TipoBarras,
    int LarguraBarraLarga, int LarguraBarraFina, int Vertical, int Horizontal, const QString &Texto,
    int AlturaCodBarras, TRvtETQBarraExibeCodigo ExibeCodigo)
{
    const QByteArray codigo = fsETQ->ConverterTipoBarras(TipoBarras);
    if (codigo.isEmpty())
        throw Erro(u"Código "_s + NomeMembro(TipoBarras) + u"não suportado por: "_s + ModeloStr());
    ImprimirBarras(Orientacao, Cp1252::decode(codigo), LarguraBarraLarga, LarguraBarraFina,
        Vertical, Horizontal, Texto, AlturaCodBarras, ExibeCodigo);
}

void TRvtETQ::ImprimirBarras(TRvtETQOrientacao Orientacao, const QString &TipoBarras,
    const QString &LarguraBarraLarga, const QString &LarguraBarraFina, int Vertical, int Horizontal,
    const QString &Texto, int AlturaCodBarras, TRvtETQBarraExibeCodigo ExibeCodigo)
{
    ImprimirBarras(Orientacao, TipoBarras, larguraDeCaractere(LarguraBarraLarga),
        larguraDeCaractere(LarguraBarraFina), Vertical, Horizontal, Texto, AlturaCodBarras,
        ExibeCodigo);
}

void TRvtETQ::ImprimirBarras(TRvtETQOrientacao Orientacao, const QString &TipoBarras,
    int LarguraBarraLarga, int LarguraBarraFina, int Vertical, int Horizontal, const QString &Texto,
    int AlturaCodBarras, TRvtETQBarraExibeCodigo ExibeCodigo)
{
    if (RegistraLog())
        GravarLog(u"- ImprimirBarras:  Orientacao:"_s + NomeMembro(Orientacao) + u", TipoBarras:"_s
            + TipoBarras + u", LarguraBarraLarga:"_s + numero(LarguraBarraLarga)
            + u", LarguraBarraFina:"_s + numero(LarguraBarraFina) + u", Vertical:"_s
            + numero(Vertical) + u", Horizontal:"_s + numero(Horizontal) + u", Texto:"_s + Texto
            + u", AlturaCodBarras:"_s + numero(AlturaCodBarras) + u", ExibeCodigo:"_s
            + NomeMembro(ExibeCodigo));
    fsListaCmd.Add(fsETQ->ComandoImprimirBarras(Orientacao, RvtPaginaCodigo::ParaAnsi(TipoBarras),
        LarguraBarraLarga, LarguraBarraFina, Vertical, somarMargem(Horizontal, fsMargemEsquerda),
        RvtPaginaCodigo::ParaAnsi(Texto), AlturaCodBarras, ExibeCodigo));
}

void TRvtETQ::ImprimirQRCode(
    int Vertical, int Horizontal, const QString &Texto, int LarguraModulo, int ErrorLevel, int Tipo)
{
    const int tipo = Tipo < 2 ? 1 : 2;
    const int modulo = LarguraModulo <= 0 ? 1 : LarguraModulo;
    if (RegistraLog())
        GravarLog(u"- ImprimirQRCode:  Vertical:"_s + numero(Vertical) + u", Horizontal:"_s
            + numero(Horizontal) + u", Texto:"_s + Texto + u", LarguraModulo:"_s + numero(modulo)
            + u", ErrorLevel:"_s + numero(ErrorLevel) + u", Tipo:"_s + numero(tipo));
    fsListaCmd.Add(fsETQ->ComandoImprimirQRCode(Vertical, somarMargem(Horizontal, fsMargemEsquerda),
        Cp1252::encode(Texto), modulo, ErrorLevel, tipo));
}

void TRvtETQ::ImprimirLinha(int Vertical, int Horizontal, int Largura, int Altura)
{
    if (RegistraLog())
        GravarLog(u"- ImprimirLinha:  Vertical:"_s + numero(Vertical) + u", Horizontal:"_s
            + numero(Horizontal) + u", Largura:"_s + numero(Largura) + u", Altura:"_s
            + numero(Altura));
    fsListaCmd.Add(fsETQ->ComandoImprimirLinha(
        Vertical, somarMargem(Horizontal, fsMargemEsquerda), Largura, Altura));
}

void TRvtETQ::ImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura,
    int EspessuraVertical, int EspessuraHorizontal, int Canto)
{
    if (RegistraLog())
        GravarLog(u"- ImprimirCaixa:  Vertical:"_s + numero(Vertical) + u", Horizontal:"_s
            + numero(Horizontal) + u", Largura:"_s + numero(Largura) + u", Altura:"_s
            + numero(Altura) + u", EspessuraVertical:"_s + numero(EspessuraVertical)
            + u", EspessuraHorizontal:"_s + numero(EspessuraHorizontal) + u", Canto:"_s
            + numero(Canto));
    fsListaCmd.Add(fsETQ->ComandoImprimirCaixa(Vertical, somarMargem(Horizontal, fsMargemEsquerda),
        Largura, Altura, EspessuraVertical, EspessuraHorizontal, Canto));
}

void TRvtETQ::ImprimirImagem(
    int MultiplicadorImagem, int Vertical, int Horizontal, const QString &NomeImagem)
{
    if (RegistraLog())
        GravarLog(u"- ImprimirImagem:  MultiplicadorImagem:"_s + numero(MultiplicadorImagem)
            + u", Vertical:"_s + numero(Vertical) + u", Horizontal:"_s + numero(Horizontal)
            + u", NomeImagem:"_s + NomeImagem);
    fsListaCmd.Add(fsETQ->ComandoImprimirImagem(
        MultiplicadorImagem, Vertical, somarMargem(Horizontal, fsMargemEsquerda), NomeImagem));
}

void TRvtETQ::CarregarImagem(
    const QByteArray &aStream, QString &NomeImagem, bool Flipped, const QString &Tipo)
{
    if (RegistraLog())
        GravarLog(u"- CarregarImagem:  AStream.Size: "_s + numero(aStream.size())
            + u", NomeImagem: "_s + NomeImagem + u", Flipped: "_s + textoBooleano(Flipped)
            + u", Tipo: "_s + Tipo);
    if (!fsAtivo)
        Ativar();
    const QByteArray comando = fsETQ->ComandoCarregarImagem(aStream, NomeImagem, Flipped, Tipo);
    GravarLog(comando, true);
    EnviarAoDispositivo(comando);
}

void TRvtETQ::CarregarImagem(const QString &ArquivoImagem, QString &NomeImagem, bool Flipped)
{
    const QFileInfo arquivo(ArquivoImagem);
    if (!arquivo.exists())
        throw Erro(u"Arquivo "_s + ArquivoImagem + u" não encontrado"_s);
    QFile imagem(ArquivoImagem);
    if (!imagem.open(QIODevice::ReadOnly))
        throw Erro(u"Não foi possível ler o arquivo "_s + ArquivoImagem);
    const QByteArray conteudo = imagem.readAll();
    const QString extensao = arquivo.suffix().isEmpty() && !ArquivoImagem.endsWith(u'.')
        ? QString()
        : u"."_s + arquivo.suffix();
    CarregarImagem(conteudo, NomeImagem, Flipped, extensao);
}

void TRvtETQ::ApagarImagem(const QString &NomeImagem)
{
    GravarLog(u"- ApagarImagem:"_s + NomeImagem);
    if (!fsAtivo)
        Ativar();
    const QByteArray comando = fsETQ->ComandoApagarImagem(NomeImagem);
    GravarLog(comando, true);
    EnviarAoDispositivo(comando);
}

void TRvtETQ::DefinirCor(
    uint32_t FrenteCor, uint8_t FrenteOpacidade, uint32_t FundoCor, uint8_t FundoOpacidade)
{
    if (RegistraLog()) {
        const auto hex = [](uint32_t cor) {
            return QString::number(cor, 16).toUpper().rightJustified(6, u'0');
        };
        GravarLog(u"- DefinirCor:  Frente:"_s + hex(FrenteCor) + u", FrenteOpacidade:"_s
            + numero(FrenteOpacidade) + u"  Fundo:"_s + hex(FundoCor) + u", FundoOpacidade:"_s
            + numero(FundoOpacidade));
    }
    fsETQ->CorFrente().setColor(FrenteCor);
    fsETQ->CorFrente().setOpacidade(FrenteOpacidade);
    fsETQ->CorFundo().setColor(FundoCor);
    fsETQ->CorFundo().setOpacidade(FundoOpacidade);
}

void TRvtETQ::DefinirCor(uint8_t FrenteR, uint8_t FrenteG, uint8_t FrenteB, uint8_t FrenteOpacidade,
    uint8_t FundoR, uint8_t FundoG, uint8_t FundoB, uint8_t FundoOpacidade)
{
    if (RegistraLog())
        GravarLog(u"- DefinirCor:  FrenteR:"_s + numero(FrenteR) + u", FrenteG:"_s + numero(FrenteG)
            + u", FrenteB:"_s + numero(FrenteB) + u", FrenteOpacidade:"_s + numero(FrenteOpacidade)
            + u", FundoR:"_s + numero(FundoR) + u", FundoG:"_s + numero(FundoG) + u", FundoB:"_s
            + numero(FundoB) + u", FundoOpacidade:"_s + numero(FundoOpacidade));
    TRvtETQCor &frente = fsETQ->CorFrente();
    frente.setR(FrenteR);
    frente.setG(FrenteG);
    frente.setB(FrenteB);
    frente.setOpacidade(FrenteOpacidade);
    TRvtETQCor &fundo = fsETQ->CorFundo();
    fundo.setR(FundoR);
    fundo.setG(FundoG);
    fundo.setB(FundoB);
    fundo.setOpacidade(FundoOpacidade);
}

void TRvtETQ::DefinirCorPadrao()
{
    DefinirCor(0x000000u, 255, 0xFFFFFFu, 0);
}

void TRvtETQ::DefinirDimensoes(
    int Largura, int Altura, int EspacoEntreEtiquetas, int EspacoEsquerda)
{
    if (RegistraLog())
        GravarLog(u"- DefinirDimensoes:  Largura:"_s + numero(Largura) + u", Altura:"_s
            + numero(Altura) + u", EspacoEntreEtiquetas:"_s + numero(EspacoEntreEtiquetas)
            + u", EspacoEsquerda:"_s + numero(EspacoEsquerda));
    TRvtETQDimensoes &dimensoes = fsETQ->Dimensoes();
    dimensoes.setLargura(Largura);
    dimensoes.setAltura(Altura);
    dimensoes.setEspacoEntreEtiquetas(EspacoEntreEtiquetas);
    dimensoes.setEspacoEsquerda(EspacoEsquerda);
}

void TRvtETQ::ComandoGravaRFIDASCII(const QString &aValue)
{
    GravarLog(u"- GravarRFIDASCII : "_s + aValue);
    fsListaCmd.Add(fsETQ->ComandoGravaRFIDASCII(Cp1252::encode(aValue)));
}

void TRvtETQ::ComandoGravaRFIDHexaDecimal(const QString &aValue)
{
    GravarLog(u"- GravarRFIDHEXADecimal : "_s + aValue);
    fsListaCmd.Add(fsETQ->ComandoGravaRFIDHexaDecimal(Cp1252::encode(aValue)));
}

QByteArray TRvtETQ::TraduzirComandos(QByteArrayView aString)
{
    QByteArray traduzido;
    traduzido.reserve(aString.size() + aString.size() / 4);
    for (const char caractere : aString) {
        const auto byte = uint8_t(caractere);
        switch (byte) {
        case 0:
            traduzido += "[NUL]";
            break;
        case 1:
            traduzido += "[SOH]";
            break;
        case 2:
            traduzido += "[STX]";
            break;
        case 3:
            traduzido += "[ETX]";
            break;
        case 5:
            traduzido += "[ENQ]";
            break;
        case 6:
            traduzido += "[ACK]";
            break;
        case 8:
            traduzido += "[BS]";
            break;
        case 9:
            traduzido += "[TAB]";
            break;
        case 10:
            traduzido += "[LF]";
            break;
        case 12:
            traduzido += "[FF]";
            break;
        case 13:
            traduzido += "[CR]";
            break;
        case 17:
            traduzido += "[WAK]";
            break;
        case 21:
            traduzido += "[NAK]";
            break;
        case 27:
            traduzido += "[ESC]";
            break;
        case 28:
            traduzido += "[FS]";
            break;
        case 29:
            traduzido += "[GS]";
            break;
        default:
            if (byte >= 32 && byte <= 126)
                traduzido += caractere;
            else
                traduzido += '[' + QByteArray::number(byte) + ']';
        }
    }
    return traduzido;
}

void TRvtETQ::GravarLog(const QByteArray &aString, bool Traduz)
{
    if (!RegistraLog())
        return;
    const QByteArray linha = Traduz ? TraduzirComandos(aString) : aString;
    if (fsOnGravarLog) {
        bool tratado = false;
        fsOnGravarLog(Cp1252::decode(linha), tratado);
        if (tratado)
            return;
    }
    if (fsArqLOG.isEmpty())
        return;
    QFile arquivo(fsArqLOG);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    arquivo.write("-- "_ba
        + QDateTime::currentDateTime().toString(u"dd/MM hh:mm:ss:zzz"_s).toLatin1() + ' ' + linha
        + "\r\n"_ba);
}

void TRvtETQ::GravarLog(const QString &aLinha)
{
    if (RegistraLog())
        GravarLog(Cp1252::encode(aLinha), false);
}

void TRvtETQ::EnviarAoDispositivo(const QByteArray &aCmd)
{
    // An active facade without a port has nowhere to send to.
    if (Porta().isEmpty() || aCmd.isEmpty())
        return;
    fsDevice.EnviaString(aCmd);
}
