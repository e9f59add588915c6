#include "ValoresCampo.h"

#include "CodigoEan.h"
#include "Erro.h"
#include "PrintingTestSupport.h"
#include "ScopedRoot.h"
#include "ValorDigitado.h"

using namespace ImpressaoTeste;

namespace {

DadosConfig dadosDeTeste(bool removerCifrao)
{
    DadosConfig dados;
    dados.nomeEmpresa = u"Mercado Pão"_s;
    dados.complemento = u"Filial 2"_s;
    dados.informacao1 = u"Trocas em 7 dias"_s;
    dados.informacao2 = u"Inf dois"_s;
    dados.informacao3 = u"Inf três"_s;
    dados.removerCifrao = removerCifrao;
    return dados;
}

ItemFila itemCompleto()
{
    ItemFila i;
    i.EMPRESA = u"não usada"_s;
    i.PRODUTO = u"Café torrado"_s;
    i.VALOR = u"1234,5"_s;
    i.VALOR_ATACADO = u"0,00"_s;
    i.CODBARRAS = u"7891000100103"_s;
    i.CODINTERNO = u"A-17"_s;
    i.COR = u"Azul"_s;
    i.TAMANHO = u"G"_s;
    i.SIGLA = u"KG"_s;
    i.DATACADASTRO = u"01/03/2024 08:00:00"_s;
    return i;
}

TEST(ValorCampo, CadaNomeLeSuaFonte)
{
    struct Caso
    {
        QString nome;
        bool removerCifrao;
        QString esperado;
    };
    const Caso casos[] = {
        /* 0 */ {u"EMPRESA"_s, false, u"Mercado Pão"_s},
        /* 1 */ {u"COMPLEMENTO"_s, false, u"Filial 2"_s},
        /* 2 */ {u"produto"_s, false, u"Café torrado"_s},
        /* 3 */ {u"VALOR"_s, false, u"R$ 1.234,50"_s},
        /* 4 */ {u"VALOR"_s, true, u"1.234,50"_s},
        /* 5 */ {u"VALOR ATACADO"_s, false, u"R$ 0,00"_s},
        /* 6 */ {u"VALOR ATACADO"_s, true, u"0,00"_s},
        /* 7 */ {u"CÓDIGO DE BARRA"_s, false, u"7891000100103"_s},
        /* 8 */ {u"código de barra"_s, false, QString()},
        /* 9 */ {u"CÓDIGO INTERNO"_s, false, u"A-17"_s},
        /* 10 */ {u"Cor"_s, false, u"Azul"_s},
        /* 11 */ {u"TAMANHO"_s, false, u"G"_s},
        /* 12 */ {u"SIGLA"_s, false, u"KG"_s},
        /* 13 */ {u"INF1"_s, false, u"Trocas em 7 dias"_s},
        /* 14 */ {u"inf2"_s, false, u"Inf dois"_s},
        /* 15 */ {u"INF3"_s, false, u"Inf três"_s},
        /* 16 */ {u"VALOR CAMPO EDITÁVEL"_s, false, u"Leve 3"_s},
        /* 17 */ {u"DATA CADASTRO"_s, false, u"01/03/2024"_s},
        /* 18 */ {u"IMAGEM PRODUTO"_s, false, QString()},
        /* 19 */ {QString(), false, QString()},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        const DadosConfig dados = dadosDeTeste(caso.removerCifrao);
        const ValoresCampo valores(banco(), dados);
        EXPECT_EQ(valores.ValorCampo(campo(caso.nome, 1, 1, 1, 10, 1, u"Leve 3"_s), itemCompleto())
                      .toStdString(),
            caso.esperado.toStdString());
    }
}

TEST(ValorCampo, DataCurtaSaiInteira)
{
    const DadosConfig dados = dadosDeTeste(false);
    ItemFila i = itemCompleto();
    i.DATACADASTRO = u"1/3/24"_s;
    EXPECT_EQ(ValoresCampo(banco(), dados).ValorCampo(campo(u"DATA CADASTRO"_s), i), u"1/3/24"_s);
}

TEST(ValorCampo, PrecoIlegivelInterrompeComErroDeConversao)
{
    const DadosConfig dados = dadosDeTeste(false);
    const ValoresCampo valores(banco(), dados);
    const std::pair<QString, QString> casos[] = {
        {u"VALOR ATACADO"_s, u"1.234,50"_s},
        {u"VALOR"_s, QString()},
        {u"VALOR"_s, u"R$:"_s},
        {u"VALOR"_s, u"US$ 3,00"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        ItemFila i = itemCompleto();
        i.VALOR = i.VALOR_ATACADO = casos[linha].second;
        try {
            valores.ValorCampo(campo(casos[linha].first), i);
            ADD_FAILURE() << "sem erro";
        } catch (const Erro &erro) {
            EXPECT_EQ(erro.mensagem(),
                u"\"%1\" não é um valor numérico válido."_s.arg(casos[linha].second));
        }
    }
}

TEST(ValorCampo, PrecoDaFilaComCifraoEhLidoComoNumero)
{
    struct Caso
    {
        QString valorNaFila;
        bool removerCifrao;
        QString impresso;
    };
    const Caso casos[] = {
        /* 0 */ {u"R$:0,00"_s, false, u"R$ 0,00"_s},
        /* 1 */ {u"R$:0,00"_s, true, u"0,00"_s},
        /* 2 */ {u"R$ 12,5"_s, false, u"R$ 12,50"_s},
        /* 3 */ {u"R$12,50"_s, true, u"12,50"_s},
        /* 4 */ {u" 7,9 "_s, false, u"R$ 7,90"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const DadosConfig dados = dadosDeTeste(casos[linha].removerCifrao);
        const ValoresCampo valores(banco(), dados);
        ItemFila i = itemCompleto();
        i.VALOR = i.VALOR_ATACADO = casos[linha].valorNaFila;
        EXPECT_EQ(valores.ValorCampo(campo(u"VALOR"_s), i), casos[linha].impresso);
        EXPECT_EQ(valores.ValorCampo(campo(u"VALOR ATACADO"_s), i), casos[linha].impresso);
    }
}

TEST(ValorCampo, FormatoDinheiro)
{
    const std::tuple<double, bool, QString> casos[] = {
        {0, false, u"R$ 0,00"_s},
        {0, true, u"0,00"_s},
        {1234.5, false, u"R$ 1.234,50"_s},
        {1234567.891, true, u"1.234.567,89"_s},
        {9.9, false, u"R$ 9,90"_s},
        {123, true, u"123,00"_s},
        {100000, true, u"100.000,00"_s},
        {-1234.5, false, u"R$ -1.234,50"_s},
        {-0.001, true, u"0,00"_s},
        {0.125, true, u"0,13"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const auto &[valor, semCifrao, esperado] = casos[linha];
        EXPECT_EQ(ValoresCampo::FormataDinheiro(valor, semCifrao), esperado);
    }
}

TEST(ValorCampo, ConverterDateTime)
{
    EXPECT_EQ(ValoresCampo::ConverterDateTime(u"2024-03-01 08:00:00"_s), u"01/03/2024 08:00:00"_s);
    // The separators are not looked at.
    EXPECT_EQ(ValoresCampo::ConverterDateTime(u"2024x12y31T23:59-58"_s), u"31/12/2024 23:59:58"_s);
    const std::pair<QString, QString> erros[] = {
        {u"2024-02-30 08:00:00"_s, u"\"2024-02-30 08:00:00\" não é uma data e hora válida."_s},
        {u"2024-ab-01 08:00:00"_s, u"\"ab\" não é um número inteiro válido."_s},
        {QString(), u"\"\" não é um número inteiro válido."_s},
    };
    for (std::size_t linha = 0; linha < std::size(erros); ++linha) {
        SCOPED_TRACE(linha);
        try {
            ValoresCampo::ConverterDateTime(erros[linha].first);
            ADD_FAILURE() << "sem erro";
        } catch (const Erro &erro) {
            EXPECT_EQ(erro.mensagem(), erros[linha].second);
        }
    }
}

class Promocao : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        banco().executarComando(u"delete from produto where COD_EAN starting with '99'"_s);
        const std::tuple<QString, QVariant, QVariant, QString, QString> produtos[] = {
            {u"9900000000017"_s, 12.9, 9.9, u"2024-03-01 08:00:00"_s, u"2024-03-10 18:00:00"_s},
            {u"9900000000024"_s, 12.9, 0, u"2024-03-01 08:00:00"_s, u"2024-03-10 18:00:00"_s},
            {u"9900000000031"_s, 5, 4.5, u"data ruim"_s, u"2024-03-10 18:00:00"_s},
            {u"9900000000048"_s, 5, QVariant(), u"data ruim"_s, QString()},
        };
        for (const auto &[ean, valor, promo, inicio, fim] : produtos)
            banco().executarComando(
                u"insert into produto (COD_EAN, NOME_PRODUTO, VALOR_PRODUTO, "
                u"PROMO_VALOR_VAREJO, PROMO_DISPONIVEL_INICIO, PROMO_DISPONIVEL_FINAL) "
                u"values (?, 'P', ?, ?, ?, ?)"_s,
                {ean, valor, promo, inicio, fim});
    }

    static QString texto(const QString &ean, const QDateTime &agora, bool removerCifrao = false)
    {
        const DadosConfig dados = dadosDeTeste(removerCifrao);
        const ValoresCampo valores(banco(), dados, [agora] { return agora; });
        ItemFila i;
        i.CODBARRAS = ean;
        return valores.ValorCampo(campo(u"VALOR PROMOCAO"_s), i);
    }
};

TEST_F(Promocao, TextoDentroDoPeriodoComAsDuasPontasIncluidas)
{
    const QDateTime inicio(QDate(2024, 3, 1), QTime(8, 0));
    const QDateTime fim(QDate(2024, 3, 10), QTime(18, 0));
    const std::tuple<QString, QDateTime, bool, QString> casos[] = {
        /* 0 */ {u"9900000000017"_s, inicio, false, u"De R$ 12,90 Por R$ 9,90"_s},
        /* 1 */ {u"9900000000017"_s, fim, true, u"De 12,90 Por 9,90"_s},
        /* 2 */ {u"9900000000017"_s, fim.addSecs(1), false, QString()},
        /* 3 */ {u"9900000000017"_s, inicio.addSecs(-1), false, QString()},
        /* 4 */ {u"9900000000024"_s, inicio, false, QString()},
        /* 5 */ {u"9900000000048"_s, inicio, false, QString()},
        /* 6 */ {u"0000000000000"_s, inicio, false, QString()},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const auto &[ean, agora, semCifrao, esperado] = casos[linha];
        EXPECT_EQ(texto(ean, agora, semCifrao), esperado);
    }
}

TEST_F(Promocao, DataRuimComPromocaoInterrompe)
{
    try {
        texto(u"9900000000031"_s, QDateTime::currentDateTime());
        ADD_FAILURE() << "sem erro";
    } catch (const Erro &erro) {
        EXPECT_EQ(erro.mensagem(), u"\"data\" não é um número inteiro válido."_s);
    }
}

TEST(CodigoEan, CorrigeEValida)
{
    const std::tuple<QString, QString, bool> casos[] = {
        /* 0 */ {u"7898681780522"_s, u"7898681780525"_s, false},
        /* 1 */ {u"7898681780525"_s, u"7898681780525"_s, true},
        /* 2 */ {u"78986817805A2"_s, u"ALFANUMERICO"_s, false},
        /* 3 */ {QString(), u"ALFANUMERICO"_s, false},
        /* 4 */ {u"96385074"_s, u"96385074"_s, true},
        /* 5 */ {u"036000291452"_s, u"036000291452"_s, true},
        /* 6 */ {u"7"_s, u"0"_s, false},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const auto &[codigo, corrigido, valido] = casos[linha];
        EXPECT_EQ(CodigoEan::CorrigeDigitoEan(codigo), corrigido);
        EXPECT_EQ(CodigoEan::EanValido(codigo), valido);
    }
}

TEST(ValorDigitado, DigitosEntramPelaDireitaComoCentavos)
{
    struct Caso
    {
        QString texto;
        QChar tecla;
        std::optional<QString> novoTexto;
        bool repassar;
    };
    const Caso casos[] = {
        /* 0 */ {QString(), u'1', u"0,01"_s, false},
        /* 1 */ {u"0,01"_s, u'2', u"0,12"_s, false},
        /* 2 */ {u"0,12"_s, u'3', u"1,23"_s, false},
        /* 3 */ {u"1.234,56"_s, u'7', u"12.345,67"_s, false},
        /* 4 */ {u"1,23"_s, QChar(8), u"1,23"_s, true},
        /* 5 */ {QString(), QChar(9), u"0,00"_s, true},
        /* 6 */ {u"1,23"_s, u'a', std::nullopt, false},
        /* 7 */ {u"1,23"_s, u',', std::nullopt, false},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const Caso &caso = casos[linha];
        const ValorDigitado::Tecla tecla
            = ValorDigitado::FormataValorDigitado(caso.texto, caso.tecla);
        EXPECT_EQ(tecla.novoTexto, caso.novoTexto);
        EXPECT_EQ(tecla.repassar, caso.repassar);
    }
}

} // namespace

TEST(ValorCampo, LeNumeroComVirgulaDecimal)
{
    const std::pair<QString, double> aceitos[] = {{u"1234,5"_s, 1234.5}, {u"-3"_s, -3},
        {u"+2,"_s, 2}, {u",5"_s, 0.5}, {u"1e3"_s, 1000}, {u" 7,9 "_s, 7.9}, {u"0,00"_s, 0}};
    for (std::size_t linha = 0; linha < std::size(aceitos); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_DOUBLE_EQ(ValoresCampo::LeNumero(aceitos[linha].first), aceitos[linha].second);
    }
    const QString recusados[] = {u"1.234,50"_s, QString(), u"abc"_s, u"1,2,3"_s, u"1e"_s, u","_s,
        u"12,9O"_s, u"\u0663"_s, u"- 1"_s};
    for (std::size_t linha = 0; linha < std::size(recusados); ++linha) {
        SCOPED_TRACE(linha);
        try {
            ValoresCampo::LeNumero(recusados[linha]);
            ADD_FAILURE() << "sem erro";
        } catch (const Erro &erro) {
            EXPECT_EQ(
                erro.mensagem(), u"\"%1\" não é um valor numérico válido."_s.arg(recusados[linha]));
        }
    }
}
