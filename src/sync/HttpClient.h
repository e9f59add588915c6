#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QPair>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;

struct HttpResposta
{
    int status = 0;
    QByteArray corpo;
};

// A blocking HTTP client for the user-interface thread, the tools and the picture
// worker: the caller waits, while a local event loop keeps windows painted. Transport
// errors and HTTP error statuses raise Erro with the error's text; a password in the
// address is never part of that text. A client belongs to the thread that created it.
class HttpClient final
{
public:
    explicit HttpClient(int timeoutMs = 30000);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }
    int timeoutMs() const { return m_timeoutMs; }
    void setProxy(const QNetworkProxy &proxy);
    QNetworkProxy proxy() const;
    // Replaces an earlier value of the same header.
    void setHeader(const QByteArray &name, const QByteArray &value);
    QByteArray header(const QByteArray &name) const;
    void clearHeaders() { m_headers.clear(); }
    // Answers longer than this are refused; 0 = no limit.
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }
    // Off: a redirect answer comes back as it is (its status below 400 is no error).
    void setFollowRedirects(bool follow) { m_followRedirects = follow; }
    // The cookies every client that asks for them shares for the run of the program.
    void useProgramCookies();

    HttpResposta get(const QUrl &url);
    HttpResposta post(const QUrl &url, const QByteArray &body, const QByteArray &contentType);

private:
    HttpResposta send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
        const QByteArray &contentType);

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    int m_timeoutMs;
    qint64 m_maxBodyBytes = 0;
    bool m_followRedirects = true;
};

// The address as text with the values of password keys (senha, SENHA) replaced by "***".
QString enderecoSemSenha(const QUrl &url);
// The same for any text that may quote an address.
QString textoSemSenha(QString text);
// Percent-encodes a query value: unreserved characters stay as they are.
QString codificaValorConsulta(const QString &value);
