#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <array>

class QSqlQuery;

// The product grid (StringGridPro): the catalogue's rows as texts, 11 columns.
// A search writes its results over the first rows and blanks the others; the
// row count changes only with a full fill. Each row keeps its cells in one
// string, so a large catalogue costs one object per row.
class ModeloGradeProdutos final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeloGradeProdutos)

public:
    enum Coluna
    {
        ColNome,
        ColValor,
        ColCodEan,
        ColCor,
        ColCodInterno,
        ColTamanho,
        ColSigla,
        ColValorAtacado,
        ColQtdAtacado,
        ColCaminhoImagem,
        ColDataCadastro,
        NumColunas
    };

    explicit ModeloGradeProdutos(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static int larguraPadrao(int coluna);
    // 6 pixels per character of the longest name; 0 for an empty catalogue.
    int larguraNome() const { return m_larguraNome; }

    // Every product, newest change first, on the data module's general query.
    void PopulaGridProdutos(QSqlQuery &query);
    // Returns the number of products found; a failure leaves the grid blank and raises.
    int pesquisar(QSqlQuery &query, const QString &texto);
    // The statement of the search, with its one parameter :prodstr.
    static QString sqlPesquisa();

    // The 11 cells of a data row (0 = first); blank for a row past the content.
    QStringList linha(int linha) const;
    QString celula(int linha, int coluna) const;

private:
    struct Linha
    {
        QString texto;
        std::array<quint16, NumColunas + 1> inicio {};
    };
    static Linha montarLinha(const QSqlQuery &query, bool zeroNosPrecos);
    static QString textoDoValor(const QVariant &valor);

    QList<Linha> m_linhas; // written rows; rows past them are blank
    int m_totalLinhas = 0;
    int m_larguraNome = 0;
};
