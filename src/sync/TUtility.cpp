#include "TUtility.h"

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
