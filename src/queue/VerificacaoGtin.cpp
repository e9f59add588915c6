#include "VerificacaoGtin.h"

using namespace Qt::StringLiterals;

namespace {

enum class Resultado
{
    Aceito,
    NaoNumerico,
    DigitoErrado
};

bool somenteDigitos(QStringView texto)
{
    for (QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

Resultado verifica(const QString &gtin)
{
    const qsizetype tamanho = gtin.size();
    if (tamanho != 8 && tamanho != 12 && tamanho != 13 && tamanho != 14)
        return Resultado::Aceito;
    if (!somenteDigitos(gtin))
        return Resultado::NaoNumerico;
    const QStringView dados = QStringView(gtin).first(tamanho - 1);
    if (VerificacaoGtin::CalculaDigitoEan(dados) != gtin.right(1))
        return Resultado::DigitoErrado;
    return Resultado::Aceito;
}

} // namespace

QString VerificacaoGtin::CalculaDigitoEan(QStringView dados)
{
    const QString treze
        = dados.first(std::min<qsizetype>(dados.size(), 13)).toString().rightJustified(13, u'0');
    int soma = 0;
    for (int i = 0; i < 13; ++i)
        soma += treze.at(i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return QString::number((10 - soma % 10) % 10);
}

QString VerificacaoGtin::validarEan(const QString &gtin)
{
    switch (verifica(gtin)) {
    case Resultado::NaoNumerico:
        return u"Código GTIN inválido, o código GTIN deve conter somente números."_s;
    case Resultado::DigitoErrado:
        return u"Código GTIN inválido."_s;
    case Resultado::Aceito:
        break;
    }
    return {};
}

QString VerificacaoGtin::validarEanEmMassa(const QString &gtin)
{
    switch (verifica(gtin)) {
    case Resultado::NaoNumerico:
        return u"Não foi possível adicionar o produto a fila de impressão.\r\rMensagem Técnica: "
               u"Código GTIN inválido, o código GTIN deve conter somente números."_s;
    case Resultado::DigitoErrado:
        return u"Não foi possível adicionar o produto a fila de impressão.\r\rCódigo GTIN "
               u"inválido, acesse o sistema online, direcione-se ao cadastro do produto e "
               u"realize a geração de um código válido ( EAN-8, EAN-13 ). "_s;
    case Resultado::Aceito:
        break;
    }
    return {};
}
