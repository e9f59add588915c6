#include "Erro.h"
#include "PortaTestSupport.h"
#include "TRvtDevice.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Waits this long for the device side before a test's server gives up by itself.
constexpr int esperaServidorMs = 10000;

// A printer on 127.0.0.1: listens at once; `receberEmSegundoPlano` accepts one
// connection and reads it to its end on a thread.
class ImpressoraTcp
{
public:
    explicit ImpressoraTcp(int bufferRecepcao = 0)
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bufferRecepcao > 0)
            ::setsockopt(m_escuta, SOL_SOCKET, SO_RCVBUF, &bufferRecepcao, sizeof(bufferRecepcao));
        sockaddr_in endereco {};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_escuta, reinterpret_cast<sockaddr *>(&endereco), sizeof(endereco));
        ::listen(m_escuta, 4);
        socklen_t tamanho = sizeof(endereco);
        ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&endereco), &tamanho);
        m_porta = ntohs(endereco.sin_port);
    }
    ~ImpressoraTcp()
    {
        if (m_leitor.joinable())
            m_leitor.join();
        ::close(m_escuta);
    }
    ImpressoraTcp(const ImpressoraTcp &) = delete;
    ImpressoraTcp &operator=(const ImpressoraTcp &) = delete;

    QString porta() const { return u"TCP:127.0.0.1:%1"_s.arg(m_porta); }
    quint16 numero() const { return m_porta; }

    void receberEmSegundoPlano()
    {
        m_leitor = std::thread([this] {
            pollfd espera {m_escuta, POLLIN, 0};
            if (::poll(&espera, 1, esperaServidorMs) != 1)
                return;
            const int conexao = ::accept(m_escuta, nullptr, nullptr);
            char bloco[65536];
            for (;;) {
                pollfd dados {conexao, POLLIN, 0};
                if (::poll(&dados, 1, esperaServidorMs) != 1)
                    break;
                const ssize_t lidos = ::read(conexao, bloco, sizeof(bloco));
                if (lidos <= 0)
                    break;
                m_recebidos.append(bloco, lidos);
            }
            ::close(conexao);
        });
    }

    QByteArray recebidos()
    {
        m_leitor.join();
        return m_recebidos;
    }

private:
    int m_escuta = -1;
    quint16 m_porta = 0;
    std::thread m_leitor;
    QByteArray m_recebidos;
};

QByteArray padrao(qsizetype tamanho, quint32 semente)
{
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (qsizetype i = 0; i < tamanho; ++i) {
        semente = semente * 1103515245u + 12345u;
        bytes[i] = char(semente >> 24);
    }
    return bytes;
}

} // namespace

TEST(PortaTcp, EveryByteArrivesInOrder)
{
    ImpressoraTcp impressora;
    impressora.receberEmSegundoPlano();
    const QByteArray primeiro = padrao(3 * 1024 * 1024 + 17, 1);
    const QByteArray segundo = padrao(1024 * 1024, 2);
    TRvtDevice device;
    device.setPorta(impressora.porta());
    device.Ativar();
    device.EnviaString(primeiro);
    device.EnviaString("^XA^XZ\r\n"_ba);
    device.EnviaString(segundo);
    device.Desativar();
    const QByteArray recebidos = impressora.recebidos();
    ASSERT_EQ(recebidos.size(), primeiro.size() + 8 + segundo.size());
    EXPECT_TRUE(recebidos == primeiro + "^XA^XZ\r\n"_ba + segundo);
}

TEST(PortaTcp, ARefusedConnectionIsAnError)
{
    quint16 livre = 0;
    {
        const ImpressoraTcp fechada;
        livre = fechada.numero();
    }
    TRvtDevice device;
    device.setPorta(u"TCP:127.0.0.1:%1"_s.arg(livre));
    EXPECT_EQ(mensagemDe([&] { device.Ativar(); }),
        u"Não foi possível conectar à impressora em 127.0.0.1:%1: Connection refused"_s.arg(livre));
    EXPECT_FALSE(device.Ativo());
}

TEST(PortaTcp, APrinterThatNeverReadsEndsInAnError)
{
    // Accepted by the kernel, never read: the buffers fill and writing stalls.
    ImpressoraTcp impressora(4096);
    TRvtDevice device;
    device.TimeOutEscritaTcpMs = 300;
    device.setPorta(impressora.porta());
    device.Ativar();
    EXPECT_EQ(mensagemDe([&] { device.EnviaString(padrao(48 * 1024 * 1024, 3)); }),
        u"Não foi possível enviar os dados à impressora em 127.0.0.1:%1: a impressora não "
        u"recebeu dados por 300 ms"_s.arg(impressora.numero()));
}
