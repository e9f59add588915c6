#include "BackofficeData.h"

#include "Cp1252.h"
#include "Erro.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Erro(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    return file.readAll();
}

std::optional<QByteArray> readOptionalFile(const QString &path)
{
    if (!QFile::exists(path))
        return std::nullopt;
    return readFile(path);
}

std::optional<QByteArray> readOptionalPayload(const QString &path)
{
    const std::optional<QByteArray> text = readOptionalFile(path);
    if (!text)
        return std::nullopt;
    return Cp1252::encode(QString::fromUtf8(*text));
}

QJsonArray readArray(const QString &path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &error);
    if (error.error != QJsonParseError::NoError)
        throw Erro(u"%1: %2 at offset %3"_s.arg(path, error.errorString()).arg(error.offset));
    if (!document.isArray())
        throw Erro(u"%1: not a JSON array"_s.arg(path));
    return document.array();
}

QString textMember(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

BackofficeAccount readAccount(const QJsonObject &object, const QString &path, qsizetype index)
{
    BackofficeAccount account;
    account.usuario = textMember(object, "usuario"_L1);
    account.senha = textMember(object, "senha"_L1);
    if (account.usuario.isEmpty())
        throw Erro(u"%1: account %2 has no \"usuario\""_s.arg(path).arg(index));
    const QJsonValue status = object.value("status"_L1);
    if (!status.isUndefined()) {
        bool isNumber = status.isDouble();
        const int value = isNumber ? status.toInt() : status.toString().toInt(&isNumber);
        if (!isNumber)
            throw Erro(
                u"%1: account %2 has a \"status\" that is not an integer"_s.arg(path).arg(index));
        account.status = value;
    }
    account.idCadastro = textMember(object, "id_cadastro"_L1);
    account.nomeUsuario = textMember(object, "nome_usuario"_L1);
    account.sitlog = textMember(object, "sitlog"_L1);
    account.respostaVazia = object.value("resposta_vazia"_L1).toBool();
    return account;
}

bool hasPromotion(const QJsonObject &product)
{
    return textMember(product, "promo_valor_varejo"_L1).toDouble() > 0;
}

QByteArray promotionOf(const QJsonObject &product)
{
    QJsonObject promotion;
    for (const QLatin1StringView key :
        {"codigo_barra"_L1, "id_grade"_L1, "promo_disponivel_inicio"_L1,
            "promo_disponivel_final"_L1, "promo_valor_varejo"_L1, "promo_valor_atacado"_L1}) {
        promotion.insert(key, product.value(key));
    }
    return QJsonDocument(promotion).toJson(QJsonDocument::Compact);
}

} // namespace

BackofficeData BackofficeData::load(const QString &folder)
{
    BackofficeData data;
    const QDir dir(folder);
    data.m_folder = dir.absolutePath();

    const QString accountsPath = dir.filePath(u"accounts.json"_s);
    const QJsonArray accounts = readArray(accountsPath);
    for (qsizetype i = 0; i < accounts.size(); ++i)
        data.m_accounts.append(readAccount(accounts.at(i).toObject(), accountsPath, i));

    const QString cataloguePath = dir.filePath(u"catalogue.json"_s);
    const QJsonArray catalogue = readArray(cataloguePath);
    data.m_products.reserve(catalogue.size());
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        if (!catalogue.at(i).isObject())
            throw Erro(u"%1: element %2 is not an object"_s.arg(cataloguePath).arg(i));
        const QJsonObject object = catalogue.at(i).toObject();
        data.m_products.push_back({QJsonDocument(object).toJson(QJsonDocument::Compact),
            parseMoment(textMember(object, "data_alteracao"_L1))});
        if (hasPromotion(object))
            data.m_promotions.append(promotionOf(object));
    }

    data.m_companyPayload = readOptionalPayload(dir.filePath(u"empresa.txt"_s));
    data.m_clientPayload = readOptionalPayload(dir.filePath(u"cliente.txt"_s));
    data.m_policy = readOptionalFile(dir.filePath(u"policy.json"_s));
    return data;
}

const BackofficeAccount *BackofficeData::acceptedAccount(
    const QString &usuario, const QString &senha) const
{
    for (const BackofficeAccount &account : m_accounts) {
        if (account.usuario == usuario && account.senha == senha && account.status == 200
            && account.sitlog != u"1"_s && account.sitlog != u"2"_s)
            return &account;
    }
    return nullptr;
}

QDateTime BackofficeData::parseMoment(const QString &text)
{
    // Read as UTC so that no local summer-time gap makes a moment invalid.
    if (text.size() != 19 || text.at(10) != u' ')
        return QDateTime();
    const QDate date = QDate::fromString(text.left(10), u"yyyy-MM-dd"_s);
    const QTime time = QTime::fromString(text.mid(11), u"HH:mm:ss"_s);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}
