#pragma once

#include <QString>

// One sign-in account of accounts.json.
struct BackofficeAccount
{
    QString usuario;
    QString senha;
    int status = 200;
    QString idCadastro;
    QString nomeUsuario;
    QString sitlog;
    // The sign-in of this account answers an empty body.
    bool respostaVazia = false;
};
