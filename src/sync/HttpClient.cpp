#include "HttpClient.h"

#include "Erro.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

HttpClient::HttpClient(int timeoutMs)
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_timeoutMs(timeoutMs)
{
    // No proxy unless the caller sets one: the system's proxy settings are not ours.
    m_manager->setProxy(QNetworkProxy::NoProxy);
}

HttpClient::~HttpClient() = default;

void HttpClient::setProxy(const QNetworkProxy &proxy)
{
    m_manager->setProxy(proxy);
}

void HttpClient::setHeader(const QByteArray &name, const QByteArray &value)
{
    m_headers.append({name, value});
}

HttpResposta HttpClient::get(const QUrl &url)
{
    return send("GET", url, {}, {});
}

HttpResposta HttpClient::post(
    const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    return send("POST", url, body, contentType);
}

HttpResposta HttpClient::send(
    const QByteArray &verb, const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    QNetworkRequest request(url);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto &[name, value] : std::as_const(m_headers))
        request.setRawHeader(name, value);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    std::unique_ptr<QNetworkReply> reply(verb == "GET"
            ? m_manager->get(request)
            : m_manager->sendCustomRequest(request, verb, body));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    if (m_maxBodyBytes > 0) {
        QObject::connect(
            reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
                if (received > m_maxBodyBytes && !tooLarge) {
                    tooLarge = true;
                    reply->abort();
                }
            });
    }
    if (m_timeoutMs > 0)
        timer.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QString address = enderecoSemSenha(url);
    if (timedOut)
        throw Erro(u"O servidor não respondeu em %1 segundos (%2)."_s.arg(m_timeoutMs / 1000)
                       .arg(address));
    if (tooLarge)
        throw Erro(u"A resposta do servidor é grande demais (%1)."_s.arg(address));

    HttpResposta answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.corpo = reply->readAll();
    if (reply->error() != QNetworkReply::NoError || answer.status >= 400) {
        QString text = reply->errorString();
        // Qt names the whole address in its texts; ours never carry a password.
        text.replace(url.toString(), address);
        text.replace(url.toString(QUrl::FullyEncoded), address);
        if (answer.status >= 400)
            text = u"HTTP %1 %2 (%3)"_s.arg(answer.status)
                       .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                           address);
        throw Erro(text);
    }
    return answer;
}

QString enderecoSemSenha(const QUrl &url)
{
    static const QRegularExpression password(
        u"([?&]senha=)[^&#]*"_s, QRegularExpression::CaseInsensitiveOption);
    QString text = url.toString(QUrl::FullyEncoded);
    text.replace(password, u"\\1***"_s);
    return text;
}

QString codificaValorConsulta(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
