#pragma once

#include "IniFile.h"
#include "Paths.h"

#include <QString>

// The main window's copy of [Dados], filled by LeIni.
struct DadosConfig
{
    QString nomeEmpresa;
    QString complemento;
    QString informacao1;
    QString informacao2;
    QString informacao3;
    QString mapearImpr;
    QString compImpressora;
    QString computador;
    int impressora = 0;
    bool limparFila = false;
    bool impressaoFreq = false;
    bool removerCifrao = false;
    int cbEtq = 0;
};

struct ProxyConfig
{
    QString server;
    QString port; // text holding an integer; empty = no proxy authentication
    QString username;
    QString password; // read only, never shown, logged or written
};

// Typed access to the station's config.ini. Section [Versao] lives in the
// program folder's Config.ini, which on this platform is the same file.
class ConfigIni final
{
public:
    explicit ConfigIni(QString path = Paths::configIni());

    const QString &path() const { return m_ini.path(); }
    IniFile &ini() { return m_ini; }

    // [Dados]; text keys take the caller's default, as LeIni needs.
    QString nomeEmpresa(const QString &held = {}) const;
    QString complemento(const QString &held = {}) const;
    QString informacao(int number, const QString &held = {}) const; // 1 to 3
    QString computador(const QString &held = {}) const;
    QString compImpressora(const QString &held = {}) const;
    QString mapearImpr(const QString &held = {}) const;
    int impressora() const;
    int cbEtq() const;
    bool limparFila() const;
    bool impressaoFreq() const;
    bool removerCifrao() const;
    bool validarEan() const;
    bool usarDavavu() const;
    bool mostraMsgControle() const;

    void setNomeEmpresa(const QString &value);
    void setComplemento(const QString &value);
    void setInformacao(int number, const QString &value);
    void setComputador(const QString &value);
    void setCompImpressora(const QString &value);
    void setMapearImpr(const QString &value);
    void setImpressora(int value);
    void setCbEtq(int value);
    void setLimparFila(bool value);
    void setImpressaoFreq(bool value);
    void setRemoverCifrao(bool value);
    void setValidarEan(bool value);
    void setUsarDavavu(bool value);
    void setMostraMsgControle(bool value);

    // [Imagem]
    int imagemLogo() const;
    int imagemProduto() const;
    QString imagemLogoTexto() const; // as the settings window shows it, default "150"
    QString imagemProdutoTexto() const;
    void setImagemLogo(int side);
    void setImagemProduto(int side);

    // [Empresa]
    bool forcarSincProdutos() const;
    void setForcarSincProdutos(bool value);
    void setSincTodasImagensProd(bool value);
    void setCaminhoLogo(const QString &path);

    // [Proxy], never written by the program.
    ProxyConfig proxy() const;

    // [Versao]
    QString vAtual(const QString &defaultValue = QStringLiteral("1.0")) const;
    QString vMaxima(const QString &defaultValue = QStringLiteral("1.0")) const;
    QString vOnline() const;
    QString vOperacao() const;
    void setVAtual(const QString &version);
    void setVMaxima(const QString &version);
    void setVOnline(const QString &version);
    void setVOperacao(const QString &operation);

private:
    IniFile m_ini;
};

// Reads [Dados] into the main window's settings. Every text key defaults to the
// value held so far, so a key removed from the file keeps the held value.
void LeIni(const ConfigIni &config, DadosConfig &dados);
