#pragma once

#include <QJsonObject>
#include <QString>

// How members of the back office's JSON objects are read: an absent member or JSON
// null gives the default; a text gives its text, a number its shortest text form.
// Objects and arrays where a value is expected raise Erro naming the member.
namespace LeituraJson {

QString texto(const QJsonObject &object, const QString &name, const QString &padrao = {});
// A JSON number without a fraction or a text holding an integer; anything else
// raises Erro.
qint64 inteiro(const QJsonObject &object, const QString &name, qint64 padrao = 0);

} // namespace LeituraJson
