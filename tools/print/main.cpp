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
    const QString nomeEtiqueta = parser.value(u"template"_s);
    const QStringList itens = parser.values(u"item"_s);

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
    if (!itens.isEmpty()) {
        ModeloGradeProdutos grade;
        grade.PopulaGridProdutos(dataModule.FDQuery());
        ServicoFila servico(dataModule, fila);
        for (const QString &argumento : itens) {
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
    InteracaoConsole interacao(
        parser.isSet(u"itens"_s) ? std::optional<QString>(parser.value(u"itens"_s)) : std::nullopt);
    ImpressaoFila impressao(etq, dataModule, interacao);
    const ImpressaoFila::Resultado resultado = impressao.ImprimirFila(
        trabalho, dados, ImpressaoFila::caminhoLogo(), parser.isSet(u"preview"_s));
    etq.Desativar();

    QTextStream(stdout) << resultado.linhasImpressas << u" linha(s) de etiquetas impressa(s)."_s
                        << Qt::endl;
    return resultado.concluido ? 0 : kSaidaFalha;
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
        {u"template"_s, u"Descrição da etiqueta com que imprimir (obrigatória)."_s, u"NOME"_s},
        {u"item"_s,
            u"Produto a imprimir, pelo código de barras, opcionalmente com :QUANTIDADE "
            u"(padrão 1); repita para vários."_s,
            u"EAN[:QTD]"_s},
        {u"porta"_s, u"Envia à PORTA em vez da porta da etiqueta."_s, u"PORTA"_s},
        {u"itens"_s,
            u"Resposta do Controle de Impressão: quantos itens da fila imprimir. Sem ela, "
            u"o controle de impressão ligado é um erro."_s,
            u"N"_s},
        {u"preview"_s, u"Grava o trabalho de pré-visualização (ZPL II) em etq.txt."_s},
    });
    parser.process(aplicacao);
    if (!parser.isSet(u"template"_s) || !parser.positionalArguments().isEmpty()) {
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
