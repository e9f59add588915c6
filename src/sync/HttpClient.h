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

// A blocking HTTP client for the user-interface thread and the tools: the caller
// waits, while a local event loop keeps windows painted. Transport errors and HTTP
// error statuses raise Erro with the error's text; a password in the address is
// never part of that text.
class HttpClient final
{
public:
    explicit HttpClient(int timeoutMs = 30000);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }
    void setProxy(const QNetworkProxy &proxy);
    void setHeader(const QByteArray &name, const QByteArray &value);
    // Answers longer than this are refused; 0 = no limit.
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

    HttpResposta get(const QUrl &url);
    HttpResposta post(const QUrl &url, const QByteArray &body, const QByteArray &contentType);

private:
    HttpResposta send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
        const QByteArray &contentType);

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    int m_timeoutMs;
    qint64 m_maxBodyBytes = 0;
};

// The address as text with the values of password keys (senha) replaced by "***".
QString enderecoSemSenha(const QUrl &url);
// Percent-encodes a query value: unreserved characters stay as they are.
QString codificaValorConsulta(const QString &value);
