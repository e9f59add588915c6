#include "PortaIndisponivel.h"

#include "Erro.h"

PortaIndisponivel::PortaIndisponivel(QString descricao, QString mensagem)
    : m_descricao(std::move(descricao))
    , m_mensagem(std::move(mensagem))
{ }

void PortaIndisponivel::abrir()
{
    throw Erro(m_mensagem);
}

void PortaIndisponivel::escrever(const QByteArray &)
{
    throw Erro(m_mensagem);
}
