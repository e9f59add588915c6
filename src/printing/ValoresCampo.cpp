#include "ValoresCampo.h"

#include "CampoEtiqueta.h"
#include "ConfigIni.h"
#include "Erro.h"
#include "ItemFila.h"
#include "TDmPrincipal.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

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
    // "###,##0.00" with the Brazilian separators, built by hand: every price of a
    // job passes here, and the locale machinery costs more than the label.
    const QString digitos = QString::number(std::abs(valor), 'f', 2); // "1234.50"
    const qsizetype inteiros = digitos.size() - 3;
    QString numero;
    numero.reserve(digitos.size() + inteiros / 3 + 5);
    if (valor < 0 && digitos != u"0.00")
        numero += u'-';
    for (qsizetype i = 0; i < inteiros; ++i) {
        if (i > 0 && (inteiros - i) % 3 == 0)
            numero += u'.';
        numero += digitos[i];
    }
    numero += u',';
    numero += QStringView(digitos).right(2);
    return removerCifrao ? numero : u"R$ "_s + numero;
}

double ValoresCampo::LeNumero(const QString &texto)
{
    // Digits with at most one decimal comma, an optional sign and exponent, blanks
    // around: what the platform's conversion accepts, checked by hand because
    // every price of a job passes here.
    const QStringView numero = QStringView(texto).trimmed();
    qsizetype i = 0;
    if (i < numero.size() && (numero[i] == u'+' || numero[i] == u'-'))
        ++i;
    int digitos = 0;
    bool virgula = false;
    for (; i < numero.size(); ++i) {
        if (numero[i].isDigit() && numero[i].unicode() < 128)
            ++digitos;
        else if (numero[i] == u',' && !virgula)
            virgula = true;
        else
            break;
    }
    bool valido = digitos > 0;
    if (valido && i < numero.size() && (numero[i] == u'e' || numero[i] == u'E')) {
        ++i;
        if (i < numero.size() && (numero[i] == u'+' || numero[i] == u'-'))
            ++i;
        const qsizetype inicioExpoente = i;
        while (i < numero.size() && numero[i].isDigit() && numero[i].unicode() < 128)
            ++i;
        valido = i > inicioExpoente;
    }
    if (!valido || i != numero.size())
        throw Erro(u"\"%1\" não é um valor numérico válido."_s.arg(texto));
    QByteArray ascii = numero.toLatin1();
    ascii.replace(',', '.');
    return ascii.toDouble(); // independent of the process locale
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
