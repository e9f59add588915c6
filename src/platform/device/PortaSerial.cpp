#include "PortaSerial.h"

#include "Erro.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QSerialPort::BaudRate velocidade = QSerialPort::Baud9600;

} // namespace

PortaSerial::PortaSerial(QString caminho, int timeOutMs)
    : m_caminho(std::move(caminho))
    , m_timeOutMs(timeOutMs)
{ }

void PortaSerial::abrir()
{
    m_porta.setPortName(m_caminho);
    m_porta.setBaudRate(velocidade);
    m_porta.setDataBits(QSerialPort::Data8);
    m_porta.setParity(QSerialPort::NoParity);
    m_porta.setStopBits(QSerialPort::OneStop);
    m_porta.setFlowControl(QSerialPort::NoFlowControl);
    if (m_porta.open(QIODevice::WriteOnly))
        return;
    if (m_porta.error() == QSerialPort::PermissionError)
        throw Erro(mensagemSemPermissao(m_caminho, u"dialout"_s));
    throw Erro(
        u"Não foi possível abrir a porta serial %1: %2"_s.arg(m_caminho, m_porta.errorString()));
}

void PortaSerial::fechar()
{
    m_porta.close();
}

void PortaSerial::escrever(const QByteArray &bytes)
{
    if (m_porta.write(bytes) != bytes.size())
        throw Erro(u"Não foi possível enviar os dados para a porta serial %1: %2"_s.arg(
            m_caminho, m_porta.errorString()));
    while (m_porta.bytesToWrite() > 0) {
        if (!m_porta.waitForBytesWritten(m_timeOutMs)) {
            const QString motivo = m_porta.error() == QSerialPort::TimeoutError
                ? u"a impressora não recebeu dados por %1 ms"_s.arg(m_timeOutMs)
                : m_porta.errorString();
            m_porta.clear(QSerialPort::Output);
            throw Erro(u"Não foi possível enviar os dados para a porta serial %1: %2"_s.arg(
                m_caminho, motivo));
        }
    }
}

QString PortaSerial::descricao() const
{
    return u"Serial %1 %2,8,N,1"_s.arg(m_caminho).arg(int(velocidade));
}
