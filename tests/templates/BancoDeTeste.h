#pragma once

#include "ScopedRoot.h"
#include "TDmPrincipal.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

using namespace Qt::StringLiterals;

// A fresh station root with its database, and the rows the tests need.
class BancoDeTeste
{
public:
    BancoDeTeste()
        : m_dataModule(std::make_unique<TDmPrincipal>())
    { }

    TDmPrincipal &dm() { return *m_dataModule; }

    void etiqueta(int codigo, const QString &descricao, int colunas = 1)
    {
        dm().executarComando(
            u"insert into etiquetas_p (CODIGO, DESCRICAO, COLUNAS) values (?, ?, ?)"_s,
            {codigo, descricao, colunas});
    }

    void campo(
        int codigo, int etiqueta, const QVariant &descricao, int linha = 1, int maxLinhas = 1)
    {
        dm().executarComando(
            u"insert into etiqueta_p_campos (CODIGO, FK_ETIQUETAS, DESCRICAO, COLUNA, LINHA, "
            u"FONTES, CARACTERES, MAXLINHAS) values (?, ?, ?, 1, ?, 1, 10, ?)"_s,
            {codigo, etiqueta, descricao, linha, maxLinhas});
    }

    struct Produto
    {
        QString nome;
        QString ean;
        QString interno;
        QVariant valor;
        QVariant atacado;
        QDateTime alteracao;
        qint64 idGrade = 0;
        QString cor;
        QVariant cadastro;
    };

    void produto(const Produto &p)
    {
        dm().executarComando(
            u"insert into produto (NOME_PRODUTO, COD_EAN, COD_INTERNO, VALOR_PRODUTO, "
            u"VALOR_ATACADO, DATA_ALT, ID_GRADE, OBS, TAMANHO, SIGLA_UNIDADE, "
            u"QTD_ATACADO_INICIO, CAMINHO_IMAGEM, DATA_CADASTRO, CHECK_PROD) values "
            u"(?, ?, ?, ?, ?, ?, ?, ?, 'M', 'UN', 3, 'fotos/x.jpg', ?, 1)"_s,
            {p.nome, p.ean, p.interno, p.valor, p.atacado, p.alteracao, p.idGrade, p.cor,
                p.cadastro});
    }

    int inteiro(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery query(dm().Conexao());
        TDmPrincipal::executar(query, sql, valores);
        return query.next() ? query.value(0).toInt() : -1;
    }

private:
    ScopedRoot m_root;
    std::unique_ptr<TDmPrincipal> m_dataModule;
};
