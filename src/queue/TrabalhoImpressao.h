#pragma once

#include "CampoEtiqueta.h"
#include "Etiqueta.h"
#include "ItemFila.h"

#include <QList>

class FilaImpressao;
class ModeloCamposEtiqueta;
class ModeloEtiquetas;

// What a print job prints: the current template, its field rows and the queue
// rows in "pagina; seq" order. A copy, so the job is not disturbed by the
// windows while it runs.
struct TrabalhoImpressao
{
    Etiqueta etiqueta;
    QList<CampoEtiqueta> campos;
    QList<ItemFila> itens;

    static TrabalhoImpressao montar(const ModeloEtiquetas &etiquetas,
        const ModeloCamposEtiqueta &campos, const FilaImpressao &fila);
};
