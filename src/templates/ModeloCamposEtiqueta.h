#pragma once

#include "CampoEtiqueta.h"

#include <QAbstractTableModel>
#include <QList>

class ConfigIni;
class TDmPrincipal;

// The field rows of the current template (QryEtiquetaCampos). One row at a time
// may hold a change not yet stored: a new row or an edited one. Storing it runs
// the row checks; a refused change is dropped and linhaRecusada tells why.
class ModeloCamposEtiqueta final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeloCamposEtiqueta)

public:
    enum Coluna
    {
        ColCampo,
        ColValorEditavel,
        ColColuna,
        ColLinha,
        ColFonte,
        ColCaracteres,
        ColMaxLinhas,
        ColExcluir,
        NumColunas
    };

    explicit ModeloCamposEtiqueta(TDmPrincipal &dataModule, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Reads the rows of that template; a pending change is dropped. 0: no template.
    void abrir(int codigoEtiqueta);
    int codigoEtiqueta() const { return m_codigoEtiqueta; }
    const QList<CampoEtiqueta> &campos() const { return m_linhas; }

    bool pendente() const { return m_pendente >= 0; }
    int linhaPendente() const { return m_pendente; }

    // Appends a new row with the defaults; the template must already be stored.
    int inserir();
    // Stores the pending change; false when a row check refused it.
    bool gravar();
    void cancelar();
    void excluir(int linha);
    // On leaving a cell of the row: its editable value follows its name, then it is stored.
    bool aoSairDaColuna(int linha, const ConfigIni &config);
    // "Adicionar Valor": only rows named "VALOR CAMPO EDITÁVEL" take a typed value.
    bool aceitaValorDigitado(int linha) const;
    bool adicionarValor(int linha, const QString &valor);

    // Line for a new row: the lowest stored row's line plus its maximum lines.
    int ProximaLinha();

signals:
    void linhaRecusada(const QString &mensagem);

private:
    void marcarPendente(int linha);

    TDmPrincipal &m_dataModule;
    QList<CampoEtiqueta> m_linhas;
    int m_codigoEtiqueta = 0;
    int m_pendente = -1;
    bool m_inserindo = false;
    CampoEtiqueta m_original;
};
