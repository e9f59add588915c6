#include "Erro.h"
#include "ImpressaoFila.h"
#include "PrintingTestSupport.h"
#include "ScopedRoot.h"
#include "TrabalhoImpressao.h"

using namespace ImpressaoTeste;

// One template printed in every language: golden/<language>.job holds the bytes
// the port receives (and the job's error text after them, when it fails).
// ZADOZUVOD_REGENERATE=1 rewrites the files from the current code; review their diff.

namespace {

class JobsDeReferencia : public ::testing::TestWithParam<const char *>
{ };

QByteArray executar(const QString &modelo, const QString &porta)
{
    banco().executarComando(u"delete from produto where COD_EAN = '7891000100103'"_s);
    banco().executarComando(
        u"insert into produto (COD_EAN, NOME_PRODUTO, VALOR_PRODUTO, PROMO_VALOR_VAREJO, "
        u"PROMO_DISPONIVEL_INICIO, PROMO_DISPONIVEL_FINAL) values ('7891000100103', 'Café', "
        u"12.9, 9.9, '2024-03-01 08:00:00', '2024-03-10 18:00:00')"_s);

    Etiqueta e = etiqueta(modelo, 2, porta);
    e.setValor(ColunaEtiqueta::ESPACO_TEXTO, 1);
    e.setValor(ColunaEtiqueta::AVANCO_FEED, 3);
    e.setValor(ColunaEtiqueta::BARRA_ALTURA, 8);
    ItemFila cafe = item(u"Café torrado e moído Pilão 500g"_s, 1, u"7891000100103"_s);
    cafe.TAMANHO = u"500g"_s;
    ItemFila avulso = item(u"Sacola"_s, 2, u"7898681780522"_s);
    avulso.VALOR = u"0,5"_s;
    const TrabalhoImpressao trabalho {e,
        {campo(u"PRODUTO"_s, 1, 1, 2, 12, 3), campo(u"VALOR"_s, 1, 8, 4),
            campo(u"VALOR PROMOCAO"_s, 1, 12, 1, 30), campo(u"CÓDIGO DE BARRA"_s, 2, 14, 1),
            campo(u"tamanho"_s, 20, 8, 3),
            campo(u"VALOR CAMPO EDITÁVEL"_s, 20, 1, 1, 10, 1, u"Oferta"_s)},
        {cafe, avulso}};

    DadosConfig dados;
    dados.removerCifrao = false;
    TRvtETQ etq;
    ImpressaoFila::ConfiguracaoInicial(etq);
    etq.setArqLOG(QString());
    InteracaoGravada interacao;
    ImpressaoFila job(etq, banco(), interacao);
    job.setRelogio([] { return QDateTime(QDate(2024, 3, 5), QTime(12, 0)); });
    QByteArray saida;
    try {
        job.ImprimirFila(trabalho, dados, QString(), false);
        etq.Desativar();
        saida = lerArquivo(porta);
    } catch (const Erro &erro) {
        etq.Desativar();
        saida = lerArquivo(porta) + "\n# erro: " + erro.mensagem().toUtf8() + '\n';
    }
    return saida;
}

TEST_P(JobsDeReferencia, TrabalhoInteiroPorLinguagem)
{
    const ScopedRoot root;
    const QString modelo = QString::fromLatin1(GetParam());
    const QByteArray obtido = executar(modelo, root.file(u"job.txt"_s));
    const QString referencia = QStringLiteral(ZADOZUVOD_GOLDEN_DIR) + u'/' + modelo + u".job"_s;
    if (qEnvironmentVariableIntValue("ZADOZUVOD_REGENERATE") == 1) {
        QFile arquivo(referencia);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(obtido);
        return;
    }
    EXPECT_EQ(obtido.toStdString(), lerArquivo(referencia).toStdString())
        << "ZADOZUVOD_REGENERATE=1 rewrites " << referencia.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Linguagens, JobsDeReferencia,
    ::testing::Values("etqPpla", "etqPplb", "etqZPLII", "etqEpl2", "etqEscLabel"));

} // namespace
