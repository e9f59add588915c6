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
    // The search tables of busca_produtos.sql: the block texts decide where to
    // look, the short product rows which products to read, and the product's own
    // columns decide, so the result is exactly that of the three LIKEs. The plans
    // are fixed: reading produto first would scan the wide rows the search tables
    // are there to avoid. 64 products per block, as in busca_produtos.sql. The
    // block texts are bytes (character set NONE, matched twice as fast); the cast
    // sends the search text in the bytes the product texts are stored in.
    static const QString colunas
        = u"p."_s + QString(kColunasSelecionadas).replace(u", "_s, u", p."_s);
    static const QString produtoConfere
        = u"b.texto like :prodstr and (upper(p.nome_produto) like :prodstr "
          u"or upper(p.cod_ean) like :prodstr or upper(p.cod_interno) like :prodstr)"_s;
    return u"select "_s + kColunasSelecionadas + u" from (select "_s + colunas
        + u", p.data_alt from produto_busca_bloco k "
          u"join produto_busca b on b.id_produto between k.bloco * 64 and k.bloco * 64 + 63 "
          u"join produto p on p.id_produto = b.id_produto "
          u"where k.texto like cast(:prodstr as varchar(100) character set win1254) "
          u"and not exists (select 1 from "
          u"produto_busca_pendente x where x.bloco = k.bloco) and "_s
        + produtoConfere
        + u" plan join (k natural, b index (pk_produto_busca), p index (idx_produto_id_produto)) "
          u"union all select "_s
        + colunas
        + u", p.data_alt from (select distinct bloco from produto_busca_pendente) x "
          u"join produto_busca b on b.id_produto between x.bloco * 64 and x.bloco * 64 + 63 "
          u"join produto p on p.id_produto = b.id_produto where "_s
        + produtoConfere
        + u" plan join (sort (x produto_busca_pendente natural), b index (pk_produto_busca), "
          u"p index (idx_produto_id_produto))) "
          u"order by data_alt desc"_s;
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
