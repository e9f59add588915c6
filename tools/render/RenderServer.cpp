#include "RenderServer.h"

#include "Erro.h"
#include "LocalHttpServer.h"
#include "RenderRequest.h"
#include "ZplDocument.h"

#include <QStringList>
#include <new>

using namespace Qt::StringLiterals;

namespace {

constexpr time_t SocketTimeoutSeconds = 10;
const std::string TextType = "text/plain; charset=utf-8";

void answerText(httplib::Response &res, int status, const QString &reason)
{
    res.status = status;
    res.set_content(reason.toStdString() + '\n', TextType);
}

// Header values carry plain ASCII without line breaks.
std::string headerValue(const QString &text)
{
    std::string value;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        value += code < 0x20 || code >= 0x7F ? '?' : char(code);
    }
    return value;
}

std::string warningsHeader(const ZplWarnings &warnings)
{
    QStringList fields;
    for (const ZplWarning &warning : warnings) {
        fields << QString::number(warning.byteIndex) << QString::number(warning.byteSize)
               << QString::fromLatin1(warning.command) << QString::number(warning.parameter)
               << QString(warning.message).replace(u'|', u'/');
    }
    // The list separator stands only between fields.
    return headerValue(fields.join(u'|'));
}

void answerLabel(const httplib::Request &req, httplib::Response &res)
{
    std::optional<RenderRequest> request;
    try {
        request = RenderRequest::parse(QByteArray::fromStdString(req.target),
            QByteArray::fromStdString(req.get_header_value("Accept")),
            QByteArray::fromStdString(req.get_header_value("X-Rotation")),
            QByteArray::fromStdString(req.get_header_value("X-Quality")));
    } catch (const Erro &error) {
        return answerText(res, 400, error.mensagem());
    }
    if (!request)
        return answerText(res, 404,
            u"no such address; labels are under "
            "/v1/printers/{dpmm}dpmm/labels/{width}x{height}/{index}/"_s);

    QByteArray zpl;
    if (req.method == "GET") {
        zpl = request->pathZpl;
    } else if (req.is_multipart_form_data()) {
        if (!req.has_file("file"))
            return answerText(res, 400, u"the form has no field \"file\" with the ZPL"_s);
        zpl = QByteArray::fromStdString(req.get_file_value("file").content);
    } else {
        zpl = QByteArray::fromStdString(req.body);
    }
    if (size_t(zpl.size()) > RenderServer::MaxBodyBytes)
        return answerText(res, 413, u"the ZPL is larger than 1 MB"_s);
    if (zpl.trimmed().isEmpty())
        return answerText(res, 400, u"no ZPL was sent"_s);
    if (!request->pdf && !request->index)
        return answerText(res, 400, u"a PNG picture needs the label index in the address"_s);

    try {
        const ZplDocument document(zpl, request->geometry);
        res.set_header("X-Total-Count", std::to_string(document.labelCount()));
        if (!document.warnings().isEmpty())
            res.set_header("X-Warnings", warningsHeader(document.warnings()));
        if (document.labelCount() == 0)
            return answerText(res, 400, u"the ZPL holds no label (^XA ... ^XZ)"_s);
        if (document.labelCount() > RenderServer::MaxLabels)
            return answerText(res, 400,
                u"the ZPL holds %1 labels; at most %2 are drawn in one request"_s
                    .arg(document.labelCount())
                    .arg(RenderServer::MaxLabels));
        if (request->index && *request->index >= document.labelCount())
            return answerText(res, 404,
                u"label %1 does not exist; the ZPL holds %2 label(s)"_s.arg(*request->index)
                    .arg(document.labelCount()));
        const QByteArray body
            = request->pdf ? document.pdf(request->index) : document.png(*request->index);
        res.status = 200;
        res.set_content(
            body.constData(), size_t(body.size()), request->pdf ? "application/pdf" : "image/png");
    } catch (const Erro &error) {
        answerText(res, 400, error.mensagem());
    }
}

} // namespace

struct RenderServer::Private
{
    void route();

    LocalHttpServer server;
    httplib::Server &http = server.http();
};

void RenderServer::Private::route()
{
    // A multipart form wraps the 1 MB of ZPL in a little more.
    http.set_payload_max_length(MaxBodyBytes + 4096);
    http.set_read_timeout(SocketTimeoutSeconds);
    http.set_write_timeout(SocketTimeoutSeconds);
    http.set_keep_alive_max_count(1);
    http.set_exception_handler(
        [](const httplib::Request &, httplib::Response &res, std::exception_ptr failure) {
            QString reason = u"internal error"_s;
            try {
                std::rethrow_exception(failure);
            } catch (const std::bad_alloc &) {
                reason = u"the request needs more memory than the service has"_s;
            } catch (...) { }
            answerText(res, 500, reason);
        });
    http.Get(R"(/.*)", answerLabel);
    http.Post(R"(/.*)", answerLabel);
}

RenderServer::RenderServer()
    : d(std::make_unique<Private>())
{
    d->route();
}

RenderServer::~RenderServer()
{
    stop();
}

int RenderServer::start(int port)
{
    return d->server.start(port);
}

void RenderServer::stop()
{
    d->server.stop();
}

int RenderServer::port() const
{
    return d->server.port();
}
