#include "ValoresCampo.h"

#include "CampoEtiqueta.h"
#include "ConfigIni.h"
#include "Erro.h"
#include "ItemFila.h"
#include "TDmPrincipal.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

enum class Fonte
{
    Empresa,
    Complemento,
    Produto,
    Valor,
    ValorAtacado,
    CodBarras,
    CodInterno,
    Cor,
    Tamanho,
    Sigla,
    Inf1,
    Inf2,
    Inf3,
    ValorEditavel,
    DataCadastro,
    Promocao
};

struct NomeCampo
{
    const char16_t *nome;
    Fonte fonte;
};

constexpr NomeCampo kNomes[] = {
    {u"EMPRESA", Fonte::Empresa},
    {u"COMPLEMENTO", Fonte::Complemento},
    {u"PRODUTO", Fonte::Produto},
    {u"VALOR", Fonte::Valor},
    {u"VALOR ATACADO", Fonte::ValorAtacado},
    {u"CÓDIGO DE BARRA", Fonte::CodBarras},
    {u"CÓDIGO INTERNO", Fonte::CodInterno},
    {u"COR", Fonte::Cor},
    {u"TAMANHO", Fonte::Tamanho},
    {u"SIGLA", Fonte::Sigla},
    {u"INF1", Fonte::Inf1},
    {u"INF2", Fonte::Inf2},
    {u"INF3", Fonte::Inf3},
    {u"VALOR CAMPO EDITÁVEL", Fonte::ValorEditavel},
    {u"DATA CADASTRO", Fonte::DataCadastro},
    {u"VALOR PROMOCAO", Fonte::Promocao},
};

// Only the letters a to z: an accented small letter stays as it is, so
// "código de barra" matches no name.
QString maiusculasAscii(QString nome)
{
    for (QChar &c : nome) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return nome;
}

int inteiro(const QString &texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok)
        throw Erro(u"\"%1\" não é um número inteiro válido."_s.arg(texto));
    return valor;
}

const QString kFormatoDataHora = u"dd/MM/yyyy HH:mm:ss"_s;

} // namespace

ValoresCampo::ValoresCampo(TDmPrincipal &dataModule, const DadosConfig &dados, Relogio agora)
    : m_dataModule(dataModule)
    , m_dados(dados)
    , m_agora(agora ? std::move(agora) : Relogio(&QDateTime::currentDateTime))
{ }

QString ValoresCampo::FormataDinheiro(double valor, bool removerCifrao)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString numero = brasil.toString(valor, 'f', 2);
    return removerCifrao ? numero : u"R$ "_s + numero;
}

double ValoresCampo::LeNumero(const QString &texto)
{
    static const QRegularExpression numero(
        u"^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?\\s*$"_s);
    if (!numero.match(texto).hasMatch())
        throw Erro(u"\"%1\" não é um valor numérico válido."_s.arg(texto));
    return QString(texto).replace(u',', u'.').trimmed().toDouble();
}

double ValoresCampo::LeValorMonetario(const QString &texto)
{
    QStringView numero = QStringView(texto).trimmed();
    if (numero.startsWith(u"R$")) {
        numero = numero.mid(2);
        if (numero.startsWith(u':'))
            numero = numero.mid(1);
    }
    try {
        return LeNumero(numero.toString());
    } catch (const Erro &) {
        throw Erro(u"\"%1\" não é um valor numérico válido."_s.arg(texto));
    }
}

QString ValoresCampo::ConverterDateTime(const QString &texto)
{
    // One after the other, so that the first bad piece is the one reported.
    const int ano = inteiro(texto.mid(0, 4));
    const int mes = inteiro(texto.mid(5, 2));
    const int dia = inteiro(texto.mid(8, 2));
    const int horas = inteiro(texto.mid(11, 2));
    const int minutos = inteiro(texto.mid(14, 2));
    const int segundos = inteiro(texto.mid(17, 2));
    const QDate data(ano, mes, dia);
    const QTime hora(horas, minutos, segundos);
    if (!data.isValid() || !hora.isValid())
        throw Erro(u"\"%1\" não é uma data e hora válida."_s.arg(texto));
    return QDateTime(data, hora).toString(kFormatoDataHora);
}

QString ValoresCampo::dinheiro(double valor) const
{
    return FormataDinheiro(valor, m_dados.removerCifrao);
}

QString ValoresCampo::ValorCampo(const CampoEtiqueta &campo, const ItemFila &item) const
{
    const QString nome = maiusculasAscii(campo.descricao);
    for (const NomeCampo &entrada : kNomes) {
        if (nome != QStringView(entrada.nome))
            continue;
        switch (entrada.fonte) {
        case Fonte::Empresa:
            return m_dados.nomeEmpresa;
        case Fonte::Complemento:
            return m_dados.complemento;
        case Fonte::Produto:
            return item.PRODUTO;
        case Fonte::Valor:
            return dinheiro(LeValorMonetario(item.VALOR));
        case Fonte::ValorAtacado:
            return dinheiro(LeValorMonetario(item.VALOR_ATACADO));
        case Fonte::CodBarras:
            return item.CODBARRAS;
        case Fonte::CodInterno:
            return item.CODINTERNO;
        case Fonte::Cor:
            return item.COR;
        case Fonte::Tamanho:
            return item.TAMANHO;
        case Fonte::Sigla:
            return item.SIGLA;
        case Fonte::Inf1:
            return m_dados.informacao1;
        case Fonte::Inf2:
            return m_dados.informacao2;
        case Fonte::Inf3:
            return m_dados.informacao3;
        case Fonte::ValorEditavel:
            return campo.valorEditavel;
        case Fonte::DataCadastro:
            return item.DATACADASTRO.left(10);
        case Fonte::Promocao:
            return TextoPromocao(item);
        }
    }
    return {};
}

QString ValoresCampo::TextoPromocao(const ItemFila &item) const
{
    const std::unique_ptr<QSqlQuery> query = m_dataModule.getQuery();
    TDmPrincipal::executar(
        *query, u"SELECT * FROM PRODUTO WHERE COD_EAN = :COD_EAN"_s, {item.CODBARRAS});
    if (!query->next())
        return {};
    const QSqlRecord produto = query->record();
    const double promocao = produto.value(u"PROMO_VALOR_VAREJO"_s).toDouble();
    if (!(promocao > 0))
        return {};
    const QDateTime inicio = QDateTime::fromString(
        ConverterDateTime(produto.value(u"PROMO_DISPONIVEL_INICIO"_s).toString()),
        kFormatoDataHora);
    const QDateTime fim = QDateTime::fromString(
        ConverterDateTime(produto.value(u"PROMO_DISPONIVEL_FINAL"_s).toString()), kFormatoDataHora);
    const QDateTime agora = m_agora();
    if (agora < inicio || agora > fim)
        return {};
    return u"De "_s + dinheiro(produto.value(u"VALOR_PRODUTO"_s).toDouble()) + u" Por "_s
        + dinheiro(promocao);
}
