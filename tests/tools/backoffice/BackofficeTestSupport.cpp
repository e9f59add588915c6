#include "BackofficeTestSupport.h"

#include "DemoDataGenerator.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <httplib.h>

using namespace Qt::StringLiterals;

namespace {

void appendAccounts(const QString &folder)
{
    QFile file(folder + u"/accounts.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("accounts.json missing");
    QJsonArray accounts = QJsonDocument::fromJson(file.readAll()).array();
    file.close();
    accounts.append(
        QJsonObject {{"usuario"_L1, u"20004"_s}, {"senha"_L1, u"recusada"_s}, {"status"_L1, 403}});
    accounts.append(QJsonObject {
        {"usuario"_L1, u"20005"_s}, {"senha"_L1, u"vazia"_s}, {"resposta_vazia"_L1, true}});
    accounts.append(QJsonObject {{"usuario"_L1, u"20006"_s}, {"senha"_L1, u"pão de mel"_s},
        {"status"_L1, u"200"_s}, {"id_cadastro"_L1, u"506"_s},
        {"nome_usuario"_L1, u"Padaria São João"_s}, {"sitlog"_L1, u""_s}});
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("accounts.json not writable");
    file.write(QJsonDocument(accounts).toJson());
}

} // namespace

QString sharedDataFolder()
{
    static QTemporaryDir folder;
    static const bool written = [] {
        DemoDataGenerator(1234, 7).write(folder.path());
        appendAccounts(folder.path());
        return true;
    }();
    Q_UNUSED(written);
    return folder.path();
}

QString writeSmallDataFolder(const QString &folder)
{
    DemoDataGenerator(20, 3).write(folder);
    return folder;
}

QJsonArray catalogueOf(const QString &folder)
{
    QFile file(folder + u"/catalogue.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QByteArray catalogueTarget(const QByteArray &table, const QByteArray &sinc, const QByteArray &type,
    const QByteArray &dataSinc, const QByteArray &code, const QByteArray &password)
{
    return "/web_control/sincronismo/sincronizaEtiquetaJSON.php?CODIGO=" + code
        + "&SENHA=" + password + "&TABELA=" + table + "&SINC=" + sinc + "&TYPE=" + type
        + "&DATA_SINC=" + dataSinc + "&NOVA_SINCRONIA=1";
}

QByteArray promotionsTarget(const QByteArray &sinc)
{
    return catalogueTarget("prod", sinc, "1") + "&TABELA=promo";
}

QByteArray dataFileNameTarget(
    const QByteArray &path, const QByteArray &table, const QByteArray &password)
{
    return "/web_control/sincronismo/" + path + "?CODIGO=" + DemoUser + "&SENHA=" + password
        + "&TABELA=" + table + "&SINC=1&TYPE=&DATA_SINC=&NOVA_SINCRONIA=1";
}

void BackofficeServerTest::TearDown()
{
    m_server.reset();
}

void BackofficeServerTest::startServer(BackofficeServer::Settings settings, const QString &folder)
{
    m_server = std::make_unique<BackofficeServer>(BackofficeData::load(folder), settings);
    m_server->start();
}

Answer BackofficeServerTest::get(const QByteArray &target, int readTimeoutMs) const
{
    httplib::Client client("127.0.0.1", m_server->port());
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::milliseconds(readTimeoutMs));
    const httplib::Result result = client.Get(target.toStdString());
    Answer answer;
    if (!result)
        return answer;
    answer.received = true;
    answer.status = result->status;
    answer.contentType = result->get_header_value("Content-Type");
    answer.body = QByteArray::fromStdString(result->body);
    return answer;
}
