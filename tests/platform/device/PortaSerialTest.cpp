#include "Erro.h"
#include "TRvtDevice.h"

#include <QByteArray>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A pseudo-terminal stands in for the serial cable: the device writes to the
// terminal side, the test reads what arrives on the other side.
class CaboSerial
{
public:
    CaboSerial()
    {
        m_mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_mestre >= 0 && ::grantpt(m_mestre) == 0 && ::unlockpt(m_mestre) == 0)
            m_terminal = QString::fromLocal8Bit(::ptsname(m_mestre));
    }
    ~CaboSerial()
    {
        if (m_mestre >= 0)
            ::close(m_mestre);
    }
    CaboSerial(const CaboSerial &) = delete;
    CaboSerial &operator=(const CaboSerial &) = delete;

    // "/dev/pts/3"
    QString terminal() const { return m_terminal; }

    // Reads until `tamanho` bytes came or nothing more arrives for a while.
    QByteArray ler(qsizetype tamanho)
    {
        QByteArray recebidos;
        char bloco[4096];
        while (recebidos.size() < tamanho) {
            pollfd espera {m_mestre, POLLIN, 0};
            if (::poll(&espera, 1, 10000) != 1)
                break;
            const ssize_t lidos = ::read(m_mestre, bloco, sizeof(bloco));
            if (lidos <= 0)
                break;
            recebidos.append(bloco, lidos);
        }
        return recebidos;
    }

private:
    int m_mestre = -1;
    QString m_terminal;
};

} // namespace

TEST(PortaSerial, BytesPassUnchangedThroughTheTerminal)
{
    CaboSerial cabo;
    ASSERT_TRUE(cabo.terminal().startsWith(u"/dev/"_s));
    QByteArray enviado;
    for (int volta = 0; volta < 64; ++volta)
        for (int byte = 0; byte < 256; ++byte)
            enviado.append(char(byte));

    TRvtDevice device;
    // "\\.\X" names a device under /dev.
    device.setPorta(u"\\\\.\\"_s + cabo.terminal().mid(5));
    EXPECT_EQ(device.DeviceToString(), u"Serial %1 9600,8,N,1"_s.arg(cabo.terminal()));
    device.Ativar();
    QByteArray recebidos;
    std::thread leitor([&] { recebidos = cabo.ler(enviado.size()); });
    device.EnviaString(enviado);
    leitor.join();
    device.Desativar();
    ASSERT_EQ(recebidos.size(), enviado.size());
    EXPECT_TRUE(recebidos == enviado);
}

TEST(PortaSerial, APortThatTakesNothingEndsInAnError)
{
    // Nobody reads the other side: the terminal's buffer fills and writing stalls.
    CaboSerial cabo;
    ASSERT_TRUE(cabo.terminal().startsWith(u"/dev/"_s));
    TRvtDevice device;
    device.TimeOutSerialMs = 200;
    device.setPorta(u"\\\\.\\"_s + cabo.terminal().mid(5));
    device.Ativar();
    QString mensagem = u"(nenhum erro)"_s;
    try {
        device.EnviaString(QByteArray(1024 * 1024, 'x'));
    } catch (const Erro &erro) {
        mensagem = erro.mensagem();
    }
    EXPECT_EQ(mensagem,
        u"Não foi possível enviar os dados para a porta serial %1: a impressora não recebeu "
        u"dados por 200 ms"_s.arg(cabo.terminal()));
}
