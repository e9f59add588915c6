#pragma once

#include <QString>

class HttpClient;

// The outcome of one sign-in attempt against the back office.
struct ResultadoLogin
{
    enum class Tipo
    {
        SemInternet, // the back office host does not answer
        RespostaVazia, // nothing to say: the attempt ends silently
        Rejeitado, // wrong user code or password
        Bloqueado, // sitlog "1"
        Cancelado, // sitlog "2"
        Aceito,
    };
    Tipo tipo = Tipo::RespostaVazia;
    QString idCadastro;
    QString nomeUsuario;
};

// Sign-in request and answer. Transport errors, HTTP errors and answers that are
// not the expected JSON object raise Erro with a Portuguese message.
class ServicoLogin final
{
public:
    explicit ServicoLogin(HttpClient &http);

    ResultadoLogin entrar(const QString &usuario, const QString &senha);

    // The request address; user code and password go as typed, percent-encoded
    // as query values so that "&", "#" or "+" cannot cut the query.
    static QString enderecoLogin(
        const QString &baseUrl, const QString &usuario, const QString &senha);

private:
    HttpClient &m_http;
};
