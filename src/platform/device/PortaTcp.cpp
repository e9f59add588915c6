#include "PortaTcp.h"

#include "Erro.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct EnderecoTcp
{
    QByteArray host;
    QByteArray servico;
};

// "10.0.0.5:9100", "impressora.local:9100" or "[fe80::1]:9100".
bool separarEndereco(const QString &endereco, EnderecoTcp &resultado)
{
    const qsizetype separador = endereco.lastIndexOf(u':');
    if (separador <= 0)
        return false;
    bool numero = false;
    const uint porta = endereco.mid(separador + 1).toUInt(&numero);
    if (!numero || porta == 0 || porta > 65535)
        return false;
    QString host = endereco.left(separador);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    resultado.host = host.toUtf8();
    resultado.servico = QByteArray::number(porta);
    return !host.isEmpty();
}

// Waits for `eventos` on the socket; false when the time ran out.
bool aguardar(int descritor, short eventos, int timeOutMs)
{
    pollfd espera {descritor, eventos, 0};
    for (;;) {
        const int prontos = ::poll(&espera, 1, timeOutMs);
        if (prontos < 0 && errno == EINTR)
            continue;
        return prontos != 0;
    }
}

} // namespace

PortaTcp::PortaTcp(QString endereco, int timeOutConexaoMs, int timeOutEscritaMs)
    : m_endereco(std::move(endereco))
    , m_timeOutConexaoMs(timeOutConexaoMs)
    , m_timeOutEscritaMs(timeOutEscritaMs)
{ }

PortaTcp::~PortaTcp()
{
    fechar();
}

void PortaTcp::falhaConexao(const QString &motivo) const
{
    throw Erro(u"Não foi possível conectar à impressora em %1: %2"_s.arg(m_endereco, motivo));
}

void PortaTcp::abrir()
{
    EnderecoTcp endereco;
    if (!separarEndereco(m_endereco, endereco))
        throw Erro(u"Endereço TCP inválido: \"%1\". Use TCP:endereço:porta, por exemplo "
                   u"TCP:192.168.0.10:9100."_s.arg(m_endereco));

    addrinfo pedido {};
    pedido.ai_family = AF_UNSPEC;
    pedido.ai_socktype = SOCK_STREAM;
    addrinfo *enderecos = nullptr;
    const int resolucao = ::getaddrinfo(
        endereco.host.constData(), endereco.servico.constData(), &pedido, &enderecos);
    if (resolucao != 0)
        falhaConexao(QString::fromLocal8Bit(::gai_strerror(resolucao)));

    const QDeadlineTimer prazo(m_timeOutConexaoMs);
    QString motivo;
    for (addrinfo *atual = enderecos; atual && m_descritor < 0; atual = atual->ai_next) {
        const int descritor = ::socket(atual->ai_family,
            atual->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, atual->ai_protocol);
        if (descritor < 0) {
            motivo = qt_error_string(errno);
            continue;
        }
        int erro = 0;
        if (::connect(descritor, atual->ai_addr, atual->ai_addrlen) < 0) {
            erro = errno;
            if (erro == EINPROGRESS) {
                if (!aguardar(descritor, POLLOUT, int(prazo.remainingTime()))) {
                    ::close(descritor);
                    motivo = u"a impressora não respondeu em %1 ms"_s.arg(m_timeOutConexaoMs);
                    break;
                }
                socklen_t tamanho = sizeof(erro);
                ::getsockopt(descritor, SOL_SOCKET, SO_ERROR, &erro, &tamanho);
            }
        }
        if (erro == 0)
            m_descritor = descritor;
        else {
            motivo = qt_error_string(erro);
            ::close(descritor);
        }
    }
    ::freeaddrinfo(enderecos);
    if (m_descritor < 0)
        falhaConexao(motivo);
}

void PortaTcp::fechar()
{
    if (m_descritor >= 0)
        ::close(m_descritor);
    m_descritor = -1;
}

void PortaTcp::escrever(const QByteArray &bytes)
{
    qsizetype enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t escritos = ::send(m_descritor, bytes.constData() + enviados,
            size_t(bytes.size() - enviados), MSG_NOSIGNAL);
        if (escritos >= 0) {
            enviados += escritos;
            continue;
        }
        const int erro = errno;
        if (erro == EINTR)
            continue;
        if (erro != EAGAIN && erro != EWOULDBLOCK)
            throw Erro(u"Não foi possível enviar os dados à impressora em %1: %2"_s.arg(
                m_endereco, qt_error_string(erro)));
        if (!aguardar(m_descritor, POLLOUT, m_timeOutEscritaMs))
            throw Erro(u"Não foi possível enviar os dados à impressora em %1: a impressora não "
                       u"recebeu dados por %2 ms"_s.arg(m_endereco)
                           .arg(m_timeOutEscritaMs));
    }
}

QString PortaTcp::descricao() const
{
    return u"TCP "_s + m_endereco;
}
