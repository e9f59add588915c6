#include "HttpClient.h"

#include "Erro.h"

#include <QEventLoop>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// One jar for the whole program, used by clients of several threads.
class CookiesDoPrograma final : public QNetworkCookieJar
{
public:
    QList<QNetworkCookie> cookiesForUrl(const QUrl &url) const override
    {
        QMutexLocker locker(&m_lock);
        return QNetworkCookieJar::cookiesForUrl(url);
    }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url) override
    {
        QMutexLocker locker(&m_lock);
        return QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    }
    bool insertCookie(const QNetworkCookie &cookie) override
    {
        QMutexLocker locker(&m_lock);
        return QNetworkCookieJar::insertCookie(cookie);
    }
    bool updateCookie(const QNetworkCookie &cookie) override
    {
        QMutexLocker locker(&m_lock);
        return QNetworkCookieJar::updateCookie(cookie);
    }
    bool deleteCookie(const QNetworkCookie &cookie) override
    {
        QMutexLocker locker(&m_lock);
        return QNetworkCookieJar::deleteCookie(cookie);
    }

private:
    mutable QMutex m_lock;
};

CookiesDoPrograma &cookiesDoPrograma()
{
    static CookiesDoPrograma jar;
    return jar;
}

} // namespace

HttpClient::HttpClient(int timeoutMs)
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_timeoutMs(timeoutMs)
{
    // No proxy unless the caller sets one: the system's proxy settings are not ours.
    m_manager->setProxy(QNetworkProxy::NoProxy);
}

HttpClient::~HttpClient()
{
    // The manager adopts a jar of its own thread; the program's jar outlives it.
    QNetworkCookieJar *jar = m_manager->cookieJar();
    if (jar == &cookiesDoPrograma() && jar->parent() == m_manager.get())
        jar->setParent(nullptr);
}

void HttpClient::setProxy(const QNetworkProxy &proxy)
{
    m_manager->setProxy(proxy);
}

QNetworkProxy HttpClient::proxy() const
{
    return m_manager->proxy();
}

void HttpClient::setHeader(const QByteArray &name, const QByteArray &value)
{
    for (auto &[held, heldValue] : m_headers) {
        if (held.compare(name, Qt::CaseInsensitive) == 0) {
            heldValue = value;
            return;
        }
    }
    m_headers.append({name, value});
}

QByteArray HttpClient::header(const QByteArray &name) const
{
    for (const auto &[held, value] : m_headers) {
        if (held.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void HttpClient::useProgramCookies()
{
    CookiesDoPrograma &jar = cookiesDoPrograma();
    if (m_manager->cookieJar() == &jar)
        return;
    m_manager->setCookieJar(&jar);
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
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        m_followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                          : QNetworkRequest::ManualRedirectPolicy);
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
        text = textoSemSenha(text);
        if (answer.status >= 400)
            text = u"HTTP %1 %2 (%3)"_s.arg(answer.status)
                       .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                           address);
        throw Erro(text);
    }
    return answer;
}

QString textoSemSenha(QString text)
{
    static const QRegularExpression password(
        u"([?&]senha=)[^&#\\s]*"_s, QRegularExpression::CaseInsensitiveOption);
    text.replace(password, u"\\1***"_s);
    return text;
}

QString enderecoSemSenha(const QUrl &url)
{
    return textoSemSenha(url.toString(QUrl::FullyEncoded));
}

QString codificaValorConsulta(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
