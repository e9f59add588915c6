#include "ConfigIni.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDados = u"Dados"_s;
const QString kImagem = u"Imagem"_s;
const QString kEmpresa = u"Empresa"_s;
const QString kProxy = u"Proxy"_s;
const QString kVersao = u"Versao"_s;

QString informacaoKey(int number)
{
    return u"informacao_%1"_s.arg(number);
}

} // namespace

ConfigIni::ConfigIni(QString path)
    : m_ini(std::move(path))
{ }

QString ConfigIni::nomeEmpresa(const QString &held) const
{
    return m_ini.readString(kDados, u"nome_empresa"_s, held);
}
QString ConfigIni::complemento(const QString &held) const
{
    return m_ini.readString(kDados, u"complemento"_s, held);
}
QString ConfigIni::informacao(int number, const QString &held) const
{
    return m_ini.readString(kDados, informacaoKey(number), held);
}
QString ConfigIni::computador(const QString &held) const
{
    return m_ini.readString(kDados, u"computador"_s, held);
}
QString ConfigIni::compImpressora(const QString &held) const
{
    return m_ini.readString(kDados, u"comp_impressora"_s, held);
}
QString ConfigIni::mapearImpr(const QString &held) const
{
    return m_ini.readString(kDados, u"mapear_impr"_s, held);
}
int ConfigIni::impressora() const
{
    return m_ini.readInteger(kDados, u"impressora"_s, 0);
}
int ConfigIni::cbEtq() const
{
    return m_ini.readInteger(kDados, u"cbEtq"_s, 0);
}
bool ConfigIni::limparFila() const
{
    return m_ini.readBool(kDados, u"limparFila"_s, false);
}
bool ConfigIni::impressaoFreq() const
{
    return m_ini.readBool(kDados, u"ImpressaoFreq"_s, false);
}
bool ConfigIni::removerCifrao() const
{
    return m_ini.readBool(kDados, u"RemoverCifrao"_s, false);
}
bool ConfigIni::validarEan() const
{
    return m_ini.readBool(kDados, u"ValidarEAN"_s, true);
}
bool ConfigIni::usarDavavu() const
{
    return m_ini.readBool(kDados, u"UsarDavavu"_s, false);
}
bool ConfigIni::mostraMsgControle() const
{
    return m_ini.readBool(kDados, u"MostraMsgControle"_s, true);
}

void ConfigIni::setNomeEmpresa(const QString &value)
{
    m_ini.writeString(kDados, u"nome_empresa"_s, value);
}
void ConfigIni::setComplemento(const QString &value)
{
    m_ini.writeString(kDados, u"complemento"_s, value);
}
void ConfigIni::setInformacao(int number, const QString &value)
{
    m_ini.writeString(kDados, informacaoKey(number), value);
}
void ConfigIni::setComputador(const QString &value)
{
    m_ini.writeString(kDados, u"computador"_s, value);
}
void ConfigIni::setCompImpressora(const QString &value)
{
    m_ini.writeString(kDados, u"comp_impressora"_s, value);
}
void ConfigIni::setMapearImpr(const QString &value)
{
    m_ini.writeString(kDados, u"mapear_impr"_s, value);
}
void ConfigIni::setImpressora(int value)
{
    m_ini.writeInteger(kDados, u"impressora"_s, value);
}
void ConfigIni::setCbEtq(int value)
{
    m_ini.writeInteger(kDados, u"cbEtq"_s, value);
}
void ConfigIni::setLimparFila(bool value)
{
    m_ini.writeBool(kDados, u"limparFila"_s, value);
}
void ConfigIni::setImpressaoFreq(bool value)
{
    m_ini.writeBool(kDados, u"ImpressaoFreq"_s, value);
}
void ConfigIni::setRemoverCifrao(bool value)
{
    m_ini.writeBool(kDados, u"RemoverCifrao"_s, value);
}
void ConfigIni::setValidarEan(bool value)
{
    m_ini.writeBool(kDados, u"ValidarEAN"_s, value);
}
void ConfigIni::setUsarDavavu(bool value)
{
    m_ini.writeBool(kDados, u"UsarDavavu"_s, value);
}
void ConfigIni::setMostraMsgControle(bool value)
{
    m_ini.writeBool(kDados, u"MostraMsgControle"_s, value);
}

int ConfigIni::imagemLogo() const
{
    return m_ini.readInteger(kImagem, u"Logo"_s, 150);
}
int ConfigIni::imagemProduto() const
{
    return m_ini.readInteger(kImagem, u"Produto"_s, 150);
}
QString ConfigIni::imagemLogoTexto() const
{
    return m_ini.readString(kImagem, u"Logo"_s, u"150"_s);
}
QString ConfigIni::imagemProdutoTexto() const
{
    return m_ini.readString(kImagem, u"Produto"_s, u"150"_s);
}
void ConfigIni::setImagemLogo(int side)
{
    m_ini.writeInteger(kImagem, u"Logo"_s, side);
}
void ConfigIni::setImagemProduto(int side)
{
    m_ini.writeInteger(kImagem, u"Produto"_s, side);
}

bool ConfigIni::forcarSincProdutos() const
{
    return m_ini.readBool(kEmpresa, u"ForcarSincProdutos"_s, true);
}
void ConfigIni::setForcarSincProdutos(bool value)
{
    m_ini.writeBool(kEmpresa, u"ForcarSincProdutos"_s, value);
}
void ConfigIni::setSincTodasImagensProd(bool value)
{
    m_ini.writeBool(kEmpresa, u"SincTodasImagensProd"_s, value);
}
void ConfigIni::setCaminhoLogo(const QString &path)
{
    m_ini.writeString(kEmpresa, u"CaminhoLogo"_s, path);
}

ProxyConfig ConfigIni::proxy() const
{
    return {m_ini.readString(kProxy, u"ProxyServer"_s, {}),
        m_ini.readString(kProxy, u"ProxyPort"_s, {}),
        m_ini.readString(kProxy, u"ProxyUsername"_s, {}),
        m_ini.readString(kProxy, u"ProxyPassword"_s, {})};
}

QString ConfigIni::vAtual(const QString &defaultValue) const
{
    return m_ini.readString(kVersao, u"vAtual"_s, defaultValue);
}
QString ConfigIni::vMaxima(const QString &defaultValue) const
{
    return m_ini.readString(kVersao, u"vMaxima"_s, defaultValue);
}
QString ConfigIni::vOnline() const
{
    return m_ini.readString(kVersao, u"vOnline"_s, {});
}
QString ConfigIni::vOperacao() const
{
    return m_ini.readString(kVersao, u"vOperacao"_s, {});
}
void ConfigIni::setVAtual(const QString &version)
{
    m_ini.writeString(kVersao, u"vAtual"_s, version);
}
void ConfigIni::setVMaxima(const QString &version)
{
    m_ini.writeString(kVersao, u"vMaxima"_s, version);
}
void ConfigIni::setVOnline(const QString &version)
{
    m_ini.writeString(kVersao, u"vOnline"_s, version);
}
void ConfigIni::setVOperacao(const QString &operation)
{
    m_ini.writeString(kVersao, u"vOperacao"_s, operation);
}

void LeIni(const ConfigIni &config, DadosConfig &dados)
{
    dados.nomeEmpresa = config.nomeEmpresa(dados.nomeEmpresa);
    dados.complemento = config.complemento(dados.complemento);
    dados.informacao1 = config.informacao(1, dados.informacao1);
    dados.informacao2 = config.informacao(2, dados.informacao2);
    dados.informacao3 = config.informacao(3, dados.informacao3);
    dados.mapearImpr = config.mapearImpr(dados.mapearImpr);
    dados.compImpressora = config.compImpressora(dados.compImpressora);
    dados.computador = config.computador(dados.computador);
    dados.impressora = config.impressora();
    dados.limparFila = config.limparFila();
    dados.impressaoFreq = config.impressaoFreq();
    dados.removerCifrao = config.removerCifrao();
    dados.cbEtq = config.cbEtq();
}
