#pragma once

#include <QString>

// The GS1 checks that the layout engine makes before it picks an EAN symbol; the
// check digit itself is VerificacaoGtin's.
namespace CodigoEan {

// The code with a correct check digit in place of its last digit, or
// "ALFANUMERICO" when it is empty or holds anything but digits.
QString CorrigeDigitoEan(const QString &codigo);
// Digits only, the last one the right check digit.
bool EanValido(const QString &codigo);

} // namespace CodigoEan
