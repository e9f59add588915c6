#pragma once

#include "ConfigIni.h"

// What the settings window shows and saves, as the operator sees it.
struct ValoresConfiguracao
{
    int impressora = 0;
    QString nomeEmpresa;
    QString complemento;
    QString computador;
    QString compImpressora;
    QString mapearImpr; // "Sim" or "Não"
    QString informacao1;
    QString informacao2;
    QString informacao3;
    bool limparFila = false;
    bool impressaoFreq = false;
    bool removerCifrao = false;
    bool validarEan = true;
    bool usarDavavu = false;
    QString logo = QStringLiteral("150"); // spin edit texts
    QString produto = QStringLiteral("150");
};

// "Sim" when the stored text is "SIM" in upper case, else "Não".
QString textoMapearImpr(const QString &stored);

// Reads the file as the settings window shows it; company name and complement
// default to the main window's values. The window applies the exclusion of the
// two queue options as it sets its boxes.
ValoresConfiguracao carregarConfiguracoes(const ConfigIni &config, const DadosConfig &held);

// Writes every key in the window's order. A spin edit text that is not an integer
// stops the save at its key with an Erro; the keys before it stay written.
void salvarConfiguracoes(ConfigIni &config, const ValoresConfiguracao &values);

// The legacy mapping batch file argox.bat in the data folder; errors are swallowed.
void modificaBat(const QString &computador, const QString &compartilhamento);
