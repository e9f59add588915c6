// zadozuvod-sync: signs in, runs the synchronisation with the back office and
// optionally fetches every product picture, without windows.
#include "DownloadImagens.h"
#include "Erro.h"
#include "HttpClient.h"
#include "ProgressoTexto.h"
#include "ServicoLogin.h"
#include "SessaoUsuario.h"
#include "Sincronizacao.h"
#include "TDmPrincipal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSaidaFalha = 1;
constexpr int kSaidaUso = 2;

QString senhaInformada()
{
    // Never from the command line, where other users of the machine can read it.
    if (qEnvironmentVariableIsSet("ZADOZUVOD_SENHA"))
        return qEnvironmentVariable("ZADOZUVOD_SENHA");
    QTextStream in(stdin);
    return in.readLine();
}

QString mensagemDoLogin(ResultadoLogin::Tipo tipo)
{
    switch (tipo) {
    case ResultadoLogin::Tipo::SemInternet:
        return u"Verifique sua conexão com a internet"_s;
    case ResultadoLogin::Tipo::RespostaVazia:
        return u"O servidor não respondeu ao login."_s;
    case ResultadoLogin::Tipo::Rejeitado:
        return u"Usuário ou senha inválida. Tente novamente."_s;
    case ResultadoLogin::Tipo::Bloqueado:
        return u"ACESSO BLOQUEADO. Contate sua Franquia."_s;
    case ResultadoLogin::Tipo::Cancelado:
        return u"ACESSO CANCELADO. Contate sua Franquia."_s;
    case ResultadoLogin::Tipo::Aceito:
        break;
    }
    return {};
}

bool produtoVazio(TDmPrincipal &dataModule)
{
    QSqlQuery query(dataModule.Conexao());
    TDmPrincipal::executar(query, u"select first 1 1 from produto"_s);
    return !query.next();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"zadozuvod-sync"_s);
    QTextStream err(stderr);
    const auto falha = [&err](const QString &message, int code) {
        err << u"zadozuvod-sync: "_s << message << Qt::endl;
        return code;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Sincroniza o catálogo com a retaguarda. A senha vem de ZADOZUVOD_SENHA ou da "
        u"entrada padrão."_s);
    parser.addHelpOption();
    const QCommandLineOption usuarioOption(
        u"usuario"_s, u"Código do usuário da retaguarda."_s, u"codigo"_s);
    const QCommandLineOption imagensOption(
        u"imagens"_s, u"Baixa depois a imagem de todos os produtos."_s);
    parser.addOption(usuarioOption);
    parser.addOption(imagensOption);
    if (!parser.parse(app.arguments()))
        return falha(parser.errorText(), kSaidaUso);
    if (parser.isSet(u"help"_s)) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return falha(u"argumento inesperado: "_s + parser.positionalArguments().first(), kSaidaUso);
    if (!parser.isSet(usuarioOption))
        return falha(u"informe o código do usuário com --usuario."_s, kSaidaUso);

    SessaoUsuario sessao;
    sessao.usuario = parser.value(usuarioOption);
    sessao.senha = senhaInformada();

    TDmPrincipal dataModule;
    try {
        HttpClient http;
        const ResultadoLogin login = ServicoLogin(http).entrar(sessao.usuario, sessao.senha);
        if (login.tipo != ResultadoLogin::Tipo::Aceito)
            return falha(mensagemDoLogin(login.tipo), kSaidaFalha);
        sessao.idCadastro = login.idCadastro;
        sessao.nomeUsuario = login.nomeUsuario;
        sessao.conect_web = u"S"_s;
        dataModule.verificaEstrutura();
        sessao.Primeiro_Login = produtoVazio(dataModule);
        sessao.tipoSincronismo = sessao.Primeiro_Login ? u"1"_s : u"2"_s;
    } catch (const Erro &error) {
        return falha(error.mensagem(), kSaidaFalha);
    }

    Sincronizacao sincronizacao(dataModule, sessao);
    ProgressoTexto progresso(err);
    bool recorded = false;
    try {
        recorded = sincronizacao.SincServidor(progresso);
    } catch (const FalhaTesteConexao &failure) {
        return falha(
            u"o servidor não respondeu. Mensagem Técnica: "_s + failure.texto(), kSaidaFalha);
    } catch (const Erro &error) {
        return falha(error.mensagem(), kSaidaFalha);
    }

    if (parser.isSet(imagensOption)) {
        progresso.aguarde(u"Baixando Imagens"_s);
        DownloadImagens::Pedido pedido;
        pedido.proxy = sincronizacao.cliente().proxy();
        pedido.resolucao = sincronizacao.iResolucaoProduto();
        pedido.forcarSincProdutos = true;
        const int count = DownloadImagens::baixarTodas(dataModule, pedido);
        err << u"Imagens de produtos: %1"_s.arg(count) << Qt::endl;
    }

    if (!recorded)
        return falha(u"a sincronização não foi registrada na tabela sincronismo."_s, kSaidaFalha);
    return 0;
}
