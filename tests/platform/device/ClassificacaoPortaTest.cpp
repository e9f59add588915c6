#include "Erro.h"
#include "PortaTestSupport.h"
#include "TRvtDevice.h"
#include "TRvtTipoPorta.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TRvtTipoPorta;

namespace {

struct CasoClassificacao
{
    QString porta;
    TRvtTipoPorta tipo;
    QString alvo;
};

// The CUPS destinations the table pretends to be installed. "COM1" and "LPT1.txt"
// show that a port claimed by an earlier rule never reaches the CUPS lookup.
bool instalada(const QString &nome)
{
    static const QSet<QString> instaladas {u"Zebra"_s, u"Argox_OS214"_s, u"COM1"_s, u"LPT1.txt"_s};
    return instaladas.contains(nome);
}

} // namespace

TEST(ClassificacaoPorta, EveryRuleInOrder)
{
    const CasoClassificacao casos[] = {
        /* 0 */ {u"*"_s, tpRawPadrao, {}},
        /* 1 */ {u"  *  "_s, tpRawPadrao, {}},
        /* 2 */ {u"NULL"_s, tpNula, {}},
        /* 3 */ {u"null.txt"_s, tpNula, {}},
        /* 4 */ {u"TCP:10.0.0.5:9100"_s, tpTcp, u"10.0.0.5:9100"_s},
        /* 5 */ {u"tcp:impressora.local:9100"_s, tpTcp, u"impressora.local:9100"_s},
        /* 6 */ {u"RAW:Zebra"_s, tpRaw, u"Zebra"_s},
        /* 7 */ {u"raw:Argox_OS214"_s, tpRaw, u"Argox_OS214"_s},
        /* 8 */ {u"BTH:00:11:22:33:44:55"_s, tpBluetooth, u"00:11:22:33:44:55"_s},
        /* 9 */ {u"bth:etq.txt"_s, tpBluetooth, u"etq.txt"_s},
        /* 10 */ {u"FILE:/tmp/etq.prn"_s, tpArquivo, u"/tmp/etq.prn"_s},
        /* 11 */ {u"/tmp/Etq.TXT"_s, tpArquivo, u"/tmp/Etq.TXT"_s},
        /* 12 */ {u"etq.txt"_s, tpArquivo, u"etq.txt"_s},
        /* 13 */ {u"LPT1.txt"_s, tpArquivo, u"LPT1.txt"_s},
        /* 14 */ {u"LPT1"_s, tpParalela, u"/dev/lp0"_s},
        /* 15 */ {u"lpt2"_s, tpParalela, u"/dev/lp1"_s},
        /* 16 */ {u"LPT0"_s, tpParalela, {}},
        /* 17 */ {u"/dev/lp0"_s, tpParalela, u"/dev/lp0"_s},
        /* 18 */ {u"COM1"_s, tpSerial, u"/dev/ttyS0"_s},
        /* 19 */ {u"com10"_s, tpSerial, u"/dev/ttyS9"_s},
        /* 20 */ {u"COMX"_s, tpSerial, {}},
        /* 21 */ {u"\\\\.\\COM12"_s, tpSerial, u"/dev/ttyS11"_s},
        /* 22 */ {u"\\\\.\\ttyUSB0"_s, tpSerial, u"/dev/ttyUSB0"_s},
        /* 23 */ {u"/dev/ttyACM0"_s, tpSerial, u"/dev/ttyACM0"_s},
        /* 24 */ {u"DLL"_s, tpDll, u"DLL"_s},
        /* 25 */ {u"/dev/usb/lp1"_s, tpUsb, u"/dev/usb/lp1"_s},
        /* 26 */ {u"USB"_s, tpUsb, {}},
        /* 27 */ {u"usb001"_s, tpUsb, {}},
        /* 28 */ {u"\\\\?\\usb#vid_0a5f&pid_00d3"_s, tpUsb, {}},
        /* 29 */ {u"Zebra"_s, tpRaw, u"Zebra"_s},
        /* 30 */ {u" Argox_OS214 "_s, tpRaw, u"Argox_OS214"_s},
        /* 31 */ {u"\\\\servidor\\zebra"_s, tpArquivo, u"\\\\servidor\\zebra"_s},
        /* 32 */ {u"saida/etq.prn"_s, tpArquivo, u"saida/etq.prn"_s},
        /* 33 */ {u"Inexistente"_s, tpNaoReconhecida, u"Inexistente"_s},
    };
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const TRvtPortaClassificada resultado = ClassificarPorta(casos[linha].porta, instalada);
        EXPECT_EQ(resultado.tipo, casos[linha].tipo);
        EXPECT_EQ(resultado.alvo, casos[linha].alvo);
    }
}

TEST(TRvtDevicePorta, IsTrimmedAndLptComAreUpperCased)
{
    const std::pair<QString, QString> casos[] = {
        /* 0 */ {u"  lpt1 "_s, u"LPT1"_s},
        /* 1 */ {u"com3"_s, u"COM3"_s},
        /* 2 */ {u"Com1"_s, u"COM1"_s},
        /* 3 */ {u"raw:Zebra"_s, u"raw:Zebra"_s},
        /* 4 */ {u" /tmp/Etq.txt "_s, u"/tmp/Etq.txt"_s},
        /* 5 */ {u"tcp:10.0.0.5:9100"_s, u"tcp:10.0.0.5:9100"_s},
        /* 6 */ {u"   "_s, QString()},
    };
    TRvtDevice device;
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        device.setPorta(casos[linha].first);
        EXPECT_EQ(device.Porta(), casos[linha].second);
    }
}

TEST(TRvtDevicePorta, EmptyPortCannotBeActivated)
{
    TRvtDevice device;
    EXPECT_EQ(mensagemDe([&] { device.Ativar(); }), u"Porta não definida"_s);
    device.setPorta(u"  "_s);
    EXPECT_EQ(mensagemDe([&] { device.Ativar(); }), u"Porta não definida"_s);
    EXPECT_FALSE(device.Ativo());
}

TEST(TRvtDevicePorta, CannotChangeWhileActive)
{
    TRvtDevice device;
    device.setPorta(u"NULL"_s);
    device.Ativar();
    ASSERT_TRUE(device.Ativo());
    EXPECT_EQ(mensagemDe([&] { device.setPorta(u"LPT1"_s); }),
        u"Não é possível mudar a Porta com o Dispositivo Ativo"_s);
    EXPECT_EQ(device.Porta(), u"NULL"_s);
    device.EnviaString("descartado"_ba);
    device.Desativar();
    EXPECT_FALSE(device.Ativo());
    device.setPorta(u"LPT1"_s);
    EXPECT_EQ(device.Porta(), u"LPT1"_s);
}

TEST(TRvtDevicePorta, SendingNeedsAnActiveDevice)
{
    TRvtDevice device;
    device.setPorta(u"NULL"_s);
    EXPECT_EQ(mensagemDe([&] { device.EnviaString("x"_ba); }),
        u"O dispositivo da porta \"NULL\" não está ativo"_s);
}

TEST(TRvtDevicePorta, DescriptionForTheLog)
{
    const std::pair<QString, QString> casos[] = {
        /* 0 */ {u"TCP:127.0.0.1:9100"_s, u"TCP 127.0.0.1:9100"_s},
        /* 1 */ {u"/tmp/x.txt"_s, u"Arquivo /tmp/x.txt"_s},
        /* 2 */ {u"FILE:saida.prn"_s, u"Arquivo saida.prn"_s},
        /* 3 */ {u"COM1"_s, u"Serial /dev/ttyS0 9600,8,N,1"_s},
        /* 4 */ {u"RAW:impressora"_s, u"CUPS raw impressora"_s},
        /* 5 */ {u"*"_s, u"CUPS raw (impressora padrão)"_s},
        /* 6 */ {u"NULL"_s, u"Nulo"_s},
        /* 7 */ {u"LPT1"_s, u"Paralela /dev/lp0"_s},
        /* 8 */ {u"/dev/usb/lp0"_s, u"USB /dev/usb/lp0"_s},
        /* 9 */ {u"BTH:00:11"_s, u"Bluetooth 00:11"_s},
        /* 10 */ {u"DLL"_s, u"DLL DLL"_s},
        /* 11 */ {u"LPT0"_s, u"Paralela"_s},
        /* 12 */ {QString(), u"Porta não definida"_s},
    };
    TRvtDevice device;
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        device.setPorta(casos[linha].first);
        EXPECT_EQ(device.DeviceToString(), casos[linha].second);
    }
}

TEST(TRvtDevicePorta, PortsThatCannotBeOpenedHereSayWhy)
{
    const std::pair<QString, QString> casos[] = {
        /* 0 */ {u"BTH:00:11"_s, u"A porta Bluetooth (BTH:00:11) não está disponível no Linux."_s},
        /* 1 */ {u"DLL"_s, u"A porta DLL (DLL) não está disponível no Linux."_s},
        /* 2 */ {u"LPT0"_s, u"Porta inválida: \"LPT0\""_s},
        /* 3 */ {u"COMX"_s, u"Porta inválida: \"COMX\""_s},
        /* 4 */ {u"RAW:"_s, u"Porta inválida: \"RAW:\""_s},
        /* 5 */ {u"FILE:"_s, u"Porta inválida: \"FILE:\""_s},
        /* 6 */
        {u"TCP:10.0.0.5"_s,
            u"Endereço TCP inválido: \"10.0.0.5\". Use TCP:endereço:porta, por exemplo "
            u"TCP:192.168.0.10:9100."_s},
        /* 7 */
        {u"TCP:10.0.0.5:99999"_s,
            u"Endereço TCP inválido: \"10.0.0.5:99999\". Use TCP:endereço:porta, por exemplo "
            u"TCP:192.168.0.10:9100."_s},
        /* 8 */
        {u"Inexistente"_s,
            u"Porta \"Inexistente\" não reconhecida: não é uma impressora instalada no CUPS "
            u"nem um caminho de arquivo."_s},
    };
    TRvtDevice device;
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        device.setPorta(casos[linha].first);
        EXPECT_EQ(mensagemDe([&] { device.Ativar(); }), casos[linha].second);
        EXPECT_FALSE(device.Ativo());
    }
}

TEST(TRvtDevicePorta, OnlySerialAndUsbPortsAnswerTheDetection)
{
    struct Caso
    {
        QString porta;
        TRvtUSBHardwareType tipo;
        int modelo;
    };
    const Caso casos[] = {
        /* 0 */ {u"COM1"_s, TRvtUSBHardwareType::htUnknown, 0},
        /* 1 */ {u"/dev/usb/lp0"_s, TRvtUSBHardwareType::htUnknown, 0},
        /* 2 */ {u"USB"_s, TRvtUSBHardwareType::htUnknown, 0},
        /* 3 */ {u"NULL"_s, TRvtUSBHardwareType::htLabelPrinter, 3},
        /* 4 */ {u"TCP:127.0.0.1:9100"_s, TRvtUSBHardwareType::htLabelPrinter, 3},
        /* 5 */ {u"LPT1"_s, TRvtUSBHardwareType::htLabelPrinter, 3},
        /* 6 */ {u"etq.txt"_s, TRvtUSBHardwareType::htLabelPrinter, 3},
    };
    TRvtDevice device;
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        device.setPorta(casos[linha].porta);
        TRvtUSBHardwareType tipo = TRvtUSBHardwareType::htLabelPrinter;
        int modelo = 3;
        device.DetectarImpressora(tipo, modelo);
        EXPECT_EQ(tipo, casos[linha].tipo);
        EXPECT_EQ(modelo, casos[linha].modelo);
    }
}

TEST(TRvtDevicePorta, SerialPortListIsBoundedAndPresent)
{
    const QStringList todas = TRvtDevice::AcharPortasSeriais();
    EXPECT_LE(todas.size(), 64);
    for (const QString &porta : todas) {
        SCOPED_TRACE(porta.toStdString());
        EXPECT_TRUE(porta.startsWith(u"/dev/ttyS"_s) || porta.startsWith(u"/dev/ttyUSB"_s)
            || porta.startsWith(u"/dev/ttyACM"_s));
        EXPECT_TRUE(QFileInfo::exists(porta));
    }
    EXPECT_EQ(TRvtDevice::AcharPortasSeriais(1), todas.mid(0, 1));
    EXPECT_TRUE(TRvtDevice::AcharPortasSeriais(0).isEmpty());
}
