#pragma once

#include "ClienteSincronizacao.h"
#include "Erro.h"
#include "ProtocoloBackoffice.h"

#include <QString>

class ProgressoSincronizacao;
class TDmPrincipal;
struct SessaoUsuario;

// What the company and logo phases leave for the main window.
struct DadosEmpresa
{
    QString nome_empresa;
    QString complemento;
    QString caminho_logomarca; // under "ex/" on the back office
    QString sCaminhoLogoFisico; // the normalised local logo, empty when none
};

// The reachability probe failed: the run ended at once and recorded nothing. A
// silent abort for the windows; the tool prints the text.
class FalhaTesteConexao final : public AbortoSilencioso
{
public:
    explicit FalhaTesteConexao(QString texto)
        : m_texto(std::move(texto))
    { }
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

// The synchronisation of the station with the back office, headless: the window
// and the command-line tool drive the same object and differ only in how they show
// progress. It lives for the whole program, as its client's cookies do.
class Sincronizacao final
{
public:
    Sincronizacao(TDmPrincipal &dataModule, const SessaoUsuario &sessao);

    // One complete run. Returns true when the run was recorded in sincronismo; false
    // when recording failed or a run is already under way (the request is then
    // ignored). Throws FalhaTesteConexao when the probe fails.
    bool SincServidor(ProgressoSincronizacao &progresso);
    bool emExecucao() const { return m_emExecucao; }

    // Records the finished run; statement errors are swallowed (false).
    bool InsereDataSinc();

    const DadosEmpresa &empresa() const { return m_empresa; }
    ClienteSincronizacao &cliente() { return m_cliente; }
    ProtocoloBackoffice &protocolo() { return m_protocolo; }
    int iResolucaoLogo() const { return m_iResolucaoLogo; }
    int iResolucaoProduto() const { return m_iResolucaoProduto; }

    // The fetches of the print queue and the bulk selection, with this client and the
    // side lengths of the last run.
    QString DownloadLogo(const QString &sCaminho);
    void BaixarImagemProduto(const QString &aCaminhoImagem);
    bool ValidarSincImageProduto(const QString &aCodBarras);

private:
    void faseEmpresa(ProgressoSincronizacao &progresso);
    void faseProdutos(ProgressoSincronizacao &progresso);
    void faseLogo(ProgressoSincronizacao &progresso);
    void fasePromocoes(ProgressoSincronizacao &progresso);

    TDmPrincipal &m_dataModule;
    const SessaoUsuario &m_sessao;
    ClienteSincronizacao m_cliente;
    ProtocoloBackoffice m_protocolo;
    DadosEmpresa m_empresa;
    QString m_codigoInterno; // of the last product handled, for the promotion message
    QString m_descricao;
    QString m_respostaS; // the probe's answer, not read
    int m_iResolucaoLogo = 150;
    int m_iResolucaoProduto = 150;
    bool m_emExecucao = false;
};

// Appends a line to the dated log `aFile` with "Salvando Logs..." shown meanwhile.
void registraLog(ProgressoSincronizacao &progresso, const QString &aFile, const QString &texto);
