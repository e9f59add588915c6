#include "ServicoLogin.h"

#include "Erro.h"
#include "HttpClient.h"
#include "ServiceUrls.h"
#include "TUtility.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMaxAnswerBytes = 1024 * 1024;

[[noreturn]] void falha(const QString &technical)
{
    throw Erro(u"Não foi possível entrar. Mensagem Técnica: "_s + technical);
}

QJsonValue member(const QJsonObject &answer, const QString &name)
{
    const QJsonValue value = answer.value(name);
    if (value.isUndefined())
        falha(u"o membro \"%1\" não veio na resposta do servidor."_s.arg(name));
    return value;
}

QString asText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

int asInteger(const QJsonValue &value, const QString &name)
{
    bool ok = value.isDouble();
    int number = value.toInt();
    if (value.isString())
        number = value.toString().trimmed().toInt(&ok);
    if (!ok)
        falha(u"o membro \"%1\" não é um número inteiro."_s.arg(name));
    return number;
}

} // namespace

ServicoLogin::ServicoLogin(HttpClient &http)
    : m_http(http)
{ }

QString ServicoLogin::enderecoLogin(
    const QString &baseUrl, const QString &usuario, const QString &senha)
{
    return baseUrl + u"off/log_get.php?usuario="_s + codificaValorConsulta(usuario) + u"&senha="_s
        + codificaValorConsulta(senha) + u"&origem=ZIZO2"_s;
}

ResultadoLogin ServicoLogin::entrar(const QString &usuario, const QString &senha)
{
    const QString baseUrl = ServiceUrls::baseUrl();
    if (!TUtility::CheckInternet(QUrl(baseUrl)))
        return {ResultadoLogin::Tipo::SemInternet, {}, {}};

    m_http.setMaxBodyBytes(kMaxAnswerBytes);
    const HttpResposta answer
        = m_http.get(QUrl::fromEncoded(enderecoLogin(baseUrl, usuario, senha).toUtf8()));
    if (answer.corpo.trimmed().isEmpty())
        return {};

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer.corpo, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        falha(u"a resposta do servidor não é um objeto JSON."_s);
    const QJsonObject object = document.object();

    if (asInteger(member(object, u"status"_s), u"status"_s) != 200)
        return {ResultadoLogin::Tipo::Rejeitado, {}, {}};

    ResultadoLogin result;
    result.idCadastro = asText(member(object, u"id_cadastro"_s));
    result.nomeUsuario = asText(member(object, u"nome_usuario"_s));
    const QString sitlog = asText(member(object, u"sitlog"_s));
    if (sitlog == u"1")
        result.tipo = ResultadoLogin::Tipo::Bloqueado;
    else if (sitlog == u"2")
        result.tipo = ResultadoLogin::Tipo::Cancelado;
    else
        result.tipo = ResultadoLogin::Tipo::Aceito;
    return result;
}
