#include "ValoresConfiguracao.h"

#include "Cp1252.h"
#include "Erro.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

int asInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw Erro(u"\"%1\" não é um número inteiro válido."_s.arg(text));
    return value;
}

} // namespace

QString textoMapearImpr(const QString &stored)
{
    return stored.toUpper() == u"SIM" ? u"Sim"_s : u"Não"_s;
}

ValoresConfiguracao carregarConfiguracoes(const ConfigIni &config, const DadosConfig &held)
{
    ValoresConfiguracao values;
    values.impressora = config.impressora();
    values.nomeEmpresa = config.nomeEmpresa(held.nomeEmpresa);
    values.complemento = config.complemento(held.complemento);
    values.computador = config.computador();
    values.compImpressora = config.compImpressora();
    values.informacao1 = config.informacao(1);
    values.informacao2 = config.informacao(2);
    values.informacao3 = config.informacao(3);
    values.limparFila = config.limparFila();
    values.impressaoFreq = config.impressaoFreq();
    values.removerCifrao = config.removerCifrao();
    values.validarEan = config.validarEan();
    values.usarDavavu = config.usarDavavu();
    values.mapearImpr = textoMapearImpr(config.mapearImpr());
    values.logo = config.imagemLogoTexto();
    values.produto = config.imagemProdutoTexto();
    return values;
}

void salvarConfiguracoes(ConfigIni &config, const ValoresConfiguracao &values)
{
    config.setImpressora(values.impressora);
    config.setNomeEmpresa(values.nomeEmpresa);
    config.setComplemento(values.complemento);
    config.setComputador(values.computador);
    config.setCompImpressora(values.compImpressora);
    config.setMapearImpr(values.mapearImpr);
    config.setInformacao(1, values.informacao1);
    config.setInformacao(2, values.informacao2);
    config.setInformacao(3, values.informacao3);
    config.setLimparFila(values.limparFila);
    config.setImpressaoFreq(values.impressaoFreq);
    config.setRemoverCifrao(values.removerCifrao);
    config.setValidarEan(values.validarEan);
    config.setUsarDavavu(values.usarDavavu);
    config.setImagemLogo(asInteger(values.logo));
    config.setImagemProduto(asInteger(values.produto));
}

void modificaBat(const QString &computador, const QString &compartilhamento)
{
    QFile file(Paths::join(Paths::dataFolder(), u"argox.bat"_s));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(Cp1252::encode(u"NET USE LPT1 \\\\"_s + computador + u'\\' + compartilhamento));
}
