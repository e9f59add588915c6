#include "TUtility.h"

#include "HttpClient.h"

#include <QNetworkProxy>
#include <QTcpSocket>

bool TUtility::CheckInternet(const QUrl &url, int timeoutMs)
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(
        url.host(), static_cast<quint16>(url.port(url.scheme() == u"https" ? 443 : 80)));
    const bool connected = socket.waitForConnected(timeoutMs);
    socket.abort();
    return connected;
}

std::unique_ptr<HttpClient> TUtility::getHttpClient(TContentType contentType)
{
    auto client = std::make_unique<HttpClient>(60000);
    client->useProgramCookies();
    client->setFollowRedirects(false);
    client->setHeader("Connection", "Keep-Alive");
    client->setHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    client->setHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    client->setHeader("Content-Type",
        contentType == TContentType::ctJson ? "application/json; charset=utf-8"
                                            : "application/x-www-form-urlencoded; charset=utf-8");
    return client;
}
