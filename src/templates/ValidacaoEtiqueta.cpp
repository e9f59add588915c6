#include "ValidacaoEtiqueta.h"

using namespace Qt::StringLiterals;

std::optional<ValidacaoEtiqueta::Falha> ValidacaoEtiqueta::primeiraFalha(
    const Etiqueta &etiqueta, int camposDaEtiqueta)
{
    struct Exigencia
    {
        ColunaEtiqueta coluna;
        QString mensagem;
    };
    static const Exigencia exigencias[] = {
        {ColunaEtiqueta::DESCRICAO, u"Digite a descrição da etiqueta!"_s},
        {ColunaEtiqueta::LARGURA, u"Digite a largura da etiqueta!"_s},
        {ColunaEtiqueta::ALTURA, u"Digite a altura da etiqueta!"_s},
        {ColunaEtiqueta::ESQUERDA, u"Digite a margem esquerda da etiqueta!"_s},
        {ColunaEtiqueta::TOPO, u"Digite a margem topo da etiqueta!"_s},
        {ColunaEtiqueta::COLUNAS, u"Digite a quantidade de colunas (etiquetas) da etiqueta!"_s},
        {ColunaEtiqueta::BARRA_ALTURA, u"Digite a altura do código de barras da etiqueta!"_s},
        {ColunaEtiqueta::BARRA_LARGURA, u"Digite a largura do código de barras da etiqueta!"_s},
        {ColunaEtiqueta::BARRA_FINA, u"Digite a barra fina da etiqueta!"_s},
        {ColunaEtiqueta::DPI, u"Selecione o DPI da impressora!"_s},
        {ColunaEtiqueta::PORTA, u"Selecione a porta da impressora!"_s},
        {ColunaEtiqueta::BACKFEED, u"Selecione o backfeed da impressora!"_s},
        {ColunaEtiqueta::MODELO,
            u"Selecione o modelo (linguagem) da impressora! Consulte o manual."_s},
        {ColunaEtiqueta::AVANCO_FEED, u"Digite um valor de avanço do feed!"_s},
    };
    // Typed values outside the lists would leave printing without a language,
    // resolution or feed to apply.
    struct Lista
    {
        ColunaEtiqueta coluna;
        QStringList opcoes;
        QString mensagem;
    };
    static const Lista listas[] = {
        {ColunaEtiqueta::DPI, Etiqueta::opcoesDpi(),
            u"O DPI \"%1\" não é um dos valores da lista. Selecione o DPI da impressora!"_s},
        {ColunaEtiqueta::BACKFEED, Etiqueta::opcoesBackfeed(),
            u"O backfeed \"%1\" não é um dos valores da lista. Selecione o backfeed da impressora!"_s},
        {ColunaEtiqueta::MODELO, Etiqueta::opcoesModelo(),
            u"O modelo \"%1\" não é um dos modelos da lista. Selecione o modelo (linguagem) da "
            u"impressora! Consulte o manual."_s},
    };
    for (const Exigencia &exigencia : exigencias) {
        const QString texto = etiqueta.texto(exigencia.coluna);
        if (texto.isEmpty())
            return Falha {exigencia.mensagem, exigencia.coluna};
        for (const Lista &lista : listas) {
            if (lista.coluna == exigencia.coluna && !lista.opcoes.contains(texto))
                return Falha {lista.mensagem.arg(texto), exigencia.coluna};
        }
    }
    if (camposDaEtiqueta < 1)
        return Falha {u"Insira pelo menos um campo para a etiqueta."_s, std::nullopt};
    return std::nullopt;
}
