#pragma once

#include "TRvtETQTypes.h"

#include <QList>
#include <QString>
#include <optional>

class ConfigIni;
class Etiqueta;
class ImagensEtiqueta;
class TRvtETQ;
class ValoresCampo;
struct CampoEtiqueta;
struct ItemFila;

// Lays out one label position of a printed row: every field row of the template
// becomes a text, a bar code or a picture placed through the printer facade, in
// whole millimetres. Starting, finishing and sending the row is the job's work.
class LayoutEtiqueta final
{
public:
    enum class TipoCampo
    {
        TEXTOA,
        BARRA
    };

    // [Dados] ValidarEAN is read from `config` once, for the whole job.
    LayoutEtiqueta(TRvtETQ &etq, const ValoresCampo &valores, ImagensEtiqueta &imagens,
        const ConfigIni &config);

    // Position k (0 to 3, left to right) of the row for this queue item.
    void MontaColuna(int k, const Etiqueta &etiqueta, const QList<CampoEtiqueta> &campos,
        const ItemFila &item, const QString &caminhoLogo);
    // The same with the item's field texts already worked out (`valoresDosCampos`):
    // a row repeats one item in every position, so its texts are read once a row.
    void MontaColuna(int k, const Etiqueta &etiqueta, const QList<CampoEtiqueta> &campos,
        const ItemFila &item, const QStringList &valoresDosCampos, const QString &caminhoLogo);
    // Every field row's text for the item; pictures have none. Throws what
    // `ValorCampo` throws.
    QStringList valoresDosCampos(const QList<CampoEtiqueta> &campos, const ItemFila &item) const;

    // One text or bar code by the rules of the facade's current language.
    void ImprimeCampo(TRvtETQOrientacao Orientacao, int MultiplicadorH, int MultiplicadorV,
        int Vertical, int Horizontal, const QString &Fonte, const QString &Texto, TipoCampo Tipo,
        int BarraLarga, int BarraFina, int BarraAltura);

    // ZPL II font letter of a font step; none outside 1 to 8.
    static std::optional<QString> ModeloFontsetqZPLII(int n);
    // Shift of position k: the width divided by 2.6, times k, rounded.
    static int PassoHorizontal(double largura, int k);
    // "NORMAL", "270", "180", "90"; anything else prints as normal.
    static TRvtETQOrientacao Orientacao(const QString &orientacao);

private:
    void ImprimeBarrasPpla(TRvtETQOrientacao orientacao, int vertical, int horizontal,
        const QString &texto, int barraLarga, int barraFina, int barraAltura);
    void ImprimeBarrasZpl(TRvtETQOrientacao orientacao, int vertical, int horizontal,
        const QString &fonte, const QString &texto, int barraLarga, int barraFina, int barraAltura);
    void ImprimeBarrasOutras(TRvtETQOrientacao orientacao, int vertical, int horizontal,
        const QString &fonte, const QString &texto, int barraLarga, int barraFina, int barraAltura);

    TRvtETQ &m_etq;
    const ValoresCampo &m_valores;
    ImagensEtiqueta &m_imagens;
    // Read once: the operator cannot change the setting while a job runs.
    const bool m_validarEan;
};
