#include "ServicoFila.h"

#include "ConfigIni.h"
#include "ConsultaEtiquetas.h"
#include "Erro.h"
#include "FilaImpressao.h"
#include "ModeloGradeProdutos.h"
#include "TDmPrincipal.h"
#include "VerificacaoGtin.h"

using namespace Qt::StringLiterals;

namespace {

const QString kEtiquetaPersonalizada = u"ETIQUETA PERSONALIZADA"_s;

// "###,##0.00" with the decimal comma, grouping points removed.
QString formatado(double valor)
{
    return QString::number(valor, 'f', 2).replace(u'.', u',');
}

QString zero(bool removerCifrao)
{
    return removerCifrao ? u"0,00"_s : u"R$:0,00"_s;
}

void preencheEmpresa(ItemFila &item, const DadosConfig &dados)
{
    item.EMPRESA = dados.nomeEmpresa;
    item.COMPLEMENTO = dados.complemento;
}

void preencheInformacoes(ItemFila &item, const DadosConfig &dados)
{
    preencheEmpresa(item, dados);
    item.INF1 = dados.informacao1;
    item.INF2 = dados.informacao2;
    item.INF3 = dados.informacao3;
}

} // namespace

ServicoFila::ServicoFila(TDmPrincipal &dataModule, FilaImpressao &fila)
    : m_dataModule(dataModule)
    , m_fila(fila)
{ }

QString ServicoFila::textoPreco(const QString &celula, bool removerCifrao)
{
    if (celula.isEmpty())
        return zero(removerCifrao);
    bool ok = !celula.contains(u'.');
    const double valor = ok ? QString(celula).replace(u',', u'.').toDouble(&ok) : 0;
    if (!ok)
        throw Erro(u"\"%1\" não é um valor numérico válido."_s.arg(celula));
    return formatado(valor);
}

QString ServicoFila::textoPreco(const QVariant &valor, bool removerCifrao)
{
    const double numero = valor.isNull() ? 0 : valor.toDouble();
    if (numero < 0)
        return zero(removerCifrao);
    return formatado(numero);
}

int ServicoFila::quantidade(const QString &texto)
{
    bool ok = false;
    const int numero = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Erro(u"\"%1\" não é um número inteiro válido."_s.arg(texto));
    return numero;
}

std::optional<ServicoFila::EtiquetaDaFila> ServicoFila::etiquetaDaFila(const QString &nomeEtiqueta)
{
    const auto etiqueta
        = ConsultaEtiquetas::porDescricao(m_dataModule.QueryCampoEditavel(), nomeEtiqueta);
    if (!etiqueta)
        return std::nullopt;
    return EtiquetaDaFila {etiqueta->colunas(),
        ConsultaEtiquetas::camposDeProduto(m_dataModule.QueryAux(), etiqueta->codigo()) > 0};
}

ServicoFila::Resultado ServicoFila::adicionarDaGrade(const QString &nomeEtiqueta,
    const QStringList &celulas, const QString &quantidadeTexto, const DadosConfig &dados,
    bool validarEan)
{
    auto celula = [&celulas](int coluna) {
        return celulas.value(coluna);
    };
    if (validarEan) {
        const QString recusa = VerificacaoGtin::validarEan(celula(ModeloGradeProdutos::ColCodEan));
        if (!recusa.isEmpty())
            return {Resultado::Situacao::GtinRecusado, recusa};
    }
    const std::optional<EtiquetaDaFila> etiqueta = etiquetaDaFila(nomeEtiqueta);
    if (!etiqueta)
        return {Resultado::Situacao::EtiquetaNaoEncontrada, {}};

    // Everything that can fail is read before the row is made.
    ItemFila item;
    item.qtdimp = quantidade(quantidadeTexto);
    if (etiqueta->temCamposDeProduto) {
        item.VALOR = textoPreco(celula(ModeloGradeProdutos::ColValor), dados.removerCifrao);
        item.VALOR_ATACADO
            = textoPreco(celula(ModeloGradeProdutos::ColValorAtacado), dados.removerCifrao);
        item.PRODUTO = celula(ModeloGradeProdutos::ColNome);
        item.CODBARRAS = celula(ModeloGradeProdutos::ColCodEan);
        item.CODINTERNO = celula(ModeloGradeProdutos::ColCodInterno);
        item.COR = celula(ModeloGradeProdutos::ColCor);
        item.TAMANHO = celula(ModeloGradeProdutos::ColTamanho);
        item.SIGLA = celula(ModeloGradeProdutos::ColSigla);
        item.CaminhoImagem = celula(ModeloGradeProdutos::ColCaminhoImagem);
        item.DATACADASTRO = celula(ModeloGradeProdutos::ColDataCadastro);
        preencheInformacoes(item, dados);
    } else {
        preencheEmpresa(item, dados);
        item.PRODUTO = kEtiquetaPersonalizada;
    }
    std::tie(item.Seq, item.pagina) = m_fila.proximaPosicao(etiqueta->colunas);
    m_fila.adicionar(std::move(item));
    return {Resultado::Situacao::Adicionado, {}};
}

ServicoFila::Resultado ServicoFila::adicionarDaSelecaoEmMassa(
    const QString &nomeEtiqueta, const QSqlRecord &produto, const DadosConfig &dados)
{
    const QString recusa
        = VerificacaoGtin::validarEanEmMassa(produto.value(u"COD_EAN"_s).toString());
    if (!recusa.isEmpty()) {
        m_dataModule.executarComando(u"update produto set CHECK_PROD = 0 where ID_GRADE = ?"_s,
            {produto.value(u"ID_GRADE"_s)});
        return {Resultado::Situacao::GtinRecusado, recusa};
    }
    const std::optional<EtiquetaDaFila> etiqueta = etiquetaDaFila(nomeEtiqueta);
    if (!etiqueta)
        return {Resultado::Situacao::EtiquetaNaoEncontrada, {}};

    ItemFila item;
    item.qtdimp = 1;
    if (etiqueta->temCamposDeProduto) {
        item.PRODUTO = produto.value(u"NOME_PRODUTO"_s).toString();
        item.VALOR = textoPreco(produto.value(u"VALOR_PRODUTO"_s), dados.removerCifrao);
        item.VALOR_ATACADO = textoPreco(produto.value(u"VALOR_ATACADO"_s), dados.removerCifrao);
        item.CODBARRAS = produto.value(u"COD_EAN"_s).toString();
        item.CODINTERNO = produto.value(u"COD_INTERNO"_s).toString();
        item.TAMANHO = produto.value(u"TAMANHO"_s).toString();
        item.SIGLA = produto.value(u"SIGLA_UNIDADE"_s).toString();
        preencheInformacoes(item, dados);
    } else {
        preencheEmpresa(item, dados);
        item.PRODUTO = kEtiquetaPersonalizada;
    }
    std::tie(item.Seq, item.pagina) = m_fila.proximaPosicao(etiqueta->colunas);
    m_fila.adicionar(std::move(item));
    return {Resultado::Situacao::Adicionado, {}};
}
