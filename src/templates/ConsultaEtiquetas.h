#pragma once

#include "Etiqueta.h"

#include <optional>

class QSqlQuery;

// Look-ups of a template by the name the home page shows, on the data module's
// shared queries.
class ConsultaEtiquetas final
{
public:
    ConsultaEtiquetas() = delete;

    static std::optional<Etiqueta> porDescricao(QSqlQuery &query, const QString &descricao);
    // Field rows of the template that print a product value (NAO_EDITAVEL).
    static int camposDeProduto(QSqlQuery &query, int codigoEtiqueta);
};
