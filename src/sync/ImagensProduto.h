#pragma once

#include <QString>

class ClienteSincronizacao;
class TDmPrincipal;

// Fetching the company logo and the product pictures as 1-bit bitmaps.
namespace ImagensProduto {

// Fetches BaseUrl + "ex/" + sCaminho with a client of its own (no proxy) and keeps
// it as an N by N bitmap under Logo. The local file, or empty when no logo could be
// made (no connection, empty answer, unknown extension, any error).
QString DownloadLogo(const QString &sCaminho, int N);

// Fetches BaseUrl + "fotos_produtos/" + aCaminhoImagem with `cliente` prepared as for
// the catalogue (proxy included) and keeps it as an N by N bitmap under Imagens.
// Never raises; a failure leaves an older file as it was.
void BaixarImagemProduto(ClienteSincronizacao &cliente, const QString &aCaminhoImagem, int N);

// True when the product with this bar code has a picture that must be fetched: its
// local file is missing, or the product changed after the synchronisation before
// the latest one. An empty bar code raises AbortoSilencioso; any error gives false.
// Uses the calling thread's connection.
bool ValidarSincImageProduto(TDmPrincipal &dataModule, const QString &aCodBarras);

} // namespace ImagensProduto
