#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

// The entries of a zip archive held in memory; nothing when it cannot be read.
std::optional<QMap<QString, QByteArray>> zipEntries(const QByteArray &archive);
