#pragma once

#include <QString>
#include <QStringView>

// The GS1 check digit and the bar-code checks made when an item joins the queue.
class VerificacaoGtin final
{
public:
    VerificacaoGtin() = delete;

    // `dados`: decimal digits, the code without its check digit.
    static QString CalculaDigitoEan(QStringView dados);
    // The message that refuses the code; empty when the code may be queued.
    // Only lengths 8, 12, 13 and 14 are checked.
    static QString validarEan(const QString &gtin);
    // The same check with the messages of the bulk selection.
    static QString validarEanEmMassa(const QString &gtin);
};
