#pragma once

#include "DatabaseSettings.h"

// Creates an empty database file through the Firebird client, the one thing the
// Qt driver cannot do. Throws Erro with the client's error text.
namespace FirebirdFile {

void create(const DatabaseSettings &settings);

} // namespace FirebirdFile
