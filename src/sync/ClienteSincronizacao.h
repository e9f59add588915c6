#pragma once

#include "ConfigIni.h"
#include "HttpClient.h"

// The synchronisation client (IdHTTP1) and its proxy fields. It keeps its presets
// between requests, so a request made without preparing goes out as the last one.
class ClienteSincronizacao final
{
public:
    // Catalogue requests may take long on a big shop, but never forever.
    static constexpr int kTempoLimiteMs = 120000;

    // The presets of a new window: text/html, ISO-8859-1, no proxy.
    ClienteSincronizacao();

    HttpClient &IdHTTP1() { return m_http; }
    const ProxyConfig &proxy() const { return m_proxy; }
    void setProxy(const ProxyConfig &proxy) { m_proxy = proxy; }

    // Presets of the catalogue and picture requests, then the proxy fields. Throws
    // Erro when ProxyPort holds something other than an integer.
    HttpClient &prepararCatalogo();
    // The same with the file-name request's accept and content type.
    HttpClient &prepararNomeArquivo();

private:
    void aplicaProxy();

    HttpClient m_http;
    ProxyConfig m_proxy;
};
