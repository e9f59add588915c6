#pragma once

#include <QString>

class ClienteSincronizacao;
class ProgressoSincronizacao;
class TDmPrincipal;
struct SessaoUsuario;

// The catalogue requests of a synchronisation run and the prepared data files.
// Request failures raise Erro with the failure's text (the address with SENHA
// hidden); callers decide what follows.
class ProtocoloBackoffice final
{
public:
    static constexpr qint64 kLimiteResposta = 256LL * 1024 * 1024;
    static constexpr qint64 kLimiteArquivoDados = 64LL * 1024 * 1024;

    ProtocoloBackoffice(
        TDmPrincipal &dataModule, ClienteSincronizacao &cliente, const SessaoUsuario &sessao);

    QString getLoopProdutos();
    QString getProdutos(const QString &qtdlimite);
    QString getProdutosWithPromotion(const QString &qtdlimite);
    // The answer body read in the Windows code page.
    QString getNomeArquivo(
        const QString &enderecoArq, const QString &tabelaArq, const QString &qtdlimite);
    // The payload of a prepared data file; errors are shown through `progresso`
    // and give what was obtained so far.
    QString getDadosWeb(const QString &enderecoWeb, const QString &tabelaWeb,
        const QString &qtdloop, ProgressoSincronizacao &progresso);

    // Never raises: false on any failure.
    static bool DownloadFile(const QString &Source, const QString &nomearq);
    // false when the download failed; a damaged archive raises Erro after the
    // archive is deleted.
    static bool BaixaZip(const QString &nomearq);
    static QString leTexto(const QString &nomearq);

    // "yyyy/MM/dd hh:mm:ss" of the last recorded run, empty when there is none;
    // on the calling thread's connection.
    static QString GetLastDataSinc(TDmPrincipal &dataModule);
    static QString CodificaUrl(const QString &texto);

    // The query string of the catalogue and file-name requests, from "?".
    QString consulta(const QString &tabela, const QString &tipo);

private:
    QString pedido(const QString &endereco);

    TDmPrincipal &m_dataModule;
    ClienteSincronizacao &m_cliente;
    const SessaoUsuario &m_sessao;
};
