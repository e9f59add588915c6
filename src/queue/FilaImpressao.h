#pragma once

#include "ItemFila.h"

#include <QAbstractTableModel>
#include <QList>
#include <utility>

// The print queue (CdsFila), kept in "pagina; seq" order: the order the queue
// grid shows and printing walks. Lives in memory only.
class FilaImpressao final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilaImpressao)

public:
    // The queue grid's columns (DBGrid2), in its order.
    enum Coluna
    {
        ColQtdImp,
        ColProduto,
        ColValor,
        ColValorAtacado,
        ColCodBarras,
        ColExcluir,
        ColCodInterno,
        ColCor,
        ColTamanho,
        ColSeq,
        ColPagina,
        NumColunas
    };

    explicit FilaImpressao(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    static int larguraPadrao(int coluna); // 0: the view's default

    // What printing walks: the rows in "pagina; seq" order.
    const QList<ItemFila> &itens() const { return m_itens; }

    // (Seq, pagina) of the next row for a template of `colunas` labels side by side.
    std::pair<int, int> proximaPosicao(int colunas) const;
    // Texts go through the single-byte code page and are cut to their field sizes.
    void adicionar(ItemFila item);
    void excluir(int linha);
    void limpar();

private:
    QList<ItemFila> m_itens;
};
