#pragma once

#include <QString>
#include <QStringList>

// Splits a Firebird SQL script into statements. Understands "SET TERM x ;",
// quoted texts, quoted names and both comment forms, so terminators inside them
// do not cut a statement.
namespace SqlScript {

QStringList split(const QString &script);

} // namespace SqlScript
