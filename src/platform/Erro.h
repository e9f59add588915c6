#pragma once

#include <QString>
#include <exception>

// An operation failed; the message is the Portuguese text shown to the operator.
class Erro : public std::exception
{
public:
    explicit Erro(QString mensagem);

    const QString &mensagem() const noexcept { return m_mensagem; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

// Ends an operation without a message: a check has already told the operator,
// or there is nothing to say.
class AbortoSilencioso : public std::exception
{
public:
    const char *what() const noexcept override { return "aborto silencioso"; }
};
