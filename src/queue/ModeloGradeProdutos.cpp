#include "ModeloGradeProdutos.h"

#include "Erro.h"
#include "TDmPrincipal.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString kColunasSelecionadas
    = u"nome_produto, valor_produto, cod_ean, obs, cod_interno, tamanho, sigla_unidade, "
      u"valor_atacado, qtd_atacado_inicio, caminho_imagem, data_cadastro"_s;

constexpr int kCaracteresPesquisados = 17;
constexpr int kPixelsPorCaractere = 6;

} // namespace

ModeloGradeProdutos::ModeloGradeProdutos(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int ModeloGradeProdutos::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_totalLinhas;
}

int ModeloGradeProdutos::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloGradeProdutos::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return celula(index.row(), index.column());
}

QVariant ModeloGradeProdutos::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titulos {u"Nome Produto"_s, u"Valor Produto"_s, u"Cod EAN"_s, u"Cor"_s,
        u"Cód. Reduzido"_s, u"Tamanho"_s, u"Sigla"_s, u"Valor Atacado"_s, u"Qtd. Atacado"_s,
        u"Cam. Imagem"_s, u"Data Cadastro"_s};
    return titulos.value(section);
}

int ModeloGradeProdutos::larguraPadrao(int coluna)
{
    static constexpr int larguras[NumColunas] = {0, 75, 100, 100, 80, 50, 50, 70, 70, 0, 0};
    return coluna >= 0 && coluna < NumColunas ? larguras[coluna] : 0;
}

QString ModeloGradeProdutos::textoDoValor(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        QString numero = QString::number(valor.toDouble(), 'f', 3);
        while (numero.endsWith(u'0'))
            numero.chop(1);
        if (numero.endsWith(u'.'))
            numero.chop(1);
        return numero.replace(u'.', u',');
    }
    case QMetaType::QDateTime: {
        const QDateTime quando = valor.toDateTime();
        // A time of midnight is not shown, as with every date of the program.
        if (quando.time() == QTime(0, 0))
            return quando.toString(u"dd/MM/yyyy"_s);
        return quando.toString(u"dd/MM/yyyy HH:mm:ss"_s);
    }
    case QMetaType::QDate:
        return valor.toDate().toString(u"dd/MM/yyyy"_s);
    default:
        return valor.toString();
    }
}

ModeloGradeProdutos::Linha ModeloGradeProdutos::montarLinha(
    const QSqlQuery &query, bool zeroNosPrecos)
{
    Linha linha;
    for (int coluna = 0; coluna < NumColunas; ++coluna) {
        linha.inicio[std::size_t(coluna)] = quint16(linha.texto.size());
        QString texto = textoDoValor(query.value(coluna));
        if (zeroNosPrecos && texto.isEmpty() && (coluna == ColValor || coluna == ColValorAtacado))
            texto = u"0"_s;
        linha.texto += texto;
    }
    linha.inicio[NumColunas] = quint16(linha.texto.size());
    return linha;
}

void ModeloGradeProdutos::PopulaGridProdutos(QSqlQuery &query)
{
    query.setForwardOnly(true);
    TDmPrincipal::executar(
        query, u"select "_s + kColunasSelecionadas + u" from produto order by data_alt desc"_s);
    QList<Linha> linhas;
    int largura = -1;
    while (query.next()) {
        Linha linha = montarLinha(query, false);
        const int nome = int(linha.inicio[1]) * kPixelsPorCaractere;
        if (largura < 0)
            largura = int(linha.inicio[1]) * 2;
        largura = std::max(largura, nome);
        linhas.append(std::move(linha));
    }
    query.finish();
    beginResetModel();
    m_linhas = std::move(linhas);
    m_totalLinhas = int(m_linhas.size());
    m_larguraNome = std::max(largura, 0);
    endResetModel();
}

int ModeloGradeProdutos::pesquisar(QSqlQuery &query, const QString &texto)
{
    m_linhas.clear();
    if (m_totalLinhas > 0)
        emit dataChanged(index(0, 0), index(m_totalLinhas - 1, NumColunas - 1));

    const QString padrao = u'%' + texto.left(kCaracteresPesquisados).toUpper() + u'%';
    query.setForwardOnly(true);
    if (!query.prepare(sqlPesquisa()))
        throw Erro(query.lastError().text());
    query.bindValue(u":prodstr"_s, padrao);
    TDmPrincipal::executar(query);
    QList<Linha> linhas;
    int encontrados = 0;
    while (query.next()) {
        ++encontrados;
        // Results past the grid's rows have no row to show them.
        if (linhas.size() < m_totalLinhas)
            linhas.append(montarLinha(query, true));
    }
    query.finish();
    if (!linhas.isEmpty()) {
        m_linhas = std::move(linhas);
        emit dataChanged(index(0, 0), index(int(m_linhas.size()) - 1, NumColunas - 1));
    }
    return encontrados;
}

QString ModeloGradeProdutos::sqlPesquisa()
{
    // The short rows of produto_busca are scanned first (see busca_produtos.sql);
    // only the products found there are read and checked on their own columns,
    // which keeps the result exactly that of the three LIKEs. The plan is fixed:
    // reading produto first would scan the wide rows the search table is there
    // to avoid.
    return u"select "_s + kColunasSelecionadas
        + u" from produto_busca b join produto p on p.id_produto = b.id_produto "
          u"where b.texto like :prodstr and (upper(p.nome_produto) like :prodstr "
          u"or upper(p.cod_ean) like :prodstr or upper(p.cod_interno) like :prodstr) "
          u"plan sort (join (b natural, p index (idx_produto_id_produto))) "
          u"order by p.data_alt desc"_s;
}

QString ModeloGradeProdutos::celula(int linha, int coluna) const
{
    if (linha < 0 || linha >= m_linhas.size() || coluna < 0 || coluna >= NumColunas)
        return {};
    const Linha &l = m_linhas.at(linha);
    const qsizetype inicio = l.inicio[std::size_t(coluna)];
    return l.texto.mid(inicio, l.inicio[std::size_t(coluna) + 1] - inicio);
}

QStringList ModeloGradeProdutos::linha(int linha) const
{
    QStringList celulas;
    for (int coluna = 0; coluna < NumColunas; ++coluna)
        celulas.append(celula(linha, coluna));
    return celulas;
}
