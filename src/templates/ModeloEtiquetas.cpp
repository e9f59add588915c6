#include "ModeloEtiquetas.h"

#include "TDmPrincipal.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

const Etiqueta kSemEtiqueta;

QStringList colunasGravadas()
{
    QStringList nomes;
    for (int i = 1; i < Etiqueta::NumColunas; ++i)
        nomes.append(Etiqueta::nomeColuna(static_cast<ColunaEtiqueta>(i)));
    return nomes;
}

QVariantList valoresGravados(const Etiqueta &etiqueta)
{
    QVariantList valores;
    for (int i = 1; i < Etiqueta::NumColunas; ++i)
        valores.append(etiqueta.valor(static_cast<ColunaEtiqueta>(i)));
    return valores;
}

} // namespace

ModeloEtiquetas::ModeloEtiquetas(TDmPrincipal &dataModule, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataModule(dataModule)
{ }

int ModeloEtiquetas::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_linhas.size());
}

int ModeloEtiquetas::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVariant ModeloEtiquetas::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const Etiqueta &etiqueta
        = index.row() == m_atual && m_emEdicao ? m_edicao : m_linhas.at(index.row());
    switch (index.column()) {
    case ColCodigo:
        return etiqueta.codigo();
    case ColDescricao:
        return etiqueta.descricao();
    case ColEditar:
        return u"Editar"_s;
    case ColExcluir:
        return u"Excluir"_s;
    default:
        return {};
    }
}

QVariant ModeloEtiquetas::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColCodigo:
        return u"Código"_s;
    case ColDescricao:
        return u"Descrição"_s;
    default:
        return QString();
    }
}

void ModeloEtiquetas::abrir()
{
    const int codigoAtual = temEtiquetaAtual() ? m_linhas.at(m_atual).codigo() : -1;
    QList<Etiqueta> linhas;
    // Prepared once, the shared QryEtiquetas keeps reading the snapshot of its first
    // run; a statement prepared for each read sees the stores made since.
    QSqlQuery query(m_dataModule.Conexao());
    TDmPrincipal::executar(query, u"select * from etiquetas_p"_s);
    while (query.next())
        linhas.append(Etiqueta::doRegistro(query.record()));

    beginResetModel();
    m_linhas = std::move(linhas);
    m_emEdicao = false;
    m_aberto = true;
    m_atual = m_linhas.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas.at(i).codigo() == codigoAtual)
            m_atual = i;
    }
    endResetModel();
    emit etiquetaAtualMudou();
}

void ModeloEtiquetas::setAtual(int linha)
{
    if (linha < 0 || linha >= m_linhas.size() || linha == m_atual)
        return;
    if (m_emEdicao)
        gravar();
    tornarAtual(linha);
}

void ModeloEtiquetas::tornarAtual(int linha)
{
    m_atual = linha;
    emit etiquetaAtualMudou();
}

const Etiqueta &ModeloEtiquetas::etiquetaAtual() const
{
    if (!temEtiquetaAtual())
        return kSemEtiqueta;
    return m_emEdicao ? m_edicao : m_linhas.at(m_atual);
}

void ModeloEtiquetas::iniciarEdicao()
{
    if (!temEtiquetaAtual() || m_emEdicao)
        return;
    m_edicao = m_linhas.at(m_atual);
    m_emEdicao = true;
}

void ModeloEtiquetas::editar(ColunaEtiqueta coluna, const QString &texto)
{
    if (!temEtiquetaAtual() || coluna == ColunaEtiqueta::CODIGO)
        return;
    iniciarEdicao();
    m_edicao.setTexto(coluna, texto);
    emit dataChanged(index(m_atual, ColDescricao), index(m_atual, ColDescricao));
}

void ModeloEtiquetas::gravar()
{
    if (!m_emEdicao)
        return;
    atualizar(m_edicao);
    m_linhas[m_atual] = m_edicao;
    m_emEdicao = false;
    emit dataChanged(index(m_atual, 0), index(m_atual, NumColunas - 1));
}

void ModeloEtiquetas::cancelar()
{
    if (!m_emEdicao)
        return;
    m_emEdicao = false;
    emit dataChanged(index(m_atual, 0), index(m_atual, NumColunas - 1));
    emit etiquetaAtualMudou();
}

void ModeloEtiquetas::atualizar(const Etiqueta &etiqueta)
{
    QStringList atribuicoes;
    for (const QString &coluna : colunasGravadas())
        atribuicoes.append(coluna + u" = ?"_s);
    QVariantList valores = valoresGravados(etiqueta);
    valores.append(etiqueta.codigo());
    m_dataModule.executarComando(
        u"update etiquetas_p set "_s + atribuicoes.join(u", "_s) + u" where CODIGO = ?"_s, valores);
}

void ModeloEtiquetas::inserirNoBanco(const Etiqueta &etiqueta)
{
    const QStringList colunas = colunasGravadas();
    QVariantList valores {etiqueta.codigo()};
    valores.append(valoresGravados(etiqueta));
    m_dataModule.executarComando(u"insert into etiquetas_p (CODIGO, "_s + colunas.join(u", "_s)
            + u") values (?"_s + u", ?"_s.repeated(colunas.size()) + u')',
        valores);
}

int ModeloEtiquetas::CadastrarEtiqueta(const QString &portaPadrao)
{
    if (m_emEdicao)
        gravar();
    abrir();
    int codigo = 1;
    {
        QSqlQuery query(m_dataModule.Conexao());
        TDmPrincipal::executar(query, u"select coalesce(max(CODIGO), 0) + 1 from etiquetas_p"_s);
        if (query.next())
            codigo = query.value(0).toInt();
    }
    const Etiqueta nova = Etiqueta::nova(codigo, portaPadrao);
    inserirNoBanco(nova);
    const int linha = int(m_linhas.size());
    beginInsertRows({}, linha, linha);
    m_linhas.append(nova);
    endInsertRows();
    tornarAtual(linha);
    return codigo;
}

void ModeloEtiquetas::excluir(int linha)
{
    if (linha < 0 || linha >= m_linhas.size())
        return;
    const int codigo = m_linhas.at(linha).codigo();
    m_dataModule.deleteEtqCampos(QString::number(codigo));
    m_dataModule.executarComando(u"delete from etiquetas_p where CODIGO = ?"_s, {codigo});
    const bool eraAtual = linha == m_atual;
    if (eraAtual)
        m_emEdicao = false;
    beginRemoveRows({}, linha, linha);
    m_linhas.removeAt(linha);
    endRemoveRows();
    if (linha < m_atual)
        --m_atual;
    else if (eraAtual) {
        m_atual = std::min(linha, int(m_linhas.size()) - 1);
        emit etiquetaAtualMudou();
    }
}

bool ModeloEtiquetas::localizarPorDescricao(const QString &descricao)
{
    if (!m_aberto)
        abrir();
    if (m_emEdicao)
        gravar();
    for (int i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas.at(i).descricao() == descricao) {
            if (i != m_atual)
                tornarAtual(i);
            return true;
        }
    }
    return false;
}
