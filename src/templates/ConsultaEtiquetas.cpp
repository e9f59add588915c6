#include "ConsultaEtiquetas.h"

#include "CamposEtiqueta.h"
#include "TDmPrincipal.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

std::optional<Etiqueta> ConsultaEtiquetas::porDescricao(QSqlQuery &query, const QString &descricao)
{
    TDmPrincipal::executar(
        query, u"SELECT * FROM ETIQUETAS_P WHERE DESCRICAO = :DESCRICAO"_s, {descricao});
    std::optional<Etiqueta> encontrada;
    if (query.next())
        encontrada = Etiqueta::doRegistro(query.record());
    query.finish();
    return encontrada;
}

int ConsultaEtiquetas::camposDeProduto(QSqlQuery &query, int codigoEtiqueta)
{
    // A row without a name is none of the excluded names, so it counts.
    QVariantList valores {codigoEtiqueta};
    for (const QString &nome : CamposEtiqueta::nomesSemProduto())
        valores.append(nome);
    TDmPrincipal::executar(query,
        u"select count(*) as NAO_EDITAVEL from etiqueta_p_campos where fk_etiquetas = ? "
        u"and coalesce(descricao, '') not in (?, ?, ?, ?, ?, ?)"_s,
        valores);
    const int total = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    return total;
}
