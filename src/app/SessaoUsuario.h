#pragma once

#include <QString>

// What the sign-in leaves for the rest of the run; nothing of it goes to disk.
struct SessaoUsuario
{
    QString usuario; // exactly as typed
    QString senha; // exactly as typed; never logged or shown
    QString idCadastro;
    QString nomeUsuario;
    bool Primeiro_Login = false;
    QString tipoSincronismo = QStringLiteral("2");
    QString conect_web;
};
