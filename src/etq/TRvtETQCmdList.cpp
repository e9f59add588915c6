#include "TRvtETQCmdList.h"

qsizetype TRvtETQCmdList::Add(const QByteArray &comando)
{
    if (comando.isEmpty())
        return -1;
    m_itens.append(comando);
    return m_itens.size() - 1;
}

void TRvtETQCmdList::Insert(qsizetype posicao, const QByteArray &comando)
{
    if (!comando.isEmpty())
        m_itens.insert(posicao, comando);
}

QByteArray TRvtETQCmdList::Text() const
{
    qsizetype tamanho = 0;
    for (const QByteArray &item : m_itens)
        tamanho += item.size() + 2;
    QByteArray texto;
    texto.reserve(tamanho);
    for (const QByteArray &item : m_itens) {
        texto.append(item);
        texto.append("\r\n", 2);
    }
    return texto;
}
