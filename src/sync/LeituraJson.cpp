#include "LeituraJson.h"

#include "Erro.h"

#include <QJsonValue>
#include <QLocale>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Doubles hold integers exactly up to 2^53.
constexpr double kMaiorInteiroExato = 9007199254740992.0;

QString textoDoNumero(double number)
{
    if (std::trunc(number) == number && std::fabs(number) <= kMaiorInteiroExato)
        return QString::number(qint64(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString descreve(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return u'"' + value.toString() + u'"';
    case QJsonValue::Double:
        return textoDoNumero(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Array:
        return u"uma lista"_s;
    default:
        return u"um objeto"_s;
    }
}

} // namespace

QString LeituraJson::texto(const QJsonObject &object, const QString &name, const QString &padrao)
{
    const QJsonValue value = object.value(name);
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return padrao;
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return textoDoNumero(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Array:
    case QJsonValue::Object:
        break;
    }
    throw Erro(u"O membro \"%1\" não é um texto."_s.arg(name));
}

qint64 LeituraJson::inteiro(const QJsonObject &object, const QString &name, qint64 padrao)
{
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return padrao;
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::fabs(number) <= kMaiorInteiroExato)
            return qint64(number);
    } else if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    throw Erro(u"O membro \"%1\" não é um número inteiro: %2."_s.arg(name, descreve(value)));
}
