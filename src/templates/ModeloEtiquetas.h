#pragma once

#include "Etiqueta.h"

#include <QAbstractTableModel>
#include <QList>

class TDmPrincipal;

// All label templates (etiquetas_p) and the current one, which the editor, the
// field rows and printing follow. Typing in the editor changes a copy of the
// current row; gravar stores it, cancelar drops it.
class ModeloEtiquetas final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeloEtiquetas)

public:
    enum Coluna
    {
        ColCodigo,
        ColDescricao,
        ColEditar,
        ColExcluir,
        NumColunas
    };

    explicit ModeloEtiquetas(TDmPrincipal &dataModule, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Reads every template again; the current one stays current when it still exists.
    void abrir();
    bool aberto() const { return m_aberto; }

    int atual() const { return m_atual; }
    void setAtual(int linha); // stores a pending edit first
    bool temEtiquetaAtual() const { return m_atual >= 0; }
    // With the pending edit, when there is one.
    const Etiqueta &etiquetaAtual() const;
    const Etiqueta &etiqueta(int linha) const { return m_linhas.at(linha); }

    void iniciarEdicao();
    bool emEdicao() const { return m_emEdicao; }
    void editar(ColunaEtiqueta coluna, const QString &texto);
    void gravar();
    void cancelar();

    // Appends a template with the defaults and stores it at once; returns its code.
    int CadastrarEtiqueta(const QString &portaPadrao);
    // Its field rows first: the database does not cascade.
    void excluir(int linha);
    // The first template of that name becomes current; false when there is none.
    bool localizarPorDescricao(const QString &descricao);

signals:
    // Another template became current, or the current one was read again.
    void etiquetaAtualMudou();

private:
    void tornarAtual(int linha);
    void atualizar(const Etiqueta &etiqueta);
    void inserirNoBanco(const Etiqueta &etiqueta);

    TDmPrincipal &m_dataModule;
    QList<Etiqueta> m_linhas;
    int m_atual = -1;
    bool m_aberto = false;
    bool m_emEdicao = false;
    Etiqueta m_edicao;
};
