#pragma once

#include <QString>

// One field row of a template (a row of etiqueta_p_campos).
struct CampoEtiqueta
{
    int codigo = 0;
    int fkEtiquetas = 0;
    QString descricao; // the field name, "PRODUTO", "VALOR", ...
    QString valorEditavel;
    int coluna = 0; // millimetres right of the left margin
    int linha = 0; // millimetres below the top margin
    int fontes = 0;
    int caracteres = 0;
    int maxLinhas = 0;

    bool operator==(const CampoEtiqueta &) const = default;
};
