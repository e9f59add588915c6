#pragma once

#include <QString>
#include <optional>

// One print-queue row (a record of CdsFila). `qtdimp` counts printed rows of
// labels, each as wide as the template has labels side by side.
struct ItemFila
{
    int Seq = 0; // position across the row of labels, from 1
    int pagina = 0; // row of labels, from 1
    QString EMPRESA;
    QString COMPLEMENTO;
    QString PRODUTO;
    QString VALOR;
    QString VALOR_ATACADO;
    QString CODBARRAS;
    QString CODINTERNO;
    QString COR;
    QString TAMANHO;
    QString SIGLA;
    QString INF1;
    QString INF2;
    QString INF3;
    int qtdimp = 0;
    QString CAMPOEDITAVEL;
    QString CaminhoImagem;
    QString DATACADASTRO;
    std::optional<double> PROMOVALORVAREJO;
};
