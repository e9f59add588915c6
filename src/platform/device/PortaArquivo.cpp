#include "PortaArquivo.h"

#include "Erro.h"

#include <QFile>

using namespace Qt::StringLiterals;

PortaArquivo::PortaArquivo(QString caminho)
    : m_caminho(std::move(caminho))
{ }

void PortaArquivo::abrir()
{
    QFile arquivo(m_caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Erro(
            u"Não foi possível abrir o arquivo %1: %2"_s.arg(m_caminho, arquivo.errorString()));
}

void PortaArquivo::escrever(const QByteArray &bytes)
{
    // Reopened for every job so that a reader (the preview) sees each job complete.
    QFile arquivo(m_caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Erro(
            u"Não foi possível abrir o arquivo %1: %2"_s.arg(m_caminho, arquivo.errorString()));
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw Erro(
            u"Não foi possível gravar no arquivo %1: %2"_s.arg(m_caminho, arquivo.errorString()));
}

QString PortaArquivo::descricao() const
{
    return u"Arquivo "_s + m_caminho;
}
