#include "PortaArquivoDispositivo.h"

#include "Erro.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

PortaArquivoDispositivo::PortaArquivoDispositivo(QString rotulo, QString caminho, Abridor abridor)
    : m_rotulo(std::move(rotulo))
    , m_caminho(std::move(caminho))
    , m_abridor(std::move(abridor))
{ }

PortaArquivoDispositivo::~PortaArquivoDispositivo()
{
    fechar();
}

int PortaArquivoDispositivo::abrirComOpen(const char *caminho, int flags)
{
    return ::open(caminho, flags);
}

void PortaArquivoDispositivo::abrir()
{
    m_descritor = m_abridor(QFile::encodeName(m_caminho).constData(), O_WRONLY | O_CLOEXEC);
    if (m_descritor >= 0)
        return;
    const int erro = errno;
    if (erro == EACCES || erro == EPERM)
        throw Erro(mensagemSemPermissao(m_caminho, u"lp"_s));
    throw Erro(u"Não foi possível abrir a porta %1: %2"_s.arg(m_caminho, qt_error_string(erro)));
}

void PortaArquivoDispositivo::fechar()
{
    if (m_descritor >= 0)
        ::close(m_descritor);
    m_descritor = -1;
}

void PortaArquivoDispositivo::escrever(const QByteArray &bytes)
{
    qsizetype enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t escritos
            = ::write(m_descritor, bytes.constData() + enviados, size_t(bytes.size() - enviados));
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos < 0)
            throw Erro(u"Não foi possível enviar os dados para %1: %2"_s.arg(
                m_caminho, qt_error_string(errno)));
        enviados += escritos;
    }
}

QString PortaArquivoDispositivo::descricao() const
{
    return m_rotulo + u' ' + m_caminho;
}
