// zadozuvod-print: prints products of the station's catalogue with one of its
// templates, through the same print job as the main window's "Imprimir".
#include "ConfigIni.h"
#include "Erro.h"
#include "FilaImpressao.h"
#include "ImpressaoFila.h"
#include "InteracaoConsole.h"
#include "ModeloCamposEtiqueta.h"
#include "ModeloEtiquetas.h"
#include "ModeloGradeProdutos.h"
#include "ServicoFila.h"
#include "TDmPrincipal.h"
#include "TRvtETQ.h"
#include "TrabalhoImpressao.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSaidaFalha = 1;
constexpr int kSaidaUso = 2;
constexpr int kSaidaInterrompida = 3;

struct Pedido
{
    QString codigo;
    QString quantidade = u"1"_s;
};

Pedido lerPedido(const QString &argumento)
{
    const qsizetype doisPontos = argumento.lastIndexOf(u':');
    if (doisPontos < 0)
        return {argumento};
    return {argumento.left(doisPontos), argumento.mid(doisPontos + 1)};
}

// The product grid row of that bar code, as "Adicionar" copies it.
QStringList linhaDoProduto(const ModeloGradeProdutos &grade, const QString &codigo)
{
    for (int linha = 0; linha < grade.rowCount(); ++linha) {
        if (grade.celula(linha, ModeloGradeProdutos::ColCodEan) == codigo)
            return grade.linha(linha);
    }
    throw Erro(u"Produto com código de barras \"%1\" não encontrado."_s.arg(codigo));
}

int imprimir(const QCommandLineParser &parser)
{
    const QStringList argumentos = parser.positionalArguments();
    const QString nomeEtiqueta = argumentos.first();

    TDmPrincipal dataModule;
    ConfigIni config;
    DadosConfig dados;
    LeIni(config, dados);

    ModeloEtiquetas etiquetas(dataModule);
    etiquetas.abrir();
    if (!etiquetas.localizarPorDescricao(nomeEtiqueta))
        throw Erro(u"Não foi possível selecionar a etiqueta."_s);
    ModeloCamposEtiqueta campos(dataModule);
    campos.abrir(etiquetas.etiquetaAtual().codigo());

    FilaImpressao fila;
    if (argumentos.size() > 1) {
        ModeloGradeProdutos grade;
        grade.PopulaGridProdutos(dataModule.FDQuery());
        ServicoFila servico(dataModule, fila);
        for (const QString &argumento : argumentos.mid(1)) {
            const Pedido pedido = lerPedido(argumento);
            const ServicoFila::Resultado resultado
                = servico.adicionarDaGrade(nomeEtiqueta, linhaDoProduto(grade, pedido.codigo),
                    pedido.quantidade, dados, config.validarEan());
            if (resultado.situacao != ServicoFila::Resultado::Situacao::Adicionado)
                throw Erro(resultado.mensagem);
        }
    }

    TrabalhoImpressao trabalho = TrabalhoImpressao::montar(etiquetas, campos, fila);
    if (parser.isSet(u"porta"_s))
        trabalho.etiqueta.setValor(ColunaEtiqueta::PORTA, parser.value(u"porta"_s));

    TRvtETQ etq;
    ImpressaoFila::ConfiguracaoInicial(etq);
    InteracaoConsole interacao(parser.isSet(u"controle"_s)
            ? std::optional<QString>(parser.value(u"controle"_s))
            : std::nullopt);
    ImpressaoFila impressao(etq, dataModule, interacao);
    const ImpressaoFila::Resultado resultado = impressao.ImprimirFila(
        trabalho, dados, ImpressaoFila::caminhoLogo(), parser.isSet(u"preview"_s));
    etq.Desativar();

    QTextStream(stdout) << resultado.linhasImpressas << u" linha(s) de etiquetas impressa(s)."_s
                        << Qt::endl;
    return resultado.concluido ? 0 : kSaidaInterrompida;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacao(argc, argv);
    QCoreApplication::setApplicationName(u"zadozuvod-print"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Imprime produtos do catálogo da estação com uma etiqueta cadastrada."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"porta"_s, u"Envia à PORTA em vez da porta da etiqueta."_s, u"PORTA"_s},
        {u"preview"_s, u"Grava o trabalho de pré-visualização (ZPL II) em etq.txt."_s},
        {u"controle"_s, u"Resposta do Controle de Impressão."_s, u"N"_s},
    });
    parser.addPositionalArgument(u"etiqueta"_s, u"Descrição da etiqueta."_s);
    parser.addPositionalArgument(
        u"produto"_s, u"Código de barras, opcionalmente com :QUANTIDADE."_s, u"[produto...]"_s);
    parser.process(aplicacao);
    if (parser.positionalArguments().isEmpty()) {
        QTextStream(stderr) << parser.helpText();
        return kSaidaUso;
    }

    try {
        return imprimir(parser);
    } catch (const Erro &erro) {
        QTextStream(stderr) << u"Não foi possível imprimir a etiqueta. Mensagem Técnica : "_s
                            << erro.mensagem() << Qt::endl;
    } catch (const std::exception &erro) {
        QTextStream(stderr) << u"Não foi possível imprimir a etiqueta. Mensagem Técnica : "_s
                            << QString::fromLocal8Bit(erro.what()) << Qt::endl;
    }
    return kSaidaFalha;
}
