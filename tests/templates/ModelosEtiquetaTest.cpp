#include "BancoDeTeste.h"
#include "CamposEtiqueta.h"
#include "ConfigIni.h"
#include "ConsultaEtiquetas.h"
#include "Etiqueta.h"
#include "ListaPortas.h"
#include "ModeloCamposEtiqueta.h"
#include "ModeloEtiquetas.h"
#include "ValidacaoEtiqueta.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class ModelosEtiquetaTest : public ::testing::Test
{
protected:
    Etiqueta lidaDoBanco(int codigo)
    {
        QSqlQuery query(m_banco.dm().Conexao());
        TDmPrincipal::executar(query, u"select * from etiquetas_p where CODIGO = ?"_s, {codigo});
        EXPECT_TRUE(query.next());
        return Etiqueta::doRegistro(query.record());
    }

    BancoDeTeste m_banco;
    ModeloEtiquetas m_etiquetas {m_banco.dm()};
    ModeloCamposEtiqueta m_campos {m_banco.dm()};
};

} // namespace

TEST(CamposEtiquetaTest, TheRulesFollowThePositionInThePickList)
{
    struct Caso
    {
        QString nome;
        int posicao;
        bool somenteLeitura;
        bool empresa;
        bool deProduto;
    };
    const Caso casos[] = {
        /* 0 */ {u"PRODUTO"_s, 0, true, false, true},
        /* 1 */ {u"LOGO EMPRESA"_s, 9, true, false, true},
        /* 2 */ {u"DATA CADASTRO"_s, 10, false, false, true},
        /* 3 */ {QString(), 11, false, false, true},
        /* 4 */ {u"EMPRESA"_s, 12, false, true, false},
        /* 5 */ {u"INF3"_s, 16, false, true, false},
        /* 6 */ {u"VALOR CAMPO EDITÁVEL"_s, 17, false, false, false},
        /* 7 */ {u"VALOR PROMOCAO"_s, 18, false, false, true},
        /* 8 */ {u"produto"_s, -1, false, false, true},
    };
    ASSERT_EQ(CamposEtiqueta::nomes().size(), 19);
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        const Caso &caso = casos[row];
        EXPECT_EQ(CamposEtiqueta::posicao(caso.nome), caso.posicao);
        EXPECT_EQ(CamposEtiqueta::valorEditavelSomenteLeitura(caso.nome), caso.somenteLeitura);
        EXPECT_EQ(CamposEtiqueta::ehLinhaEmpresa(caso.nome), caso.empresa);
        EXPECT_EQ(CamposEtiqueta::ehCampoDeProduto(caso.nome), caso.deProduto);
    }
}

TEST(ListaPortasTest, SerialPortsParallelPortsDeviceFilesThenPrinters)
{
    struct Caso
    {
        QStringList seriais;
        QStringList impressoras;
        QStringList esperado;
    };
    const QStringList fixas {u"LPT1"_s, u"LPT2"_s, u"LPT3"_s, u"/dev/ttyS0"_s, u"/dev/ttyS1"_s,
        u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s};
    const Caso casos[] = {
        /* 0 */ {{}, {}, fixas},
        /* 1 */
        {{u"/dev/ttyS0"_s, u"/dev/ttyUSB3"_s}, {u"Zebra"_s, u"Argox OS-214"_s},
            QStringList {u"/dev/ttyS0"_s, u"/dev/ttyUSB3"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s,
                u"/dev/ttyS1"_s, u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s, u"RAW:Zebra"_s,
                u"RAW:Argox OS-214"_s}},
    };
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(
            ListaPortas::montar(casos[row].seriais, casos[row].impressoras), casos[row].esperado);
    }
}

TEST(ListaPortasTest, WithoutASchedulerThereAreNoPrinters)
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    EXPECT_TRUE(ListaPortas::impressorasDoSistema().isEmpty());
    const QStringList portas = ListaPortas::CarregaPortas();
    EXPECT_TRUE(portas.contains(u"LPT1"_s));
    EXPECT_FALSE(portas.filter(u"RAW:"_s).size());
    qunsetenv("CUPS_SERVER");
}

TEST_F(ModelosEtiquetaTest, NewTemplatesTakeTheNextCodeAndTheDefaults)
{
    m_etiquetas.abrir();
    EXPECT_EQ(m_etiquetas.CadastrarEtiqueta(u"LPT1"_s), 1);
    EXPECT_EQ(m_etiquetas.CadastrarEtiqueta(u"LPT1"_s), 2);
    EXPECT_EQ(m_etiquetas.CadastrarEtiqueta(u"LPT1"_s), 3);
    m_etiquetas.excluir(1);
    EXPECT_EQ(m_etiquetas.CadastrarEtiqueta(u"/dev/ttyS0"_s), 4);
    EXPECT_EQ(m_etiquetas.rowCount(), 3);
    EXPECT_EQ(m_etiquetas.etiquetaAtual().codigo(), 4);

    const Etiqueta gravada = lidaDoBanco(4);
    EXPECT_EQ(gravada, Etiqueta::nova(4, u"/dev/ttyS0"_s));
    EXPECT_EQ(gravada.texto(ColunaEtiqueta::DESCRICAO), QString());
    EXPECT_EQ(gravada.texto(ColunaEtiqueta::LARGURA), u"0"_s);
    EXPECT_EQ(gravada.texto(ColunaEtiqueta::BARRA_FINA), u"2"_s);
    EXPECT_EQ(gravada.modelo(), u"etqNenhum"_s);
    EXPECT_EQ(gravada.dpi(), u"dpi600"_s);
    EXPECT_EQ(gravada.backfeed(), u"bfNone"_s);
    EXPECT_EQ(gravada.invertido(), u"N"_s);
    EXPECT_EQ(gravada.orientacao(), u"NORMAL"_s);
}

TEST_F(ModelosEtiquetaTest, EditsAreStoredByGravarAndDroppedByCancelar)
{
    m_etiquetas.abrir();
    m_etiquetas.CadastrarEtiqueta(u"LPT1"_s);
    QSignalSpy mudou(&m_etiquetas, &ModeloEtiquetas::etiquetaAtualMudou);
    m_etiquetas.editar(ColunaEtiqueta::DESCRICAO, u"Gôndola"_s);
    m_etiquetas.editar(ColunaEtiqueta::LARGURA, u"32,5"_s);
    EXPECT_TRUE(m_etiquetas.emEdicao());
    EXPECT_EQ(m_etiquetas.etiquetaAtual().largura(), 32.5);
    m_etiquetas.cancelar();
    EXPECT_EQ(mudou.size(), 1);
    EXPECT_EQ(m_etiquetas.etiquetaAtual().descricao(), QString());

    m_etiquetas.editar(ColunaEtiqueta::DESCRICAO, u"Gôndola"_s);
    m_etiquetas.editar(ColunaEtiqueta::LARGURA, u"32,5"_s);
    m_etiquetas.editar(ColunaEtiqueta::COLUNAS, QString());
    m_etiquetas.gravar();
    EXPECT_FALSE(m_etiquetas.emEdicao());
    const Etiqueta gravada = lidaDoBanco(1);
    EXPECT_EQ(gravada.descricao(), u"Gôndola"_s);
    EXPECT_EQ(gravada.texto(ColunaEtiqueta::LARGURA), u"32,5"_s);
    EXPECT_TRUE(gravada.valor(ColunaEtiqueta::COLUNAS).isNull());
    EXPECT_TRUE(m_etiquetas.localizarPorDescricao(u"Gôndola"_s));
    EXPECT_FALSE(m_etiquetas.localizarPorDescricao(u"Roupas"_s));
}

TEST_F(ModelosEtiquetaTest, ValidationReportsTheFirstEmptyValue)
{
    const Etiqueta nova = Etiqueta::nova(1, u"LPT1"_s);
    auto falha = ValidacaoEtiqueta::primeiraFalha(nova, 0);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->mensagem, u"Digite a descrição da etiqueta!"_s);
    EXPECT_EQ(falha->coluna, ColunaEtiqueta::DESCRICAO);

    Etiqueta nomeada = nova;
    nomeada.setTexto(ColunaEtiqueta::DESCRICAO, u"Gôndola"_s);
    falha = ValidacaoEtiqueta::primeiraFalha(nomeada, 0);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->mensagem, u"Insira pelo menos um campo para a etiqueta."_s);
    EXPECT_FALSE(falha->coluna);
    EXPECT_FALSE(ValidacaoEtiqueta::primeiraFalha(nomeada, 1));

    struct Caso
    {
        ColunaEtiqueta coluna;
        QString mensagem;
    };
    const Caso casos[] = {
        /* 0 */ {ColunaEtiqueta::LARGURA, u"Digite a largura da etiqueta!"_s},
        /* 1 */ {ColunaEtiqueta::ALTURA, u"Digite a altura da etiqueta!"_s},
        /* 2 */ {ColunaEtiqueta::ESQUERDA, u"Digite a margem esquerda da etiqueta!"_s},
        /* 3 */ {ColunaEtiqueta::TOPO, u"Digite a margem topo da etiqueta!"_s},
        /* 4 */
        {ColunaEtiqueta::COLUNAS, u"Digite a quantidade de colunas (etiquetas) da etiqueta!"_s},
        /* 5 */
        {ColunaEtiqueta::BARRA_ALTURA, u"Digite a altura do código de barras da etiqueta!"_s},
        /* 6 */
        {ColunaEtiqueta::BARRA_LARGURA, u"Digite a largura do código de barras da etiqueta!"_s},
        /* 7 */ {ColunaEtiqueta::BARRA_FINA, u"Digite a barra fina da etiqueta!"_s},
        /* 8 */ {ColunaEtiqueta::DPI, u"Selecione o DPI da impressora!"_s},
        /* 9 */ {ColunaEtiqueta::PORTA, u"Selecione a porta da impressora!"_s},
        /* 10 */ {ColunaEtiqueta::BACKFEED, u"Selecione o backfeed da impressora!"_s},
        /* 11 */
        {ColunaEtiqueta::MODELO,
            u"Selecione o modelo (linguagem) da impressora! Consulte o manual."_s},
        /* 12 */ {ColunaEtiqueta::AVANCO_FEED, u"Digite um valor de avanço do feed!"_s},
    };
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        Etiqueta etiqueta = nomeada;
        etiqueta.setTexto(casos[row].coluna, QString());
        falha = ValidacaoEtiqueta::primeiraFalha(etiqueta, 1);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->mensagem, casos[row].mensagem);
        EXPECT_EQ(falha->coluna, casos[row].coluna);
    }
    // Typed values outside the lists are refused at their place in the order.
    const Caso foraDaLista[] = {
        /* 0 */ {ColunaEtiqueta::DPI,
            u"O DPI \"dpi999\" não é um dos valores da lista. Selecione o DPI da impressora!"_s},
        /* 1 */
        {ColunaEtiqueta::BACKFEED,
            u"O backfeed \"dpi999\" não é um dos valores da lista. Selecione o backfeed da "
            u"impressora!"_s},
        /* 2 */
        {ColunaEtiqueta::MODELO,
            u"O modelo \"dpi999\" não é um dos modelos da lista. Selecione o modelo (linguagem) "
            u"da impressora! Consulte o manual."_s},
    };
    for (std::size_t row = 0; row < std::size(foraDaLista); ++row) {
        SCOPED_TRACE(row);
        Etiqueta etiqueta = nomeada;
        etiqueta.setTexto(foraDaLista[row].coluna, u"dpi999"_s);
        falha = ValidacaoEtiqueta::primeiraFalha(etiqueta, 1);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->mensagem, foraDaLista[row].mensagem);
        EXPECT_EQ(falha->coluna, foraDaLista[row].coluna);
    }
    // Not checked.
    for (ColunaEtiqueta livre :
        {ColunaEtiqueta::INVERTIDO, ColunaEtiqueta::ORIENTACAO, ColunaEtiqueta::ESPACO_TEXTO}) {
        Etiqueta etiqueta = nomeada;
        etiqueta.setTexto(livre, QString());
        EXPECT_FALSE(ValidacaoEtiqueta::primeiraFalha(etiqueta, 1));
    }
}

TEST_F(ModelosEtiquetaTest, NewFieldRowsStartBelowTheLowestText)
{
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.etiqueta(2, u"Roupas"_s);
    m_banco.campo(7, 2, u"PRODUTO"_s, 9, 3);
    m_campos.abrir(1);
    const int primeira = m_campos.inserir();
    ASSERT_EQ(primeira, 0);
    EXPECT_EQ(
        m_campos.campos().at(0), (CampoEtiqueta {8, 1, QString(), QString(), 1, 1, 1, 10, 1}));
    ASSERT_TRUE(m_campos.gravar());
    EXPECT_EQ(
        m_banco.inteiro(u"select count(*) from etiqueta_p_campos where FK_ETIQUETAS = 1"_s), 1);

    m_campos.setData(m_campos.index(0, ModeloCamposEtiqueta::ColMaxLinhas), 2);
    ASSERT_TRUE(m_campos.gravar());
    m_banco.campo(20, 1, u"VALOR"_s, 4, 1);
    m_campos.abrir(1);
    const int terceira = m_campos.inserir();
    EXPECT_EQ(m_campos.campos().at(terceira).linha, 5);
    EXPECT_EQ(m_campos.campos().at(terceira).codigo, 21);
}

TEST_F(ModelosEtiquetaTest, AZeroValueDropsThePendingChangeWithItsMessage)
{
    struct Caso
    {
        int coluna;
        QString mensagem;
    };
    const Caso casos[] = {
        /* 0 */ {ModeloCamposEtiqueta::ColColuna, u"Selecione/digite a coluna."_s},
        /* 1 */ {ModeloCamposEtiqueta::ColLinha, u"Selecione/digite a linha."_s},
        /* 2 */ {ModeloCamposEtiqueta::ColFonte, u"Selecione/digite o tamanho da fonte."_s},
        /* 3 */
        {ModeloCamposEtiqueta::ColCaracteres,
            u"Selecione/digite a quantidade de caracteres por linha."_s},
        /* 4 */
        {ModeloCamposEtiqueta::ColMaxLinhas, u"Selecione/digite a quantidade máxima de linhas."_s},
    };
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.campo(1, 1, u"PRODUTO"_s, 3, 2);
    m_campos.abrir(1);
    QSignalSpy recusas(&m_campos, &ModeloCamposEtiqueta::linhaRecusada);
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        recusas.clear();
        // A new row is dropped.
        const int nova = m_campos.inserir();
        ASSERT_TRUE(m_campos.setData(m_campos.index(nova, casos[row].coluna), QString()));
        EXPECT_FALSE(m_campos.gravar());
        EXPECT_EQ(m_campos.rowCount(), 1);
        // An edited row returns to its stored values.
        ASSERT_TRUE(m_campos.setData(m_campos.index(0, casos[row].coluna), u"0"_s));
        EXPECT_FALSE(m_campos.gravar());
        EXPECT_EQ(
            m_campos.campos().at(0), (CampoEtiqueta {1, 1, u"PRODUTO"_s, {}, 1, 3, 1, 10, 2}));
        ASSERT_EQ(recusas.size(), 2);
        EXPECT_EQ(recusas.at(0).at(0).toString(), casos[row].mensagem);
        EXPECT_EQ(recusas.at(1).at(0).toString(), casos[row].mensagem);
        EXPECT_FALSE(m_campos.pendente());
    }
    EXPECT_EQ(m_banco.inteiro(u"select count(*) from etiqueta_p_campos"_s), 1);
}

TEST_F(ModelosEtiquetaTest, LeavingACellSetsTheEditableValueByTheName)
{
    ConfigIni config;
    config.setNomeEmpresa(u"Padaria Pão Quente"_s);
    config.setComplemento(u"Centro"_s);
    config.setInformacao(2, u"Troca em 7 dias"_s);
    struct Caso
    {
        QString nome;
        QString antes;
        QString depois;
        bool somenteLeitura;
    };
    const Caso casos[] = {
        /* 0 */ {u"EMPRESA"_s, {}, u"Padaria Pão Quente"_s, false},
        /* 1 */ {u"COMPLEMENTO"_s, u"x"_s, u"Centro"_s, false},
        /* 2 */ {u"INF2"_s, {}, u"Troca em 7 dias"_s, false},
        /* 3 */ {u"INF3"_s, u"velho"_s, {}, false},
        /* 4 */ {u"PRODUTO"_s, u"sobra"_s, {}, true},
        /* 5 */ {u"DATA CADASTRO"_s, u"sobra"_s, {}, false},
        /* 6 */ {u"VALOR CAMPO EDITÁVEL"_s, u"Oferta"_s, u"Oferta"_s, false},
        /* 7 */ {u"OUTRA COISA"_s, u"mantido"_s, u"mantido"_s, false},
    };
    m_banco.etiqueta(1, u"Gôndola"_s);
    for (std::size_t row = 0; row < std::size(casos); ++row) {
        SCOPED_TRACE(row);
        m_campos.abrir(1);
        const int linha = m_campos.inserir();
        m_campos.setData(m_campos.index(linha, ModeloCamposEtiqueta::ColCampo), casos[row].nome);
        m_campos.setData(
            m_campos.index(linha, ModeloCamposEtiqueta::ColValorEditavel), casos[row].antes);
        ASSERT_TRUE(m_campos.aoSairDaColuna(linha, config));
        EXPECT_EQ(m_campos.campos().at(linha).valorEditavel, casos[row].depois);
        EXPECT_EQ(m_campos.flags(m_campos.index(linha, ModeloCamposEtiqueta::ColValorEditavel))
                      .testFlag(Qt::ItemIsEditable),
            !casos[row].somenteLeitura);
        m_campos.abrir(1);
        EXPECT_EQ(m_campos.campos().at(linha).valorEditavel, casos[row].depois);
    }
}

TEST_F(ModelosEtiquetaTest, OnlyEditableValueRowsTakeATypedValue)
{
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    m_banco.campo(2, 1, u"VALOR CAMPO EDITÁVEL"_s);
    m_campos.abrir(1);
    EXPECT_FALSE(m_campos.adicionarValor(0, u"Oferta"_s));
    EXPECT_FALSE(m_campos.adicionarValor(1, QString()));
    EXPECT_TRUE(m_campos.adicionarValor(1, u"Oferta"_s));
    m_campos.abrir(1);
    EXPECT_EQ(m_campos.campos().at(0).valorEditavel, QString());
    EXPECT_EQ(m_campos.campos().at(1).valorEditavel, u"Oferta"_s);
}

TEST_F(ModelosEtiquetaTest, DeletingATemplateDeletesItsFieldRowsFirst)
{
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.etiqueta(2, u"Roupas"_s);
    m_banco.etiqueta(3, u"Vazia"_s);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    m_banco.campo(2, 1, u"VALOR"_s);
    m_banco.campo(3, 2, u"PRODUTO"_s);
    m_etiquetas.abrir();
    m_etiquetas.excluir(0);
    m_etiquetas.excluir(1);
    EXPECT_EQ(m_banco.inteiro(u"select count(*) from etiquetas_p"_s), 1);
    EXPECT_EQ(m_banco.inteiro(u"select count(*) from etiqueta_p_campos"_s), 1);
    EXPECT_EQ(m_banco.inteiro(u"select FK_ETIQUETAS from etiqueta_p_campos"_s), 2);
    EXPECT_EQ(m_etiquetas.etiquetaAtual().codigo(), 2);

    m_campos.abrir(2);
    m_campos.excluir(0);
    EXPECT_EQ(m_banco.inteiro(u"select count(*) from etiqueta_p_campos"_s), 0);
}

TEST_F(ModelosEtiquetaTest, CompanyAndEditableRowsAreNotProductFields)
{
    m_banco.etiqueta(1, u"Só empresa"_s);
    m_banco.campo(1, 1, u"EMPRESA"_s);
    m_banco.campo(2, 1, u"VALOR CAMPO EDITÁVEL"_s);
    m_banco.etiqueta(2, u"Sem nome"_s);
    m_banco.campo(3, 2, QVariant(QMetaType::fromType<QString>()));
    m_banco.etiqueta(3, u"Produto"_s);
    m_banco.campo(4, 3, u"INF1"_s);
    m_banco.campo(5, 3, u"VALOR"_s);

    const auto encontrada
        = ConsultaEtiquetas::porDescricao(m_banco.dm().QueryCampoEditavel(), u"Só empresa"_s);
    ASSERT_TRUE(encontrada);
    EXPECT_EQ(encontrada->codigo(), 1);
    EXPECT_FALSE(ConsultaEtiquetas::porDescricao(m_banco.dm().QueryCampoEditavel(), u"x"_s));
    QSqlQuery &aux = m_banco.dm().QueryAux();
    EXPECT_EQ(ConsultaEtiquetas::camposDeProduto(aux, 1), 0);
    EXPECT_EQ(ConsultaEtiquetas::camposDeProduto(aux, 2), 1);
    EXPECT_EQ(ConsultaEtiquetas::camposDeProduto(aux, 3), 1);
}
