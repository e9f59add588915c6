#include "ModeloCamposEtiqueta.h"

#include "CamposEtiqueta.h"
#include "TDmPrincipal.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTamanhoTexto = 50;

QVariantList valoresGravados(const CampoEtiqueta &campo)
{
    return {campo.fkEtiquetas, campo.descricao, campo.valorEditavel, campo.coluna, campo.linha,
        campo.fontes, campo.caracteres, campo.maxLinhas};
}

template<typename Campo> auto *inteiro(Campo &campo, int coluna)
{
    using Ponteiro = decltype(&campo.coluna);
    switch (coluna) {
    case ModeloCamposEtiqueta::ColColuna:
        return &campo.coluna;
    case ModeloCamposEtiqueta::ColLinha:
        return &campo.linha;
    case ModeloCamposEtiqueta::ColFonte:
        return &campo.fontes;
    case ModeloCamposEtiqueta::ColCaracteres:
        return &campo.caracteres;
    case ModeloCamposEtiqueta::ColMaxLinhas:
        return &campo.maxLinhas;
    default:
        return Ponteiro {};
    }
}

} // namespace

ModeloCamposEtiqueta::ModeloCamposEtiqueta(TDmPrincipal &dataModule, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataModule(dataModule)
{ }

int ModeloCamposEtiqueta::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_linhas.size());
}

int ModeloCamposEtiqueta::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloCamposEtiqueta::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const CampoEtiqueta &campo = m_linhas.at(index.row());
    switch (index.column()) {
    case ColCampo:
        return campo.descricao;
    case ColValorEditavel:
        return campo.valorEditavel;
    case ColExcluir:
        return role == Qt::DisplayRole ? QVariant(u"Excluir"_s) : QVariant();
    default:
        return *inteiro(campo, index.column());
    }
}

bool ModeloCamposEtiqueta::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString texto = value.toString();
    CampoEtiqueta novo = m_linhas.at(index.row());
    if (index.column() == ColCampo) {
        novo.descricao = texto.left(kTamanhoTexto);
    } else if (index.column() == ColValorEditavel) {
        novo.valorEditavel = texto.left(kTamanhoTexto);
    } else {
        bool ok = true;
        const int numero = texto.trimmed().isEmpty() ? 0 : texto.trimmed().toInt(&ok);
        if (!ok)
            return false;
        *inteiro(novo, index.column()) = numero;
    }
    if (novo == m_linhas.at(index.row()))
        return true;
    marcarPendente(index.row());
    m_linhas[index.row()] = novo;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), NumColunas - 1));
    return true;
}

Qt::ItemFlags ModeloCamposEtiqueta::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColExcluir)
        return base;
    if (index.column() == ColValorEditavel
        && CamposEtiqueta::valorEditavelSomenteLeitura(m_linhas.at(index.row()).descricao))
        return base;
    return base | Qt::ItemIsEditable;
}

QVariant ModeloCamposEtiqueta::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titulos {u"Campo"_s, u"Valor Campo Editável"_s, u"Coluna"_s,
        u"Linha"_s, u"T.Fonte"_s, u"Limite Caracteres"_s, u"Máximo Linhas"_s, QString()};
    return titulos.value(section);
}

void ModeloCamposEtiqueta::abrir(int codigoEtiqueta)
{
    QList<CampoEtiqueta> linhas;
    if (codigoEtiqueta != 0) {
        QSqlQuery query(m_dataModule.Conexao());
        TDmPrincipal::executar(query,
            u"select CODIGO, FK_ETIQUETAS, DESCRICAO, VALOR_EDITAVEL, COLUNA, LINHA, FONTES, "
            u"CARACTERES, MAXLINHAS from etiqueta_p_campos where FK_ETIQUETAS = ? "
            u"order by CODIGO"_s,
            {codigoEtiqueta});
        while (query.next()) {
            linhas.append(
                {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                    query.value(3).toString(), query.value(4).toInt(), query.value(5).toInt(),
                    query.value(6).toInt(), query.value(7).toInt(), query.value(8).toInt()});
        }
    }
    beginResetModel();
    m_linhas = std::move(linhas);
    m_codigoEtiqueta = codigoEtiqueta;
    m_pendente = -1;
    m_inserindo = false;
    endResetModel();
}

void ModeloCamposEtiqueta::marcarPendente(int linha)
{
    if (m_pendente == linha)
        return;
    // New rows are appended, so dropping one never moves `linha`.
    if (m_pendente >= 0)
        gravar();
    m_original = m_linhas.at(linha);
    m_pendente = linha;
    m_inserindo = false;
}

int ModeloCamposEtiqueta::inserir()
{
    if (m_codigoEtiqueta == 0 || !gravar())
        return -1;
    CampoEtiqueta novo;
    novo.fkEtiquetas = m_codigoEtiqueta;
    novo.codigo = m_dataModule.getLastIdEtqCampo();
    novo.coluna = 1;
    novo.caracteres = 10;
    novo.fontes = 1;
    novo.maxLinhas = 1;
    novo.linha = m_linhas.isEmpty() ? 1 : ProximaLinha();
    const int linha = int(m_linhas.size());
    beginInsertRows({}, linha, linha);
    m_linhas.append(novo);
    endInsertRows();
    m_pendente = linha;
    m_inserindo = true;
    return linha;
}

bool ModeloCamposEtiqueta::gravar()
{
    if (m_pendente < 0)
        return true;
    const CampoEtiqueta &campo = m_linhas.at(m_pendente);
    const std::pair<int, QString> verificacoes[] = {
        {campo.coluna, u"Selecione/digite a coluna."_s},
        {campo.linha, u"Selecione/digite a linha."_s},
        {campo.fontes, u"Selecione/digite o tamanho da fonte."_s},
        {campo.caracteres, u"Selecione/digite a quantidade de caracteres por linha."_s},
        {campo.maxLinhas, u"Selecione/digite a quantidade máxima de linhas."_s},
    };
    for (const auto &[valor, mensagem] : verificacoes) {
        if (valor == 0) {
            const QString motivo = mensagem;
            cancelar();
            emit linhaRecusada(motivo);
            return false;
        }
    }
    if (m_inserindo) {
        QVariantList valores {campo.codigo};
        valores.append(valoresGravados(campo));
        m_dataModule.executarComando(
            u"insert into etiqueta_p_campos (CODIGO, FK_ETIQUETAS, DESCRICAO, VALOR_EDITAVEL, "
            u"COLUNA, LINHA, FONTES, CARACTERES, MAXLINHAS) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            valores);
    } else {
        QVariantList valores = valoresGravados(campo);
        valores.append(campo.codigo);
        m_dataModule.executarComando(
            u"update etiqueta_p_campos set FK_ETIQUETAS = ?, DESCRICAO = ?, VALOR_EDITAVEL = ?, "
            u"COLUNA = ?, LINHA = ?, FONTES = ?, CARACTERES = ?, MAXLINHAS = ? "
            u"where CODIGO = ?"_s,
            valores);
    }
    m_pendente = -1;
    m_inserindo = false;
    return true;
}

void ModeloCamposEtiqueta::cancelar()
{
    if (m_pendente < 0)
        return;
    const int linha = m_pendente;
    m_pendente = -1;
    if (m_inserindo) {
        m_inserindo = false;
        beginRemoveRows({}, linha, linha);
        m_linhas.removeAt(linha);
        endRemoveRows();
        return;
    }
    m_linhas[linha] = m_original;
    emit dataChanged(index(linha, 0), index(linha, NumColunas - 1));
}

void ModeloCamposEtiqueta::excluir(int linha)
{
    if (linha < 0 || linha >= m_linhas.size())
        return;
    if (linha == m_pendente && m_inserindo) {
        cancelar();
        return;
    }
    m_dataModule.executarComando(
        u"delete from etiqueta_p_campos where CODIGO = ?"_s, {m_linhas.at(linha).codigo});
    if (linha == m_pendente)
        m_pendente = -1;
    else if (linha < m_pendente)
        --m_pendente;
    beginRemoveRows({}, linha, linha);
    m_linhas.removeAt(linha);
    endRemoveRows();
}

bool ModeloCamposEtiqueta::aoSairDaColuna(int linha, const ConfigIni &config)
{
    if (linha < 0 || linha >= m_linhas.size())
        return true;
    marcarPendente(linha);
    CampoEtiqueta &campo = m_linhas[linha];
    const QString valor
        = CamposEtiqueta::valorEditavelAoSair(campo.descricao, campo.valorEditavel, config);
    if (valor != campo.valorEditavel) {
        campo.valorEditavel = valor.left(kTamanhoTexto);
        emit dataChanged(index(linha, ColValorEditavel), index(linha, ColValorEditavel));
    }
    return gravar();
}

bool ModeloCamposEtiqueta::aceitaValorDigitado(int linha) const
{
    return linha >= 0 && linha < m_linhas.size()
        && m_linhas.at(linha).descricao == CamposEtiqueta::VALOR_CAMPO_EDITAVEL;
}

bool ModeloCamposEtiqueta::adicionarValor(int linha, const QString &valor)
{
    if (!aceitaValorDigitado(linha) || valor.isEmpty())
        return false;
    marcarPendente(linha);
    m_linhas[linha].valorEditavel = valor.left(kTamanhoTexto);
    emit dataChanged(index(linha, ColValorEditavel), index(linha, ColValorEditavel));
    return gravar();
}

int ModeloCamposEtiqueta::ProximaLinha()
{
    QSqlQuery query(m_dataModule.Conexao());
    TDmPrincipal::executar(query,
        u"Select * from etiqueta_p_campos epc where epc.fk_etiquetas = :Fk_etiquetas "
        u"Order by epc.linha"_s,
        {m_codigoEtiqueta});
    int proxima = 0;
    while (query.next())
        proxima = query.value(u"LINHA"_s).toInt() + query.value(u"MAXLINHAS"_s).toInt();
    return proxima;
}
