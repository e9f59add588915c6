#pragma once

#include <QString>

// Unpacking of the archives the back office delivers (data files, update package).
namespace ArquivoZip {

// Extracts every entry of `arquivo` into `pasta`. Entries are written only inside
// `pasta`: an absolute name or one that climbs out with ".." is refused, and the
// extraction stops once the entries pass `limiteBytes` in total (a zip bomb).
// Throws Erro; files already written stay.
void extrair(const QString &arquivo, const QString &pasta, qint64 limiteBytes);

// True when `nome` is a relative name that stays inside the folder it is joined to.
bool nomeDentroDaPasta(const QString &nome);

} // namespace ArquivoZip
