#include "CodigoEan.h"

#include "VerificacaoGtin.h"

using namespace Qt::StringLiterals;

QString CodigoEan::CorrigeDigitoEan(const QString &codigo)
{
    const bool somenteDigitos = !codigo.isEmpty()
        && std::all_of(
            codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!somenteDigitos)
        return u"ALFANUMERICO"_s;
    const QStringView dados = QStringView(codigo).chopped(1);
    const QString digito = VerificacaoGtin::CalculaDigitoEan(dados);
    if (codigo.right(1) == digito)
        return codigo;
    return dados.toString() + digito;
}

bool CodigoEan::EanValido(const QString &codigo)
{
    return CorrigeDigitoEan(codigo) == codigo;
}
