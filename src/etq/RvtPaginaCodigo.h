#pragma once

#include "TRvtETQTypes.h"

#include <QByteArray>
#include <QStringView>

// The bytes a printer receives for a text, in the label's code page.
namespace RvtPaginaCodigo {

// With a code page: the text goes through the station's ANSI code page
// (Windows-1252) and is then written in the chosen one; characters a code page
// lacks become "?". With pceNone accents are stripped and the result is plain
// ASCII ("Ação" becomes "Acao").
QByteArray PrepararTexto(QStringView texto, TRvtETQPaginaCodigo pagina);

// The text in the station's ANSI code page (Windows-1252), as the writers take
// bar code contents, fonts and symbology codes.
QByteArray ParaAnsi(QStringView texto);

} // namespace RvtPaginaCodigo
