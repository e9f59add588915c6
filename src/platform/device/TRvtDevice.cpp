#include "TRvtDevice.h"

#include "Erro.h"
#include "PortaArquivo.h"
#include "PortaArquivoDispositivo.h"
#include "PortaCupsRaw.h"
#include "PortaIndisponivel.h"
#include "PortaNula.h"
#include "PortaSerial.h"
#include "PortaTcp.h"

#include <QDir>
#include <QSerialPortInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// "ttyS2" before "ttyS10": the trailing number is compared as a number.
QStringList ordenadosPorNumero(QStringList nomes)
{
    const auto chave = [](const QString &nome) {
        qsizetype inicioNumero = nome.size();
        while (inicioNumero > 0 && nome.at(inicioNumero - 1).isDigit())
            --inicioNumero;
        return std::pair(nome.left(inicioNumero), nome.mid(inicioNumero).toULongLong());
    };
    std::sort(nomes.begin(), nomes.end(),
        [&](const QString &a, const QString &b) { return chave(a) < chave(b); });
    return nomes;
}

// The USB printer class devices present, lp0 first; empty when there is none.
QString primeiraImpressoraUsb(const QString &pasta)
{
    const QDir dispositivos(pasta);
    const QStringList nomes = ordenadosPorNumero(
        dispositivos.entryList({u"lp*"_s}, QDir::Files | QDir::System | QDir::NoDotAndDotDot));
    return nomes.isEmpty() ? QString() : dispositivos.filePath(nomes.first());
}

} // namespace

TRvtDevice::TRvtDevice() = default;

TRvtDevice::~TRvtDevice()
{
    Desativar();
}

QString TRvtDevice::Porta() const
{
    return m_porta;
}

void TRvtDevice::setPorta(const QString &porta)
{
    if (Ativo())
        throw Erro(u"Não é possível mudar a Porta com o Dispositivo Ativo"_s);
    m_porta = porta.trimmed();
    if (m_porta.startsWith(u"LPT"_s, Qt::CaseInsensitive)
        || m_porta.startsWith(u"COM"_s, Qt::CaseInsensitive))
        m_porta = m_porta.toUpper();
}

bool TRvtDevice::Ativo() const
{
    return m_dispositivo != nullptr;
}

TRvtTipoPorta TRvtDevice::TipoPorta() const
{
    return ClassificarPorta(m_porta, PortaCupsRaw::destinoExiste).tipo;
}

std::unique_ptr<PortaDispositivo> TRvtDevice::criarPorta(bool ativando) const
{
    using enum TRvtTipoPorta;
    const TRvtPortaClassificada porta = ClassificarPorta(m_porta, PortaCupsRaw::destinoExiste);
    const auto invalida = [this](const QString &descricao) {
        return std::make_unique<PortaIndisponivel>(
            descricao, u"Porta inválida: \"%1\""_s.arg(m_porta));
    };
    switch (porta.tipo) {
    case tpRawPadrao:
        return std::make_unique<PortaCupsRaw>(QString());
    case tpNula:
        return std::make_unique<PortaNula>();
    case tpTcp:
        return std::make_unique<PortaTcp>(porta.alvo, TimeOutConexaoTcpMs, TimeOutEscritaTcpMs);
    case tpRaw:
        if (porta.alvo.isEmpty())
            return invalida(u"CUPS raw"_s);
        return std::make_unique<PortaCupsRaw>(porta.alvo);
    case tpBluetooth:
        return std::make_unique<PortaIndisponivel>(u"Bluetooth "_s + porta.alvo,
            u"A porta Bluetooth (%1) não está disponível no Linux."_s.arg(m_porta));
    case tpArquivo:
        if (porta.alvo.isEmpty())
            return invalida(u"Arquivo"_s);
        return std::make_unique<PortaArquivo>(porta.alvo);
    case tpParalela:
        if (porta.alvo.isEmpty())
            return invalida(u"Paralela"_s);
        return std::make_unique<PortaArquivoDispositivo>(u"Paralela"_s, porta.alvo);
    case tpSerial:
        if (porta.alvo.isEmpty())
            return invalida(u"Serial"_s);
        return std::make_unique<PortaSerial>(porta.alvo, TimeOutSerialMs);
    case tpDll:
        return std::make_unique<PortaIndisponivel>(
            u"DLL "_s + m_porta, u"A porta DLL (%1) não está disponível no Linux."_s.arg(m_porta));
    case tpUsb: {
        const QString caminho
            = porta.alvo.isEmpty() ? primeiraImpressoraUsb(PastaDispositivosUsb) : porta.alvo;
        if (!caminho.isEmpty())
            return std::make_unique<PortaArquivoDispositivo>(u"USB"_s, caminho);
        if (ativando)
            throw Erro(u"Nenhuma impressora USB encontrada em %1. Verifique se a impressora está "
                       u"ligada e conectada."_s.arg(PastaDispositivosUsb));
        return std::make_unique<PortaIndisponivel>(
            u"USB (nenhuma impressora encontrada)"_s, QString());
    }
    case tpNaoReconhecida:
        break;
    }
    return std::make_unique<PortaIndisponivel>(u"Porta não reconhecida "_s + m_porta,
        u"Porta \"%1\" não reconhecida: não é uma impressora instalada no CUPS nem um "
        u"caminho de arquivo."_s.arg(m_porta));
}

void TRvtDevice::Ativar()
{
    if (Ativo())
        return;
    if (m_porta.isEmpty())
        throw Erro(u"Porta não definida"_s);
    std::unique_ptr<PortaDispositivo> porta = criarPorta(true);
    porta->abrir();
    m_dispositivo = std::move(porta);
}

void TRvtDevice::Desativar()
{
    if (!m_dispositivo)
        return;
    m_dispositivo->fechar();
    m_dispositivo.reset();
}

void TRvtDevice::EnviaString(const QByteArray &bytes)
{
    if (!m_dispositivo)
        throw Erro(u"O dispositivo da porta \"%1\" não está ativo"_s.arg(m_porta));
    if (!bytes.isEmpty())
        m_dispositivo->escrever(bytes);
}

QString TRvtDevice::DeviceToString() const
{
    if (m_dispositivo)
        return m_dispositivo->descricao();
    if (m_porta.isEmpty())
        return u"Porta não definida"_s;
    return criarPorta(false)->descricao();
}

void TRvtDevice::DetectarImpressora(TRvtUSBHardwareType &tipo, int &modelo)
{
    // The Linux ports give no identification of the attached device.
    const TRvtTipoPorta porta = TipoPorta();
    if (porta != TRvtTipoPorta::tpSerial && porta != TRvtTipoPorta::tpUsb)
        return;
    tipo = TRvtUSBHardwareType::htUnknown;
    modelo = 0;
}

QStringList TRvtDevice::AcharPortasSeriais(int maximo)
{
    QStringList portas;
    const QList<QSerialPortInfo> presentes = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : presentes) {
        const QString caminho = info.systemLocation();
        if (caminho.startsWith(u"/dev/ttyS") || caminho.startsWith(u"/dev/ttyUSB")
            || caminho.startsWith(u"/dev/ttyACM"))
            portas.append(caminho);
    }
    portas = ordenadosPorNumero(portas);
    return portas.mid(0, std::max(maximo, 0));
}
