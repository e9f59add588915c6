#include "FilaImpressao.h"

#include "Cp1252.h"

#include <QFont>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString cortado(const QString &texto, int tamanho)
{
    return Cp1252::decode(Cp1252::encode(texto).left(tamanho));
}

template<typename Item> auto *campoTexto(Item &item, int coluna)
{
    using Ponteiro = decltype(&item.PRODUTO);
    switch (coluna) {
    case FilaImpressao::ColProduto:
        return &item.PRODUTO;
    case FilaImpressao::ColValor:
        return &item.VALOR;
    case FilaImpressao::ColValorAtacado:
        return &item.VALOR_ATACADO;
    case FilaImpressao::ColCodBarras:
        return &item.CODBARRAS;
    case FilaImpressao::ColCodInterno:
        return &item.CODINTERNO;
    case FilaImpressao::ColCor:
        return &item.COR;
    case FilaImpressao::ColTamanho:
        return &item.TAMANHO;
    default:
        return Ponteiro {};
    }
}

int tamanhoDaColuna(int coluna)
{
    return coluna == FilaImpressao::ColProduto ? 200 : 100;
}

bool antes(const ItemFila &a, const ItemFila &b)
{
    return std::pair(a.pagina, a.Seq) < std::pair(b.pagina, b.Seq);
}

} // namespace

FilaImpressao::FilaImpressao(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int FilaImpressao::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_itens.size());
}

int FilaImpressao::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVariant FilaImpressao::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == ColExcluir)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const ItemFila &item = m_itens.at(index.row());
    switch (index.column()) {
    case ColQtdImp:
        return item.qtdimp;
    case ColExcluir:
        return role == Qt::DisplayRole ? QVariant(u"Excluir"_s) : QVariant();
    case ColSeq:
        return item.Seq;
    case ColPagina:
        return item.pagina;
    default:
        return *campoTexto(item, index.column());
    }
}

bool FilaImpressao::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    ItemFila &item = m_itens[index.row()];
    if (index.column() == ColQtdImp) {
        bool ok = false;
        const int quantidade = value.toString().trimmed().toInt(&ok);
        if (!ok)
            return false;
        item.qtdimp = quantidade;
    } else {
        *campoTexto(item, index.column())
            = cortado(value.toString(), tamanhoDaColuna(index.column()));
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags FilaImpressao::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
    case ColExcluir:
    case ColSeq:
    case ColPagina:
        return base;
    default:
        return base | Qt::ItemIsEditable;
    }
}

QVariant FilaImpressao::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::FontRole && section == ColQtdImp) {
        QFont negrito;
        negrito.setBold(true);
        return negrito;
    }
    if (role != Qt::DisplayRole)
        return {};
    static const QStringList titulos {u"QTD IMPRESSÃO"_s, u"PRODUTO"_s, u"VALOR"_s,
        u"VALOR ATACADO"_s, u"CÓDIGO DE BARRAS"_s, u"Excluir"_s, u"CÓDIGO INTERNO"_s, u"COR"_s,
        u"TAMANHO"_s, u"ETIQUETA"_s, u"PÁGINA"_s};
    return titulos.value(section);
}

int FilaImpressao::larguraPadrao(int coluna)
{
    static constexpr int larguras[NumColunas] = {100, 250, 85, 101, 150, 0, 150, 100, 0, 0, 0};
    return coluna >= 0 && coluna < NumColunas ? larguras[coluna] : 0;
}

std::pair<int, int> FilaImpressao::proximaPosicao(int colunas) const
{
    if (m_itens.isEmpty())
        return {1, 1};
    // Equality only: after a template lost columns, Seq keeps growing on its row.
    const ItemFila &ultimo = m_itens.constLast();
    if (ultimo.Seq == colunas)
        return {1, ultimo.pagina + 1};
    return {ultimo.Seq + 1, ultimo.pagina};
}

void FilaImpressao::adicionar(ItemFila item)
{
    for (auto [campo, tamanho] :
        {std::pair(&item.EMPRESA, 200), {&item.COMPLEMENTO, 200}, {&item.PRODUTO, 200},
            {&item.VALOR, 100}, {&item.VALOR_ATACADO, 100}, {&item.CODBARRAS, 100},
            {&item.CODINTERNO, 100}, {&item.COR, 100}, {&item.TAMANHO, 100}, {&item.SIGLA, 5},
            {&item.INF1, 200}, {&item.INF2, 200}, {&item.INF3, 20}, {&item.CAMPOEDITAVEL, 50},
            {&item.CaminhoImagem, 255}, {&item.DATACADASTRO, 30}})
        *campo = cortado(*campo, tamanho);
    const auto posicao = std::upper_bound(m_itens.cbegin(), m_itens.cend(), item, antes);
    const int linha = int(posicao - m_itens.cbegin());
    beginInsertRows({}, linha, linha);
    m_itens.insert(linha, std::move(item));
    endInsertRows();
}

void FilaImpressao::excluir(int linha)
{
    if (linha < 0 || linha >= m_itens.size())
        return;
    beginRemoveRows({}, linha, linha);
    m_itens.removeAt(linha);
    endRemoveRows();
}

void FilaImpressao::limpar()
{
    beginResetModel();
    m_itens.clear();
    endResetModel();
}
