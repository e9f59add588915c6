#include "BackofficeServer.h"

#include "Erro.h"
#include "LocalHttpServer.h"
#include "PreparedDataFile.h"
#include "QueryString.h"
#include "RequestRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <map>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// GET requests carry no body; anything bigger is refused before it is read.
constexpr size_t MaxPayloadBytes = 64 * 1024;
constexpr time_t SocketTimeoutSeconds = 5;

const std::string TextType = "text/html; charset=UTF-8";
const std::string JsonType = "application/json; charset=utf-8";

const QString CompanyFileName = u"empresa"_s;
const QString ClientFileName = u"cliente"_s;

void answerEmpty(httplib::Response &res)
{
    res.status = 200;
    res.set_content(std::string(), TextType);
}

void answerBadRequest(httplib::Response &res, const QString &reason)
{
    res.status = 400;
    res.set_content(reason.toStdString(), "text/plain; charset=utf-8");
}

void answerBytes(httplib::Response &res, const QByteArray &bytes, const std::string &type)
{
    res.status = 200;
    res.set_content(bytes.constData(), size_t(bytes.size()), type);
}

QByteArray jsonArray(const QList<QByteArray> &elements)
{
    return '[' + elements.join(',') + ']';
}

QString withoutLeadingSlash(QString path)
{
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

std::string contentTypeFor(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == u"png"_s)
        return "image/png";
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s)
        return "image/jpeg";
    if (suffix == u"zip"_s)
        return "application/zip";
    return "application/octet-stream";
}

} // namespace

struct BackofficeServer::Private
{
    Private(BackofficeData loaded, Settings chosen)
        : data(std::move(loaded))
        , settings(std::move(chosen))
        , recorder(settings.recordFile)
    {
        if (data.companyPayload())
            dataFiles.emplace(CompanyFileName,
                PreparedDataFile::zipArchive(CompanyFileName, *data.companyPayload()));
        if (data.clientPayload())
            dataFiles.emplace(ClientFileName,
                PreparedDataFile::zipArchive(ClientFileName, *data.clientPayload()));
    }

    void route();
    bool answerFault(const httplib::Request &req, httplib::Response &res);
    void answerSignIn(const httplib::Request &req, httplib::Response &res) const;
    void answerCatalogue(const httplib::Request &req, httplib::Response &res) const;
    void answerProductPage(
        const std::vector<qsizetype> &selection, int page, httplib::Response &res) const;
    void answerDataFileName(const httplib::Request &req, httplib::Response &res,
        const QString &table, const QString &fileName) const;
    void answerDataFile(const httplib::Request &req, httplib::Response &res) const;
    void answerFileUnder(
        const QString &folder, const std::string &relative, httplib::Response &res) const;
    void answerPolicy(const httplib::Request &req, httplib::Response &res) const;

    BackofficeData data;
    Settings settings;
    RequestRecorder recorder;
    std::map<QString, QByteArray> dataFiles;
    LocalHttpServer server;
    httplib::Server &http = server.http();
};

void BackofficeServer::Private::route()
{
    http.set_payload_max_length(MaxPayloadBytes);
    http.set_read_timeout(SocketTimeoutSeconds);
    http.set_write_timeout(SocketTimeoutSeconds);
    http.set_exception_handler(
        [](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
            res.status = 500;
            res.set_content(std::string(), TextType);
        });
    http.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        recorder.record(
            QByteArray::fromStdString(req.method), QByteArray::fromStdString(req.target));
        if (settings.faults.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(settings.faults.delayMs));
        return answerFault(req, res) ? httplib::Server::HandlerResponse::Handled
                                     : httplib::Server::HandlerResponse::Unhandled;
    });

    http.Get("/off/log_get.php",
        [this](const httplib::Request &req, httplib::Response &res) { answerSignIn(req, res); });
    http.Get("/web_control/sincronizar.php",
        [](const httplib::Request &, httplib::Response &res) { res.set_content("1", TextType); });
    http.Get("/web_control/sincronismo/sincronizaEtiquetaJSON.php",
        [this](const httplib::Request &req, httplib::Response &res) { answerCatalogue(req, res); });
    http.Get("/web_control/sincronismo/sincronizaEmpresa.php",
        [this](const httplib::Request &req, httplib::Response &res) {
            answerDataFileName(req, res, u"emp"_s, CompanyFileName);
        });
    http.Get("/web_control/sincronismo/sincronizaCli.php",
        [this](const httplib::Request &req, httplib::Response &res) {
            answerDataFileName(req, res, u"down"_s, ClientFileName);
        });
    http.Get(R"(/web_control/sincronismo/([A-Za-z0-9_]+)\.zip)",
        [this](const httplib::Request &req, httplib::Response &res) { answerDataFile(req, res); });
    http.Get("/fotos_produtos/(.+)", [this](const httplib::Request &req, httplib::Response &res) {
        answerFileUnder(u"fotos_produtos"_s, req.matches[1], res);
    });
    http.Get("/ex/(.+)", [this](const httplib::Request &req, httplib::Response &res) {
        answerFileUnder(u"ex"_s, req.matches[1], res);
    });
    http.Get("/downloads/off/VersaoServ.php",
        [this](const httplib::Request &req, httplib::Response &res) { answerPolicy(req, res); });
    http.Get(R"(/downloads/off/(UpdateEtiquetas\.zip(\.sig)?))",
        [this](const httplib::Request &req, httplib::Response &res) {
            answerFileUnder(QString(), req.matches[1], res);
        });
}

bool BackofficeServer::Private::answerFault(const httplib::Request &req, httplib::Response &res)
{
    const QString path = withoutLeadingSlash(QString::fromStdString(req.path));
    const auto named = [&path](const QStringList &paths) {
        for (const QString &candidate : paths) {
            if (withoutLeadingSlash(candidate) == path)
                return true;
        }
        return false;
    };
    if (named(settings.faults.failingPaths)) {
        res.status = 500;
        res.set_content(std::string(), TextType);
        return true;
    }
    if (named(settings.faults.emptyPaths)) {
        answerEmpty(res);
        return true;
    }
    return false;
}

void BackofficeServer::Private::answerSignIn(
    const httplib::Request &req, httplib::Response &res) const
{
    const QueryString query(QByteArray::fromStdString(req.target));
    if (!query.contains(u"usuario"_s) || !query.contains(u"senha"_s)) {
        answerBadRequest(res, u"missing usuario or senha"_s);
        return;
    }
    const QString usuario = query.first(u"usuario"_s);
    const QString senha = query.first(u"senha"_s);
    const BackofficeAccount *found = nullptr;
    for (const BackofficeAccount &account : data.accounts()) {
        if (account.usuario == usuario && account.senha == senha) {
            found = &account;
            break;
        }
    }
    QJsonObject answer;
    if (!found) {
        answer.insert("status"_L1, 401);
    } else if (found->respostaVazia) {
        answerEmpty(res);
        return;
    } else if (found->status != 200) {
        answer.insert("status"_L1, found->status);
    } else {
        answer.insert("status"_L1, 200);
        answer.insert("id_cadastro"_L1, found->idCadastro);
        answer.insert("nome_usuario"_L1, found->nomeUsuario);
        answer.insert("sitlog"_L1, found->sitlog);
    }
    answerBytes(res, QJsonDocument(answer).toJson(QJsonDocument::Compact), JsonType);
}

void BackofficeServer::Private::answerCatalogue(
    const httplib::Request &req, httplib::Response &res) const
{
    const QueryString query(QByteArray::fromStdString(req.target));
    if (!data.acceptedAccount(query.first(u"CODIGO"_s), query.first(u"SENHA"_s))) {
        answerEmpty(res);
        return;
    }
    const QString table = query.last(u"TABELA"_s);
    if (table == u"promo"_s) {
        answerBytes(res, jsonArray(data.promotions()), JsonType);
        return;
    }
    if (table.isEmpty()) {
        answerBadRequest(res, u"missing TABELA"_s);
        return;
    }
    if (table != u"buscQtdTot"_s && table != u"prod"_s) {
        answerBadRequest(res, u"unknown TABELA: %1"_s.arg(table));
        return;
    }

    const QString sinc = query.first(u"SINC"_s);
    if (sinc != u"1"_s && sinc != u"2"_s) {
        answerBadRequest(res, u"SINC must be 1 or 2"_s);
        return;
    }
    const QString dataSinc = query.first(u"DATA_SINC"_s);
    const bool changesOnly = sinc == u"2"_s && !dataSinc.isEmpty();
    const QDateTime since = BackofficeData::parseMoment(dataSinc);
    if (changesOnly && !since.isValid()) {
        answerBadRequest(res, u"DATA_SINC must be yyyy-MM-dd HH:mm:ss"_s);
        return;
    }
    std::vector<qsizetype> selection;
    selection.reserve(data.products().size());
    for (size_t i = 0; i < data.products().size(); ++i) {
        const QDateTime &changedAt = data.products()[i].changedAt;
        if (!changesOnly || (changedAt.isValid() && changedAt > since))
            selection.push_back(qsizetype(i));
    }

    if (table == u"buscQtdTot"_s) {
        // Pages 0 to N are fetched; an empty selection still has its empty page 0.
        const qsizetype pages
            = (qsizetype(selection.size()) + settings.pageSize - 1) / settings.pageSize;
        res.set_content(QByteArray::number(qMax<qsizetype>(pages - 1, 0)).toStdString(), TextType);
        return;
    }
    bool isNumber = false;
    const int page = query.first(u"TYPE"_s).toInt(&isNumber);
    if (!isNumber || page < 0) {
        answerBadRequest(res, u"TYPE must be a page number"_s);
        return;
    }
    answerProductPage(selection, page, res);
}

void BackofficeServer::Private::answerProductPage(
    const std::vector<qsizetype> &selection, int page, httplib::Response &res) const
{
    QList<QByteArray> elements;
    const qsizetype first = qsizetype(page) * settings.pageSize;
    for (qsizetype i = first; i < qsizetype(selection.size()) && i < first + settings.pageSize;
         ++i) {
        elements.append(data.products()[size_t(selection[size_t(i)])].json);
    }

    const BackofficeFaults &faults = settings.faults;
    if (faults.badIdGrade && faults.badIdGrade->page == page
        && faults.badIdGrade->element < elements.size()) {
        QByteArray &element = elements[faults.badIdGrade->element];
        QJsonObject object = QJsonDocument::fromJson(element).object();
        object.insert("id_grade"_L1, u"abc"_s);
        element = QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    QByteArray body = jsonArray(elements);
    if (faults.malformedPage == page)
        body.truncate(qMax<qsizetype>(body.size() / 2, 1));

    if (faults.cutPage == page) {
        // The full length is announced, half is written, then the connection is dropped.
        const std::string whole = body.toStdString();
        res.set_content_provider(
            whole.size(), JsonType, [whole](size_t offset, size_t, httplib::DataSink &sink) {
                if (offset == 0)
                    sink.write(whole.data(), whole.size() / 2);
                return false;
            });
        return;
    }
    answerBytes(res, body, JsonType);
}

void BackofficeServer::Private::answerDataFileName(const httplib::Request &req,
    httplib::Response &res, const QString &table, const QString &fileName) const
{
    const QueryString query(QByteArray::fromStdString(req.target));
    if (!data.acceptedAccount(query.first(u"CODIGO"_s), query.first(u"SENHA"_s))) {
        answerEmpty(res);
        return;
    }
    if (query.last(u"TABELA"_s) != table) {
        answerBadRequest(res, u"this path answers TABELA=%1 only"_s.arg(table));
        return;
    }
    if (!dataFiles.contains(fileName)) {
        answerEmpty(res);
        return;
    }
    answerBytes(res, fileName.toLatin1(), TextType);
}

void BackofficeServer::Private::answerDataFile(
    const httplib::Request &req, httplib::Response &res) const
{
    const auto found = dataFiles.find(QString::fromStdString(req.matches[1]));
    if (found == dataFiles.end()) {
        res.status = 404;
        return;
    }
    QByteArray archive = found->second;
    if (settings.faults.damagedZip)
        archive.truncate(archive.size() / 2);
    answerBytes(res, archive, "application/zip");
}

void BackofficeServer::Private::answerFileUnder(
    const QString &folder, const std::string &relative, httplib::Response &res) const
{
    const QString base = QDir(data.folder()).filePath(folder);
    const QString wanted = QString::fromStdString(relative);
    // Only files inside the folder: "..", absolute names and links leading out are refused.
    const QFileInfo file(QDir(base).filePath(wanted));
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    const QString canonicalFile = file.canonicalFilePath();
    if (canonicalBase.isEmpty() || canonicalFile.isEmpty()
        || !canonicalFile.startsWith(canonicalBase + u'/') || !file.isFile()) {
        res.status = 404;
        return;
    }
    QFile reader(canonicalFile);
    if (!reader.open(QIODevice::ReadOnly)) {
        res.status = 404;
        return;
    }
    answerBytes(res, reader.readAll(), contentTypeFor(canonicalFile));
}

void BackofficeServer::Private::answerPolicy(
    const httplib::Request &req, httplib::Response &res) const
{
    const QueryString query(QByteArray::fromStdString(req.target));
    if (query.first(u"sistema"_s) != u"Zadozuvod"_s) {
        answerBytes(res, "{}"_ba, JsonType);
        return;
    }
    if (!data.policy()) {
        res.status = 404;
        return;
    }
    answerBytes(res, *data.policy(), JsonType);
}

BackofficeServer::BackofficeServer(BackofficeData data, Settings settings)
    : d(std::make_unique<Private>(std::move(data), std::move(settings)))
{
    if (d->settings.pageSize < 1)
        throw Erro(u"the page size must be at least 1"_s);
    d->route();
}

BackofficeServer::~BackofficeServer()
{
    stop();
}

int BackofficeServer::start(int port)
{
    return d->server.start(port);
}

void BackofficeServer::stop()
{
    d->server.stop();
}

int BackofficeServer::port() const
{
    return d->server.port();
}
