#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

struct CampoEtiqueta;
struct DadosConfig;
struct ItemFila;
class TDmPrincipal;

// The text a field row prints for a queue item (ValorCampo), with the money and
// date formats of the labels.
class ValoresCampo final
{
public:
    using Relogio = std::function<QDateTime()>;

    // `dados`: the settings as the main window holds them; `agora` defaults to
    // the local clock.
    ValoresCampo(TDmPrincipal &dataModule, const DadosConfig &dados, Relogio agora = {});

    // Throws Erro when a price or a promotion date cannot be read.
    QString ValorCampo(const CampoEtiqueta &campo, const ItemFila &item) const;

    // "R$ 1.234,50", or "1.234,50" without the currency sign.
    static QString FormataDinheiro(double valor, bool removerCifrao);
    // A number written with the decimal comma and no grouping ("1234,5").
    static double LeNumero(const QString &texto);
    // A queued price: a number, optionally after "R$" or "R$:" ("R$:0,00" is what
    // the queue holds for a product without a price).
    static double LeValorMonetario(const QString &texto);
    // "yyyy-mm-dd hh:nn:ss" to "dd/mm/yyyy hh:nn:ss", by character positions.
    static QString ConverterDateTime(const QString &texto);

private:
    QString TextoPromocao(const ItemFila &item) const;
    QString dinheiro(double valor) const;

    TDmPrincipal &m_dataModule;
    const DadosConfig &m_dados;
    Relogio m_agora;
};
