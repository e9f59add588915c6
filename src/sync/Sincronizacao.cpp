#include "Sincronizacao.h"

#include "ConfigIni.h"
#include "GravaLog.h"
#include "ImagensProduto.h"
#include "LeituraJson.h"
#include "ProgressoSincronizacao.h"
#include "ServiceUrls.h"
#include "SessaoUsuario.h"
#include "TDmPrincipal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kLogRequest = u"SincRequestEtiquetas"_s;
const QString kLogEmpresa = u"SincEmpresaEtiquetas"_s;
const QString kLogProdutos = u"SincProdEtiquetas"_s;

// The back office's decimal texts reach the database as texts it converts itself.
const QString kApagaPorEan = u"delete from PRODUTO where COD_EAN = ?"_s;
const QString kBuscaGrade = u"select ID_GRADE from PRODUTO where ID_GRADE = ?"_s;
const QString kAtualiza
    = u"update PRODUTO set COD_INTERNO = ?, NOME_PRODUTO = ?, "
      u"VALOR_PRODUTO = cast(? as varchar(40)), TAMANHO = ?, "
      u"DATA_ALT = nullif(cast(? as varchar(40)), ''), OBS = ?, COD_EAN = ?, "
      u"SIGLA_UNIDADE = ?, VALOR_ATACADO = cast(? as varchar(40)), "
      u"QTD_ATACADO_INICIO = cast(? as varchar(40)), "
      u"DESCRICAO_CLASSIFICACAO = ?, "
      u"DATA_CADASTRO = nullif(cast(? as varchar(40)), ''), "
      u"RAZAO_FORNECEDOR = ?, FANTASIA_FORNECEDOR = ?, ID_FORNECEDOR = ?, "
      u"CAMINHO_IMAGEM = ?, CHECK_PROD = 0, PROMO_DISPONIVEL_INICIO = ?, "
      u"PROMO_DISPONIVEL_FINAL = ?, PROMO_VALOR_VAREJO = cast(? as varchar(40)), "
      u"PROMO_VALOR_ATACADO = cast(? as varchar(40)) where ID_GRADE = ?"_s;
const QString kInsere
    = u"insert into PRODUTO (COD_INTERNO, COD_EAN, NOME_PRODUTO, VALOR_PRODUTO, OBS, TAMANHO, "
      u"COD_REDUZIDO, DATA_ALT, ID_GRADE, SIGLA_UNIDADE, VALOR_ATACADO, QTD_ATACADO_INICIO, "
      u"DESCRICAO_CLASSIFICACAO, DATA_CADASTRO, RAZAO_FORNECEDOR, FANTASIA_FORNECEDOR, "
      u"ID_FORNECEDOR, CAMINHO_IMAGEM, CHECK_PROD, PROMO_DISPONIVEL_INICIO, "
      u"PROMO_DISPONIVEL_FINAL, PROMO_VALOR_VAREJO, PROMO_VALOR_ATACADO) values (?, ?, ?, "
      u"cast(? as varchar(40)), ?, ?, '', nullif(cast(? as varchar(40)), ''), ?, ?, "
      u"cast(? as varchar(40)), cast(? as varchar(40)), ?, nullif(cast(? as varchar(40)), ''), "
      u"?, ?, ?, ?, 0, ?, ?, cast(? as varchar(40)), cast(? as varchar(40)))"_s;
const QString kAtualizaPromocao
    = u"update PRODUTO set PROMO_DISPONIVEL_INICIO = ?, PROMO_DISPONIVEL_FINAL = ?, "
      u"PROMO_VALOR_VAREJO = cast(? as varchar(40)), "
      u"PROMO_VALOR_ATACADO = cast(? as varchar(40)) where ID_GRADE = ?"_s;

QString padraoDecimal(const QString &value)
{
    return value.isEmpty() ? u"0.00"_s : value;
}

// Only a to z: accented letters keep their case, as the back office's names expect.
QString maiusculasAscii(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

// A promotion price: "." becomes the decimal comma and the text is read as a
// Brazilian decimal, kept as a currency value (four decimals).
QString moeda(const QString &text)
{
    const QString comma = QString(text.isEmpty() ? u"0"_s : text).replace(u'.', u',');
    bool ok = false;
    const double value = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(comma, &ok);
    if (!ok)
        throw Erro(u"\"%1\" não é um valor monetário válido."_s.arg(text));
    return QString::number(std::round(value * 10000.0) / 10000.0, 'f', 4);
}

QJsonArray listaJson(const QString &text, const QString &what)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Erro(
            u"%1 não é um JSON válido: %2 (posição %3)."_s.arg(what, parseError.errorString())
                .arg(parseError.offset));
    if (!document.isArray())
        throw Erro(u"%1 não é uma lista JSON."_s.arg(what));
    return document.array();
}

QJsonObject objetoJson(const QJsonValue &value, qsizetype index)
{
    if (!value.isObject())
        throw Erro(u"O item %1 da lista não é um objeto JSON."_s.arg(index + 1));
    return value.toObject();
}

struct Produto
{
    QString ativo;
    QString codigo_barra;
    QString descricao_classificacao;
    QString data_cadastro;
    QString descricao;
    QString custo_medio;
    QString tamanho;
    QString codigo_interno;
    QString data_alteracao;
    QString obs;
    qint64 id_grade = 0;
    QString valor_atacado;
    QString qtd_atacado;
    QString sigla_unidade;
    QString razao_fornecedor;
    QString fantasia_fornecedor;
    qint64 id_fornecedor = 0;
    QString caminho_imagem;
    QString promo_disponivel_inicio;
    QString promo_disponivel_final;
    QString promo_valor_varejo;
    QString promo_valor_atacado;
};

void leRestante(const QJsonObject &e, Produto &p)
{
    using namespace LeituraJson;
    p.descricao_classificacao = texto(e, u"descricao_classificacao"_s);
    p.data_cadastro = texto(
        e, u"data_cadastro"_s, QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));
    p.descricao = maiusculasAscii(texto(e, u"descricao"_s));
    p.custo_medio = padraoDecimal(texto(e, u"custo_medio_venda"_s));
    p.tamanho = texto(e, u"tamanho"_s);
    p.codigo_interno = texto(e, u"codigo_interno"_s);
    p.data_alteracao = texto(e, u"data_alteracao"_s);
    p.obs = texto(e, u"cor"_s);
    p.id_grade = inteiro(e, u"id_grade"_s);
    p.valor_atacado = padraoDecimal(texto(e, u"valor_atacado_aprazo"_s));
    p.qtd_atacado = padraoDecimal(texto(e, u"qtd_atacado_inicio"_s));
    p.sigla_unidade = texto(e, u"sigla_unidade"_s);
    p.razao_fornecedor = texto(e, u"razao_fornecedor"_s);
    p.fantasia_fornecedor = texto(e, u"fantasia_fornecedor"_s);
    p.id_fornecedor = inteiro(e, u"id_fornecedor"_s);
    p.caminho_imagem = texto(e, u"caminho_imagem"_s);
    p.promo_disponivel_inicio = texto(e, u"promo_disponivel_inicio"_s);
    p.promo_disponivel_final = texto(e, u"promo_disponivel_final"_s);
    p.promo_valor_varejo = texto(e, u"promo_valor_varejo"_s, u"0"_s);
    p.promo_valor_atacado = texto(e, u"promo_valor_atacado"_s, u"0"_s);
}

// The statements of one page, prepared inside the page's transaction.
struct EscritaPagina
{
    explicit EscritaPagina(const QSqlDatabase &database)
        : apaga(database)
        , busca(database)
        , atualiza(database)
        , insere(database)
    {
        for (auto [query, sql] : {std::pair {&apaga, &kApagaPorEan}, {&busca, &kBuscaGrade},
                 {&atualiza, &kAtualiza}, {&insere, &kInsere}}) {
            if (!query->prepare(*sql))
                TDmPrincipal::executar(*query, *sql); // raises with the database's text
        }
    }

    static void roda(QSqlQuery &query, const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        TDmPrincipal::executar(query);
    }

    QSqlQuery apaga;
    QSqlQuery busca;
    QSqlQuery atualiza;
    QSqlQuery insere;
};

// Commits what a page has written, also when the phase ends inside it.
class TransacaoPagina final
{
public:
    explicit TransacaoPagina(QSqlDatabase database)
        : m_database(std::move(database))
    {
        if (!m_database.transaction())
            throw Erro(m_database.lastError().text());
    }
    ~TransacaoPagina() { m_database.commit(); }
    TransacaoPagina(const TransacaoPagina &) = delete;
    TransacaoPagina &operator=(const TransacaoPagina &) = delete;

private:
    QSqlDatabase m_database;
};

class MarcaExecucao final
{
public:
    explicit MarcaExecucao(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~MarcaExecucao() { m_flag = false; }
    MarcaExecucao(const MarcaExecucao &) = delete;
    MarcaExecucao &operator=(const MarcaExecucao &) = delete;

private:
    bool &m_flag;
};

QString campoEmpresa(const QStringList &fields, qsizetype position)
{
    if (position >= fields.size())
        throw Erro(u"O registro da empresa tem %1 campos; o campo %2 não veio."_s.arg(fields.size())
                       .arg(position));
    const QString &field = fields.at(position);
    const qsizetype colon = field.indexOf(u':');
    return (colon < 0 ? field : field.mid(colon + 1)).left(255).trimmed();
}

} // namespace

void registraLog(ProgressoSincronizacao &progresso, const QString &aFile, const QString &texto)
{
    progresso.salvandoLogs(true);
    GravaLog(aFile, {textoSemSenha(texto)});
    progresso.salvandoLogs(false);
}

Sincronizacao::Sincronizacao(TDmPrincipal &dataModule, const SessaoUsuario &sessao)
    : m_dataModule(dataModule)
    , m_sessao(sessao)
    , m_protocolo(dataModule, m_cliente, sessao)
{ }

bool Sincronizacao::SincServidor(ProgressoSincronizacao &progresso)
{
    if (m_emExecucao)
        return false;
    const MarcaExecucao running(m_emExecucao);

    progresso.aguarde(u"Sincronizando Dados com o Servidor..."_s);
    {
        const ConfigIni config;
        m_cliente.setProxy(config.proxy());
        m_iResolucaoLogo = config.imagemLogo();
        m_iResolucaoProduto = config.imagemProduto();
    }

    try {
        HttpClient &http = m_cliente.IdHTTP1();
        http.setMaxBodyBytes(ProtocoloBackoffice::kLimiteResposta);
        m_respostaS = QString::fromUtf8(
            http.get(QUrl(ServiceUrls::baseUrl() + u"web_control/sincronizar.php"_s)).corpo);
    } catch (const Erro &error) {
        registraLog(progresso, kLogRequest, u"Mensagem Técnica: "_s + error.mensagem());
        throw FalhaTesteConexao(error.mensagem());
    }

    faseEmpresa(progresso);
    faseProdutos(progresso);
    faseLogo(progresso);
    fasePromocoes(progresso);
    try {
        m_dataModule.agrupaBuscaProdutos();
    } catch (const Erro &error) {
        // The search still finds every product, only more slowly, until the next run.
        registraLog(progresso, kLogProdutos, u"Mensagem Técnica: "_s + error.mensagem());
    }

    const bool recorded = InsereDataSinc();
    progresso.aguarde(u"Dados Sincronizados com Sucesso!"_s);
    return recorded;
}

void Sincronizacao::faseEmpresa(ProgressoSincronizacao &progresso)
{
    try {
        const QString payload = m_protocolo.getDadosWeb(
            u"web_control/sincronismo/sincronizaEmpresa.php"_s, u"emp"_s, QString(), progresso);
        const QStringList records = payload.isEmpty() ? QStringList() : payload.split(u'#');
        progresso.progresso(0, int(records.size()));
        for (qsizetype i = 0; i < records.size(); ++i) {
            const QStringList fields = records.at(i).split(u',');
            m_empresa.caminho_logomarca = campoEmpresa(fields, 28);
            m_empresa.nome_empresa = campoEmpresa(fields, 2);
            m_empresa.complemento = campoEmpresa(fields, 49);
            progresso.contagem(u"(%1/%2)"_s.arg(i + 1).arg(records.size()));
            progresso.progresso(int(i + 1), int(records.size()));
        }
        m_protocolo.getDadosWeb(
            u"web_control/sincronismo/sincronizaCli.php"_s, u"down"_s, QString(), progresso);
    } catch (const Erro &error) {
        registraLog(progresso, kLogEmpresa, u"Mensagem Técnica: "_s + error.mensagem());
    }
}

void Sincronizacao::faseProdutos(ProgressoSincronizacao &progresso)
{
    try {
        progresso.progresso(0, 0);
        progresso.aguarde(u"Sincronizando Produtos"_s);
        const QString countText = m_protocolo.getLoopProdutos().trimmed();
        bool isNumber = false;
        const int N = countText.toInt(&isNumber);
        if (!isNumber)
            throw Erro(
                u"A quantidade de páginas de produtos não é um número inteiro: \"%1\"."_s.arg(
                    countText));

        QSqlDatabase database = m_dataModule.Conexao();
        for (int p = 0; p <= N; ++p) {
            const QString text = m_protocolo.getProdutos(QString::number(p));
            if (text.trimmed().isEmpty())
                continue;
            const QJsonArray page = listaJson(text, u"A página %1 de produtos"_s.arg(p));
            if (page.isEmpty())
                continue;
            progresso.progresso(0, int(page.size()));

            const TransacaoPagina transaction(database);
            EscritaPagina escrita(database);
            for (qsizetype i = 0; i < page.size(); ++i) {
                const QJsonObject element = objetoJson(page.at(i), i);
                Produto produto;
                produto.ativo = LeituraJson::texto(element, u"ativo"_s);
                produto.codigo_barra = LeituraJson::texto(element, u"codigo_barra"_s);
                if (produto.ativo == u"0"_s) {
                    try {
                        EscritaPagina::roda(escrita.apaga, {produto.codigo_barra.trimmed()});
                    } catch (const Erro &error) {
                        registraLog(
                            progresso, kLogProdutos, u"Delete Produto 1: "_s + error.mensagem());
                    }
                }
                leRestante(element, produto);
                m_codigoInterno = produto.codigo_interno;
                m_descricao = produto.descricao;

                EscritaPagina::roda(escrita.busca, {produto.id_grade});
                const bool found
                    = escrita.busca.next() && !escrita.busca.value(0).toString().isEmpty();
                escrita.busca.finish();

                if (produto.ativo != u"1"_s) {
                    try {
                        EscritaPagina::roda(escrita.apaga, {produto.codigo_barra});
                    } catch (const Erro &error) {
                        registraLog(
                            progresso, kLogProdutos, u"Delete Produto 2: "_s + error.mensagem());
                        continue;
                    }
                } else {
                    try {
                        if (found) {
                            EscritaPagina::roda(escrita.atualiza,
                                {produto.codigo_interno, produto.descricao, produto.custo_medio,
                                    produto.tamanho, produto.data_alteracao, produto.obs,
                                    produto.codigo_barra, produto.sigla_unidade,
                                    produto.valor_atacado, produto.qtd_atacado,
                                    produto.descricao_classificacao, produto.data_cadastro,
                                    produto.razao_fornecedor, produto.fantasia_fornecedor,
                                    produto.id_fornecedor, produto.caminho_imagem,
                                    produto.promo_disponivel_inicio, produto.promo_disponivel_final,
                                    moeda(produto.promo_valor_varejo),
                                    moeda(produto.promo_valor_atacado), produto.id_grade});
                        } else {
                            EscritaPagina::roda(escrita.insere,
                                {produto.codigo_interno, produto.codigo_barra, produto.descricao,
                                    produto.custo_medio, produto.obs, produto.tamanho,
                                    produto.data_alteracao, produto.id_grade, produto.sigla_unidade,
                                    produto.valor_atacado, produto.qtd_atacado,
                                    produto.descricao_classificacao, produto.data_cadastro,
                                    produto.razao_fornecedor, produto.fantasia_fornecedor,
                                    produto.id_fornecedor, produto.caminho_imagem,
                                    produto.promo_disponivel_inicio, produto.promo_disponivel_final,
                                    moeda(produto.promo_valor_varejo),
                                    moeda(produto.promo_valor_atacado)});
                        }
                    } catch (const Erro &error) {
                        registraLog(progresso, kLogProdutos,
                            u"Insert Produto: "_s + error.mensagem() + u"JSON: "_s
                                + QString::fromUtf8(
                                    QJsonDocument(element).toJson(QJsonDocument::Compact)));
                        continue;
                    }
                }
                progresso.contagem(u"(%1/%2) - %3"_s.arg(p + 1).arg(N).arg(i + 1));
                progresso.progresso(int(i + 1), int(page.size()));
            }
        }
    } catch (const Erro &error) {
        registraLog(progresso, kLogProdutos, u"Geral3: "_s + error.mensagem());
    }
}

void Sincronizacao::faseLogo(ProgressoSincronizacao &progresso)
{
    progresso.progresso(0, 1);
    progresso.aguarde(u"Sincronizando Logo"_s);
    progresso.contagem(u"(1/1)"_s);
    m_empresa.sCaminhoLogoFisico = DownloadLogo(m_empresa.caminho_logomarca);
    ConfigIni().setCaminhoLogo(m_empresa.sCaminhoLogoFisico);
    progresso.progresso(1, 1);
}

void Sincronizacao::fasePromocoes(ProgressoSincronizacao &progresso)
{
    qsizetype i = 0;
    try {
        progresso.progresso(0, 0);
        progresso.aguarde(u"Sincronizando Produtos Promocionais"_s);
        const QString text = m_protocolo.getProdutosWithPromotion(u"1"_s);
        if (text.trimmed().isEmpty())
            return;
        const QJsonArray promotions = listaJson(text, u"A lista de promoções"_s);
        if (promotions.isEmpty())
            return;
        progresso.progresso(0, int(promotions.size()));

        QSqlDatabase database = m_dataModule.Conexao();
        const TransacaoPagina transaction(database);
        QSqlQuery atualiza(database);
        if (!atualiza.prepare(kAtualizaPromocao))
            TDmPrincipal::executar(atualiza, kAtualizaPromocao);
        for (i = 0; i < promotions.size(); ++i) {
            const QJsonObject element = objetoJson(promotions.at(i), i);
            LeituraJson::texto(element, u"codigo_barra"_s);
            const qint64 id = LeituraJson::inteiro(element, u"id_grade"_s);
            try {
                EscritaPagina::roda(atualiza,
                    {LeituraJson::texto(element, u"promo_disponivel_inicio"_s),
                        LeituraJson::texto(element, u"promo_disponivel_final"_s),
                        moeda(LeituraJson::texto(element, u"promo_valor_varejo"_s, u"0"_s)),
                        moeda(LeituraJson::texto(element, u"promo_valor_atacado"_s, u"0"_s)), id});
            } catch (const Erro &) {
                continue;
            }
            progresso.contagem(u"(%1/%2)"_s.arg(i + 1).arg(promotions.size()));
            progresso.progresso(int(i + 1), int(promotions.size()));
        }
    } catch (const Erro &error) {
        try {
            progresso.aviso(u"Ravelto QN"_s,
                u"Não foi possível sincronizar os produtos. Mensagem Técnica: "_s + error.mensagem()
                    + u"I - Prod - Nome: "_s + QString::number(i) + u' ' + m_codigoInterno + u' '
                    + m_descricao);
        } catch (const std::exception &boxError) {
            registraLog(progresso, kLogProdutos, u"Error: "_s + QString::fromUtf8(boxError.what()));
        }
    }
}

bool Sincronizacao::InsereDataSinc()
{
    try {
        // Day.month.year, the order the database reads from a dotted date.
        m_dataModule.executarComando(
            u"insert into sincronismo (DATA_SINC) values (cast(? as varchar(20)))"_s,
            {QDateTime::currentDateTime().toString(u"dd.MM.yyyy HH:mm:ss"_s)});
        return true;
    } catch (const Erro &) {
        return false;
    }
}

QString Sincronizacao::DownloadLogo(const QString &sCaminho)
{
    return ImagensProduto::DownloadLogo(sCaminho, m_iResolucaoLogo);
}

void Sincronizacao::BaixarImagemProduto(const QString &aCaminhoImagem)
{
    ImagensProduto::BaixarImagemProduto(m_cliente, aCaminhoImagem, m_iResolucaoProduto);
}

bool Sincronizacao::ValidarSincImageProduto(const QString &aCodBarras)
{
    return ImagensProduto::ValidarSincImageProduto(m_dataModule, aCodBarras);
}
