#include "TRvtETQCmdList.h"

#include <algorithm>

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
    QByteArray texto(tamanho, Qt::Uninitialized);
    char *destino = texto.data();
    for (const QByteArray &item : m_itens) {
        destino = std::copy(item.begin(), item.end(), destino);
        *destino++ = '\r';
        *destino++ = '\n';
    }
    return texto;
}
