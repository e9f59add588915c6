#include "ConfigIni.h"
#include "JanelaPrincipalDeTeste.h"
#include "ListaPortas.h"
#include "Mensagem.h"
#include "ModeloCamposEtiqueta.h"
#include "ModeloEtiquetas.h"
#include "SessaoUsuario.h"
#include "TFrmConfig.h"
#include "TfrmPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DesignerEtiquetasTest : public JanelaPrincipalDeTeste
{
protected:
    QString descricaoGravada(int codigo)
    {
        QSqlQuery query(m_banco.dm().Conexao());
        TDmPrincipal::executar(
            query, u"select DESCRICAO from etiquetas_p where CODIGO = ?"_s, {codigo});
        return query.next() ? query.value(0).toString() : u"(nenhuma)"_s;
    }
};

} // namespace

TEST_F(DesignerEtiquetasTest, ANewTemplateIsSavedOnlyWithANameAndAFieldRow)
{
    TfrmPrincipal &w = janela();
    w.pnlConfigurarEtiqueta->click();
    EXPECT_EQ(w.PgEtiquetaPersonalizada->currentWidget(), w.TbListEtiqueta);
    w.pnlCriarEtiqueta->click();
    ASSERT_EQ(w.PgEtiquetaPersonalizada->currentWidget(), w.TbCadEtiqueta);
    EXPECT_EQ(w.edtDescricao->text(), QString());
    EXPECT_EQ(w.edtBarraAltura->text(), u"2"_s);
    EXPECT_EQ(w.cbxDpi->currentText(), u"dpi600"_s);
    EXPECT_EQ(w.cbxPorta->currentText(), w.portas().value(0));
    EXPECT_EQ(descricaoGravada(1), QString()); // stored before anything is typed

    w.pnlGravar->click();
    EXPECT_EQ(textos(), QStringList {u"Digite a descrição da etiqueta!"_s});
    EXPECT_EQ(QApplication::focusWidget(), w.edtDescricao);
    w.edtDescricao->setText(u"Gôndola"_s);
    w.pnlGravar->click();
    EXPECT_EQ(textos().value(1), u"Insira pelo menos um campo para a etiqueta."_s);
    EXPECT_EQ(w.PgEtiquetaPersonalizada->currentWidget(), w.TbCadEtiqueta);

    w.DBGrid3->setFocus();
    QTest::keyClick(w.DBGrid3, Qt::Key_Insert);
    ASSERT_EQ(w.QryEtiquetaCampos()->rowCount(), 1);
    EXPECT_EQ(descricaoGravada(1), u"Gôndola"_s); // stored before the row
    w.pnlGravar->click();
    EXPECT_EQ(m_dialogos.size(), 2);
    EXPECT_EQ(w.PgEtiquetaPersonalizada->currentWidget(), w.TbListEtiqueta);
    EXPECT_EQ(
        m_banco.inteiro(u"select count(*) from etiqueta_p_campos where FK_ETIQUETAS = 1"_s), 1);
    EXPECT_EQ(w.DBGrid1->model()->index(0, ModeloEtiquetas::ColDescricao).data().toString(),
        u"Gôndola"_s);

    w.pnlVoltarLista->click();
    EXPECT_EQ(w.PgEtiquetaPersonalizada->currentWidget(), w.TbHome);
    EXPECT_EQ(w.CbEtq->count(), 1);
    EXPECT_EQ(w.CbEtq->itemText(0), u"Gôndola"_s);
}

TEST_F(DesignerEtiquetasTest, VoltarOnTheEditorDropsTheTypedChanges)
{
    m_banco.etiqueta(1, u"Gôndola"_s);
    TfrmPrincipal &w = janela();
    w.pnlConfigurarEtiqueta->click();
    w.DBGrid1DblClick();
    ASSERT_EQ(w.PgEtiquetaPersonalizada->currentWidget(), w.TbCadEtiqueta);
    EXPECT_EQ(w.edtDescricao->text(), u"Gôndola"_s);
    w.edtDescricao->setText(u"Roupas"_s);
    w.pnlVoltarCadEti->click();
    EXPECT_EQ(w.PgEtiquetaPersonalizada->currentWidget(), w.TbListEtiqueta);
    EXPECT_EQ(descricaoGravada(1), u"Gôndola"_s);
    EXPECT_EQ(w.edtDescricao->text(), u"Gôndola"_s);
}

TEST_F(DesignerEtiquetasTest, TheDeleteCellAsksFirst)
{
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    TfrmPrincipal &w = janela();
    const QModelIndex excluir = w.QryEtiquetas()->index(0, ModeloEtiquetas::ColExcluir);
    m_resposta = ResultadoDialogo::Nao;
    w.DBGrid1CellClick(excluir);
    EXPECT_EQ(descricaoGravada(1), u"Gôndola"_s);
    m_resposta = ResultadoDialogo::Sim;
    w.DBGrid1CellClick(excluir);
    EXPECT_EQ(descricaoGravada(1), u"(nenhuma)"_s);
    EXPECT_EQ(m_banco.inteiro(u"select count(*) from etiqueta_p_campos"_s), 0);
    EXPECT_EQ(textos(), QStringList(2, u"Você tem certeza que deseja excluir o registro?"_s));
}

TEST_F(DesignerEtiquetasTest, TheHomeChoiceSelectsTheTemplateAndCoversTheGrid)
{
    m_banco.etiqueta(1, u"Só empresa"_s);
    m_banco.campo(1, 1, u"EMPRESA"_s);
    m_banco.campo(2, 1, u"VALOR CAMPO EDITÁVEL"_s);
    m_banco.etiqueta(2, u"Gôndola"_s, 3);
    m_banco.campo(3, 2, u"PRODUTO"_s);
    ConfigIni().setCbEtq(1);
    TfrmPrincipal &w = janela();
    ASSERT_EQ(w.CbEtq->count(), 2);
    EXPECT_EQ(w.CbEtq->itemText(0), u"Gôndola"_s);
    EXPECT_EQ(w.CbEtq->currentIndex(), 1);
    EXPECT_TRUE(w.pnlEtiquetaSemProduto->isVisible());
    EXPECT_EQ(w.QryEtiquetas()->etiquetaAtual().codigo(), 1);
    EXPECT_EQ(w.QryEtiquetaCampos()->rowCount(), 2);

    w.CbEtq->setCurrentIndex(0);
    emit w.CbEtq->activated(0);
    EXPECT_FALSE(w.pnlEtiquetaSemProduto->isVisible());
    EXPECT_EQ(ConfigIni().cbEtq(), 0);
    EXPECT_EQ(w.QryEtiquetas()->etiquetaAtual().colunas(), 3);
    EXPECT_EQ(w.trabalhoImpressao().campos.size(), 1);
    EXPECT_TRUE(m_dialogos.isEmpty()) << textos().join(u'|').toStdString();

    w.CbEtq->addItem(u"Apagada"_s);
    w.CbEtq->setCurrentIndex(2);
    w.CbEtqSelect();
    EXPECT_EQ(textos(), QStringList {u"Não foi possível selecionar a etiqueta."_s});
    EXPECT_EQ(w.QryEtiquetas()->etiquetaAtual().codigo(), 2);
}

TEST_F(DesignerEtiquetasTest, LeavingTheNameColumnFillsTheCompanyValue)
{
    ConfigIni().setNomeEmpresa(u"Padaria Pão Quente"_s);
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    TfrmPrincipal &w = janela();
    QAbstractItemModel *campos = w.DBGrid3->model();
    w.DBGrid3->setCurrentIndex(campos->index(0, ModeloCamposEtiqueta::ColCampo));
    campos->setData(campos->index(0, ModeloCamposEtiqueta::ColCampo), u"EMPRESA"_s);
    w.DBGrid3->setCurrentIndex(campos->index(0, ModeloCamposEtiqueta::ColColuna));
    EXPECT_FALSE(w.QryEtiquetaCampos()->pendente());
    EXPECT_EQ(campos->index(0, ModeloCamposEtiqueta::ColValorEditavel).data().toString(),
        u"Padaria Pão Quente"_s);
    EXPECT_EQ(m_banco.inteiro(u"select count(*) from etiqueta_p_campos where VALOR_EDITAVEL = ?"_s,
                  {u"Padaria Pão Quente"_s}),
        1);

    // A cleared column in a new row drops the row, with only its own message.
    QTest::keyClick(w.DBGrid3, Qt::Key_Insert);
    ASSERT_EQ(campos->rowCount(), 2);
    campos->setData(campos->index(1, ModeloCamposEtiqueta::ColColuna), QString());
    QTest::keyClick(w.DBGrid3, Qt::Key_Return);
    EXPECT_EQ(campos->rowCount(), 1);
    EXPECT_EQ(textos(), QStringList {u"Selecione/digite a coluna."_s});
}

TEST_F(DesignerEtiquetasTest, AdicionarValorAsksOnlyOnEditableValueRows)
{
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    m_banco.campo(2, 1, u"INF2"_s);
    m_banco.campo(3, 1, u"VALOR CAMPO EDITÁVEL"_s);
    TfrmPrincipal &w = janela();
    TFrmConfig config(w.dados());
    w.setFrmConfig(&config);
    QStringList pedidos;
    w.setPedidoTexto([&](const QString &titulo, const QString &rotulo, const QString &valor) {
        pedidos.append(titulo + u'|' + rotulo + u'|' + valor);
        return std::optional<QString>(u"Oferta"_s);
    });
    QAbstractItemModel *campos = w.DBGrid3->model();

    w.DBGrid3->setCurrentIndex(campos->index(0, ModeloCamposEtiqueta::ColCampo));
    w.AdicionarValor1Click();
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_FALSE(config.isVisible());

    w.DBGrid3->setCurrentIndex(campos->index(1, ModeloCamposEtiqueta::ColCampo));
    w.AdicionarValor1Click();
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(config.isVisible());
    config.close();

    w.DBGrid3->setCurrentIndex(campos->index(2, ModeloCamposEtiqueta::ColCampo));
    w.AdicionarValor1Click();
    EXPECT_EQ(pedidos, QStringList {u"Informe um valor|Insira um valor ao campo editável|"_s});
    EXPECT_FALSE(config.isVisible());
    EXPECT_EQ(m_banco.inteiro(u"select CODIGO from etiqueta_p_campos where VALOR_EDITAVEL = ?"_s,
                  {u"Oferta"_s}),
        3);
}

TEST_F(DesignerEtiquetasTest, ThePortBoxOffersThePortList)
{
    TfrmPrincipal &w = janela();
    QStringList itens;
    for (int i = 0; i < w.cbxPorta->count(); ++i)
        itens.append(w.cbxPorta->itemText(i));
    EXPECT_EQ(itens, w.portas());
    EXPECT_TRUE(itens.contains(u"LPT1"_s));
    EXPECT_EQ(w.DBGrid3->height(), 150);
}

TEST_F(DesignerEtiquetasTest, NumericCellsRefuseTextsThatAreNotNumbers)
{
    m_banco.etiqueta(1, u"Gôndola"_s);
    m_banco.campo(1, 1, u"PRODUTO"_s);
    TfrmPrincipal &w = janela();
    QAbstractItemModel *campos = w.DBGrid3->model();
    const QModelIndex coluna = campos->index(0, ModeloCamposEtiqueta::ColColuna);
    const QString antes = coluna.data(Qt::EditRole).toString();
    QAbstractItemDelegate *delegate = w.DBGrid3->itemDelegateForColumn(coluna.column());
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(delegate->createEditor(w.DBGrid3, option, coluna));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    ASSERT_TRUE(combo);

    combo->setCurrentText(u"dez"_s);
    delegate->setModelData(combo, campos, coluna);
    EXPECT_EQ(
        textos(), QStringList {u"\"dez\" não é um número inteiro válido. Digite um número."_s});
    EXPECT_EQ(coluna.data(Qt::EditRole).toString(), antes);

    combo->setCurrentText(u"7"_s);
    delegate->setModelData(combo, campos, coluna);
    EXPECT_EQ(coluna.data(Qt::EditRole).toString(), u"7"_s);
    EXPECT_EQ(m_dialogos.size(), 1);
}
