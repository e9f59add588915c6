#pragma once

#include <QString>
#include <QStringList>

class ConfigIni;

// The field names a field row may print ("Campo" pick list) and the rules the
// designer ties to their position in that list.
class CamposEtiqueta final
{
public:
    CamposEtiqueta() = delete;

    static const QStringList &nomes();
    // Position in the pick list; -1 for a name that is not in it.
    static int posicao(const QString &nome);

    // "EMPRESA", "COMPLEMENTO", "INF1" to "INF3": their value is a setting.
    static bool ehLinhaEmpresa(const QString &nome);
    // Rows that print the same text for every queue item do not count.
    static bool ehCampoDeProduto(const QString &nome);
    static const QStringList &nomesSemProduto();
    // Product values and pictures: the editable value means nothing for them.
    static bool valorEditavelSomenteLeitura(const QString &nome);
    // The editable value a row holds once a cell of it is left.
    static QString valorEditavelAoSair(
        const QString &nome, const QString &valorAtual, const ConfigIni &config);

    static const QString VALOR_CAMPO_EDITAVEL;
};
