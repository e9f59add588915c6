#include "ProgressoTexto.h"

using namespace Qt::StringLiterals;

ProgressoTexto::ProgressoTexto(QTextStream &out)
    : m_out(out)
{ }

void ProgressoTexto::aguarde(const QString &fase)
{
    m_out << fase << Qt::endl;
}

void ProgressoTexto::contagem(const QString &texto)
{
    m_contagem = texto;
}

void ProgressoTexto::progresso(int posicao, int maximo)
{
    // One line per page, not per product.
    if (posicao > 0 && posicao == maximo && !m_contagem.isEmpty()) {
        m_out << m_contagem << Qt::endl;
        m_contagem.clear();
    }
}

void ProgressoTexto::salvandoLogs(bool visivel)
{
    if (visivel)
        m_out << u"Salvando Logs..."_s << Qt::endl;
}

void ProgressoTexto::aviso(const QString &titulo, const QString &texto)
{
    m_out << titulo << u": "_s << texto << Qt::endl;
}
