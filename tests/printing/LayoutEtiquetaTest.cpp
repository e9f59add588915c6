#include "LayoutEtiqueta.h"

#include "ImagensEtiqueta.h"
#include "PrintingTestSupport.h"
#include "ScopedRoot.h"
#include "ValoresCampo.h"

using namespace ImpressaoTeste;

namespace {

// Lays out position k of one item and returns the facade's drawing lines.
class Layout : public ::testing::Test
{
protected:
    QStringList montar(
        const Etiqueta &e, const QList<CampoEtiqueta> &campos, const ItemFila &i, int k = 0)
    {
        etq.setUnidade(TRvtETQUnidade::etqMilimetros);
        etq.setModelo(*MembroPorNome<TRvtETQModelo>(e.modelo()));
        RegistroDesenho registro(etq);
        const ConfigIni config;
        const ValoresCampo valores(banco(), dados);
        ImagensEtiqueta imagens(etq);
        LayoutEtiqueta(etq, valores, imagens, config).MontaColuna(k, e, campos, i, QString());
        return registro.linhas;
    }

    void validarEan(bool ligado) { ConfigIni().setValidarEan(ligado); }

    ScopedRoot root;
    DadosConfig dados;
    TRvtETQ etq;
};

TEST(LayoutPasso, LarguraDivididaPorDoisVirgulaSeis)
{
    const std::tuple<double, int, int> casos[]
        = {{33, 0, 0}, {33, 1, 13}, {33, 2, 25}, {33, 3, 38}, {32.5, 1, 12}, {50, 3, 58}};
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const auto &[largura, k, passo] = casos[linha];
        EXPECT_EQ(LayoutEtiqueta::PassoHorizontal(largura, k), passo);
    }
}

TEST(LayoutFontes, LetrasDoZplII)
{
    const QStringList letras {u"A"_s, u"B"_s, u"Q"_s, u"R"_s, u"S"_s, u"T"_s, u"U"_s, u"V"_s};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(LayoutEtiqueta::ModeloFontsetqZPLII(n), letras.at(n - 1));
    EXPECT_EQ(LayoutEtiqueta::ModeloFontsetqZPLII(0), std::nullopt);
    EXPECT_EQ(LayoutEtiqueta::ModeloFontsetqZPLII(9), std::nullopt);
}

TEST(LayoutOrientacao, TextosDaEtiqueta)
{
    EXPECT_EQ(LayoutEtiqueta::Orientacao(u"NORMAL"_s), TRvtETQOrientacao::orNormal);
    EXPECT_EQ(LayoutEtiqueta::Orientacao(u"270"_s), TRvtETQOrientacao::or270);
    EXPECT_EQ(LayoutEtiqueta::Orientacao(u"180"_s), TRvtETQOrientacao::or180);
    EXPECT_EQ(LayoutEtiqueta::Orientacao(u"90"_s), TRvtETQOrientacao::or90);
    EXPECT_EQ(LayoutEtiqueta::Orientacao(u"45"_s), TRvtETQOrientacao::orNormal);
}

TEST_F(Layout, PosicoesDaLinhaDeslocadasPeloPasso)
{
    const Etiqueta e = etiqueta(u"etqPpla"_s, 3, u"NULL"_s);
    for (const auto &[k, x] :
        {std::pair {0, 3 + 0 + 4}, {1, 3 + 13 + 4}, {2, 3 + 25 + 4}, {3, 3 + 38 + 4}}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(montar(e, {campo(u"PRODUTO"_s, 4, 5)}, item(u"Arroz"_s), k),
            QStringList {linhaTexto(u"1"_s, 1, 2 + 5, x, u"Arroz"_s)});
    }
}

TEST_F(Layout, TextoQuebradoEmLinhas)
{
    Etiqueta e = etiqueta(u"etqPpla"_s, 1, u"NULL"_s);
    e.setValor(ColunaEtiqueta::TOPO, 0);
    e.setValor(ColunaEtiqueta::ESQUERDA, 0);
    const QString nome = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s; // 25 characters
    struct Caso
    {
        int maxLinhas;
        int espaco;
        QStringList esperado;
    };
    const Caso casos[] = {
        /* 0 */ {3, 0,
            {linhaTexto(u"1"_s, 1, 1, 1, u"ABCDEFGHIJ"_s),
                linhaTexto(u"1"_s, 1, 2, 1, u"KLMNOPQRST"_s),
                linhaTexto(u"1"_s, 1, 3, 1, u"UVWXY"_s)}},
        /* 1 */
        {3, 2,
            {linhaTexto(u"1"_s, 1, 1, 1, u"ABCDEFGHIJ"_s),
                linhaTexto(u"1"_s, 1, 4, 1, u"KLMNOPQRST"_s),
                linhaTexto(u"1"_s, 1, 7, 1, u"UVWXY"_s)}},
        /* 2 */
        {2, 0,
            {linhaTexto(u"1"_s, 1, 1, 1, u"ABCDEFGHIJ"_s),
                linhaTexto(u"1"_s, 1, 2, 1, u"KLMNOPQRST"_s)}},
        /* 3 */ {1, 0, {linhaTexto(u"1"_s, 1, 1, 1, u"ABCDEFGHIJ"_s)}},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        e.setValor(ColunaEtiqueta::ESPACO_TEXTO, casos[linha].espaco);
        EXPECT_EQ(montar(e, {campo(u"PRODUTO"_s, 1, 1, 1, 10, casos[linha].maxLinhas)}, item(nome)),
            casos[linha].esperado);
    }
}

TEST_F(Layout, EspacoAcumuladoEntreCamposEUltimaLinhaVazia)
{
    Etiqueta e = etiqueta(u"etqPpla"_s, 1, u"NULL"_s);
    e.setValor(ColunaEtiqueta::TOPO, 0);
    e.setValor(ColunaEtiqueta::ESQUERDA, 0);
    e.setValor(ColunaEtiqueta::ESPACO_TEXTO, 2);
    ItemFila i = item(u"0123456789AB"_s);
    i.COR = u"abcdefghijkl"_s;
    i.CODINTERNO = u"X1"_s; // a limit of 0 characters prints one empty line
    i.TAMANHO = u"0123456789ABCDE"_s; // 15 characters: the rounded count adds an empty line
    EXPECT_EQ(
        montar(e,
            {campo(u"PRODUTO"_s, 1, 1, 1, 10, 3), campo(u"COR"_s, 1, 10, 1, 10, 3),
                campo(u"CÓDIGO INTERNO"_s, 1, 20, 1, 0, 3), campo(u"TAMANHO"_s, 1, 30, 1, 10, 3)},
            i),
        (QStringList {linhaTexto(u"1"_s, 1, 1, 1, u"0123456789"_s),
            linhaTexto(u"1"_s, 1, 1 + 3, 1, u"AB"_s), linhaTexto(u"1"_s, 1, 10, 1, u"abcdefghij"_s),
            linhaTexto(u"1"_s, 1, 10 + 5, 1, u"kl"_s), linhaTexto(u"1"_s, 1, 20, 1, QString()),
            linhaTexto(u"1"_s, 1, 30, 1, u"0123456789"_s),
            linhaTexto(u"1"_s, 1, 30 + 7, 1, u"ABCDE"_s),
            linhaTexto(u"1"_s, 1, 30 + 10, 1, QString())}));
}

TEST_F(Layout, FontesPorLinguagem)
{
    const std::tuple<QString, int, QString, int> casos[] = {
        /* 0 */ {u"etqPpla"_s, 3, u"3"_s, 1},
        /* 1 */ {u"etqPpla"_s, 9, u"5"_s, 1},
        /* 2 */ {u"etqPplb"_s, 7, u"5"_s, 1},
        /* 3 */ {u"etqZPLII"_s, 5, u"S"_s, 1},
        /* 4 */ {u"etqZPLII"_s, 10, u"V"_s, 130},
        /* 5 */ {u"etqZPLII"_s, 0, QString(), 1},
        /* 6 */ {u"etqEpl2"_s, 10, u"10"_s, 1},
        /* 7 */ {u"etqEscLabel"_s, 2, u"2"_s, 1},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const auto &[modelo, fonte, esperada, multiplicador] = casos[linha];
        EXPECT_EQ(montar(etiqueta(modelo, 1, u"NULL"_s), {campo(u"SIGLA"_s, 1, 1, fonte)},
                      [] {
                          ItemFila i;
                          i.SIGLA = u"KG"_s;
                          return i;
                      }()),
            QStringList {linhaTexto(esperada, multiplicador, 3, 4, u"KG"_s)});
    }
}

struct CasoBarras
{
    QString modelo;
    bool validarEan;
    QString codigo;
    int fonte;
    int barraFina;
    TRvtTipoCodBarra tipo;
    QString dados;
    int finaUsada;
    QString exibe;
    // The readable line when the printer does not print one.
    std::optional<std::tuple<QString, int, int, QString>> linha; // font, y, x, text
};

TEST_F(Layout, CodigoDeBarrasPorLinguagemEVerificacao)
{
    using enum TRvtTipoCodBarra;
    const QString errado = u"7898681780522"_s; // wrong check digit
    const QString certo = u"7898681780525"_s;
    // TOPO 2 + LINHA 1 = 3; ESQUERDA 3 + COLUNA 1 = 4; BARRA_ALTURA 5.
    const CasoBarras casos[] = {
        /* 0 */ {u"etqPpla"_s, true, errado, 1, 2, barEAN13, errado, 2, u"becSIM"_s, {}},
        /* 1 */ {u"etqPpla"_s, false, errado, 1, 2, barEAN13, errado, 2, u"becSIM"_s, {}},
        /* 2 */
        {u"etqPpla"_s, true, u"12345678"_s, 1, 2, barEAN8, u"12345678"_s, 2, u"becSIM"_s, {}},
        /* 3 */
        {u"etqPplb"_s, false, u"12345678"_s, 1, 2, barCODE128, u"  12345678"_s, 2, u"becSIM"_s, {}},
        /* 4 */ {u"etqPpla"_s, true, u"ABC"_s, 1, 2, barCODE128, u"ABC"_s, 2, u"becSIM"_s, {}},
        /* 5 */ {u"etqZPLII"_s, true, certo, 1, 2, barEAN13, certo, 2, u"becSIM"_s, {}},
        /* 6 */
        {u"etqZPLII"_s, true, errado, 1, 6, barCODE128, errado, 4, u"becNAO"_s,
            std::tuple {u"A"_s, 3 + 5 + 1, 4 + 40, errado}},
        /* 7 */
        {u"etqZPLII"_s, false, certo, 2, 2, barCODE128, certo, 2, u"becNAO"_s,
            std::tuple {u"Q"_s, 3 + 5, 4 + 13, certo}},
        /* 8 */
        {u"etqZPLII"_s, true, errado, 5, 1, barCODE128, errado, 1, u"becNAO"_s,
            std::tuple {u"R"_s, 3 + 5, 4 + 0, errado}},
        /* 9 */
        {u"etqZPLII"_s, true, errado, 5, 3, barCODE128, errado, 3, u"becNAO"_s,
            std::tuple {u"T"_s, 3 + 5, 4 + 13, errado}},
        /* 10 */
        {u"etqZPLII"_s, true, errado, 10, 4, barCODE128, errado, 4, u"becNAO"_s,
            std::tuple {u"V"_s, 3 + 5, 4 + 130 * 23, errado}},
        /* 11 */
        {u"etqZPLII"_s, true, u"96385074"_s, 1, 2, barEAN8, u"96385074"_s, 2, u"becSIM"_s, {}},
        /* 12 */
        {u"etqZPLII"_s, true, u"96385075"_s, 1, 2, barCODE128, u"96385075"_s, 2, u"becNAO"_s,
            std::tuple {u"A"_s, 3 + 5 + 1, 4 + 2, u"96385075"_s}},
        /* 13 */
        {u"etqZPLII"_s, true, u"ABC-1"_s, 2, 2, barCODE128, u"ABC-1"_s, 2, u"becNAO"_s,
            std::tuple {u"Q"_s, 3 + 5, 4 + 1, u"ABC-1"_s}},
        /* 14 */
        {u"etqEpl2"_s, true, u"96385075"_s, 1, 9, barCODE128, u"96385075"_s, 9, u"becNAO"_s,
            std::tuple {u"1"_s, 3 + 5 + 1, 4 + 2, u"  96385075"_s}},
        /* 15 */
        {u"etqEpl2"_s, true, errado, 2, 6, barCODE128, errado, 6, u"becNAO"_s,
            std::tuple {u"2"_s, 3 + 5, 4 + 1, errado}},
        /* 16 */ {u"etqEscLabel"_s, true, certo, 1, 2, barEAN13, certo, 2, u"becSIM"_s, {}},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const CasoBarras &caso = casos[linha];
        validarEan(caso.validarEan);
        Etiqueta e = etiqueta(caso.modelo, 1, u"NULL"_s);
        e.setValor(ColunaEtiqueta::BARRA_ALTURA, 5);
        e.setValor(ColunaEtiqueta::BARRA_LARGURA, 9);
        e.setValor(ColunaEtiqueta::BARRA_FINA, caso.barraFina);
        const QStringList linhas = montar(
            e, {campo(u"CÓDIGO DE BARRA"_s, 1, 1, caso.fonte)}, item(u"x"_s, 1, caso.codigo));
        QStringList esperado {
            linhaBarras(etq, caso.tipo, 9, caso.finaUsada, 3, 4, caso.dados, 5, caso.exibe)};
        if (caso.linha) {
            const auto &[fonte, y, x, texto] = *caso.linha;
            esperado.append(linhaTexto(fonte, 1, y, x, texto));
        }
        EXPECT_EQ(linhas, esperado);
    }
}

TEST_F(Layout, ArredondaMedidasParaOParMaisProximo)
{
    Etiqueta e = etiqueta(u"etqPpla"_s, 1, u"NULL"_s);
    e.setValor(ColunaEtiqueta::TOPO, 2.5);
    e.setValor(ColunaEtiqueta::ESQUERDA, 3.5);
    EXPECT_EQ(montar(e, {campo(u"PRODUTO"_s, 1, 1)}, item(u"Feijão"_s)),
        QStringList {linhaTexto(u"1"_s, 1, 2 + 1, 4 + 1, u"Feijão"_s)});
    e.setValor(ColunaEtiqueta::ORIENTACAO, u"90"_s);
    EXPECT_EQ(montar(e, {campo(u"PRODUTO"_s, 1, 1)}, item(u"Feijão"_s)),
        QStringList {linhaTexto(u"1"_s, 1, 3, 5, u"Feijão"_s, u"or90"_s)});
}

} // namespace
