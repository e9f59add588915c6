#include "ValorDigitado.h"

#include <QLocale>

using namespace Qt::StringLiterals;

ValorDigitado::Tecla ValorDigitado::FormataValorDigitado(const QString &texto, QChar tecla)
{
    const bool controle = tecla == QChar(8) || tecla == QChar(9);
    const bool digito = tecla >= u'0' && tecla <= u'9';
    Tecla resultado;
    resultado.repassar = controle;
    if (!controle && !digito)
        return resultado;
    QString digitos = texto.isEmpty() ? u"0,00"_s : texto;
    if (digito)
        digitos += tecla;
    digitos.remove(u'.').remove(u',');
    const qlonglong centavos = digitos.trimmed().toLongLong();
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    resultado.novoTexto = brasil.toString(double(centavos) / 100, 'f', 2);
    return resultado;
}
