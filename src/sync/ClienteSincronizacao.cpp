#include "ClienteSincronizacao.h"

#include "Erro.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kUserAgent = "Mozilla/3.0 (compatible; Indy Library)"_ba;

} // namespace

ClienteSincronizacao::ClienteSincronizacao()
    : m_http(kTempoLimiteMs)
{
    m_http.useProgramCookies();
    m_http.setHeader("Accept", "text/html, */*");
    m_http.setHeader("Content-Type", "text/html; charset=ISO-8859-1");
    m_http.setHeader("User-Agent", kUserAgent);
}

HttpClient &ClienteSincronizacao::prepararCatalogo()
{
    m_http.clearHeaders();
    m_http.setTimeoutMs(kTempoLimiteMs);
    m_http.useProgramCookies();
    m_http.setHeader("Accept", "application/json");
    m_http.setHeader("Content-Type", "application/json; charset=utf-8");
    m_http.setHeader("User-Agent", kUserAgent);
    m_http.setHeader("Connection", "close");
    m_http.setProxy(QNetworkProxy::NoProxy);
    aplicaProxy();
    return m_http;
}

HttpClient &ClienteSincronizacao::prepararNomeArquivo()
{
    prepararCatalogo();
    m_http.setHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    m_http.setHeader("Content-Type", "text/xml; charset=utf-8");
    return m_http;
}

void ClienteSincronizacao::aplicaProxy()
{
    int port = 0;
    bool authenticated = false;
    if (!m_proxy.port.isEmpty()) {
        bool ok = false;
        port = m_proxy.port.trimmed().toInt(&ok);
        if (!ok || port < 0 || port > 65535)
            throw Erro(u"A porta do proxy (ProxyPort) não é um número válido: \"%1\"."_s.arg(
                m_proxy.port));
        authenticated = true;
    }
    if (m_proxy.server.isEmpty())
        return;
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, m_proxy.server, quint16(port));
    if (authenticated) {
        proxy.setUser(m_proxy.username);
        proxy.setPassword(m_proxy.password);
    }
    m_http.setProxy(proxy);
}
