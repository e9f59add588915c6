#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

class FilaImpressao;
class TDmPrincipal;
struct DadosConfig;

// Adding products to the print queue for the template chosen on the home page.
class ServicoFila final
{
public:
    struct Resultado
    {
        enum class Situacao
        {
            Adicionado,
            GtinRecusado, // `mensagem` tells the operator why
            EtiquetaNaoEncontrada
        };
        Situacao situacao;
        QString mensagem;
    };

    ServicoFila(TDmPrincipal &dataModule, FilaImpressao &fila);
    ServicoFila(const ServicoFila &) = delete;
    ServicoFila &operator=(const ServicoFila &) = delete;

    // "Adicionar": `celulas` are the 11 cells of the selected product-grid row,
    // `quantidade` the text of the quantity box. A quantity or price that is not
    // a number raises Erro and adds nothing.
    Resultado adicionarDaGrade(const QString &nomeEtiqueta, const QStringList &celulas,
        const QString &quantidade, const DadosConfig &dados, bool validarEan);
    // One marked product of the bulk selection (its produto row). The bar code is
    // always checked; a refused product loses its mark.
    Resultado adicionarDaSelecaoEmMassa(
        const QString &nomeEtiqueta, const QSqlRecord &produto, const DadosConfig &dados);

    // The price text of a grid cell ("1234,5" gives "1234,50").
    static QString textoPreco(const QString &celula, bool removerCifrao);
    // The price text of a database value in the bulk selection.
    static QString textoPreco(const QVariant &valor, bool removerCifrao);
    static int quantidade(const QString &texto);

private:
    // The chosen template's column count and whether it prints product fields;
    // none when no template has that name.
    struct EtiquetaDaFila
    {
        int colunas;
        bool temCamposDeProduto;
    };
    std::optional<EtiquetaDaFila> etiquetaDaFila(const QString &nomeEtiqueta);

    TDmPrincipal &m_dataModule;
    FilaImpressao &m_fila;
};
