#pragma once

#include <QByteArray>
#include <QByteArrayList>

// The command texts of one job, exactly as the writer returned them. Empty texts
// are never stored, so a setting without a command leaves no blank line.
class TRvtETQCmdList final
{
public:
    // Index of the new item, or -1 when the text is empty.
    qsizetype Add(const QByteArray &comando);
    void Insert(qsizetype posicao, const QByteArray &comando);
    void Clear() { m_itens.clear(); }

    qsizetype Count() const { return m_itens.size(); }
    const QByteArray &operator[](qsizetype posicao) const { return m_itens[posicao]; }
    const QByteArrayList &Itens() const { return m_itens; }

    // Every item followed by CR LF, the last one included.
    QByteArray Text() const;

private:
    QByteArrayList m_itens;
};
