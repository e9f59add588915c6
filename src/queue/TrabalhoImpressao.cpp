#include "TrabalhoImpressao.h"

#include "FilaImpressao.h"
#include "ModeloCamposEtiqueta.h"
#include "ModeloEtiquetas.h"

TrabalhoImpressao TrabalhoImpressao::montar(
    const ModeloEtiquetas &etiquetas, const ModeloCamposEtiqueta &campos, const FilaImpressao &fila)
{
    return {etiquetas.etiquetaAtual(), campos.campos(), fila.itens()};
}
