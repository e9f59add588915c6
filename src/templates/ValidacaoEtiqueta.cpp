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
    for (const Exigencia &exigencia : exigencias) {
        if (etiqueta.texto(exigencia.coluna).isEmpty())
            return Falha {exigencia.mensagem, exigencia.coluna};
    }
    if (camposDaEtiqueta < 1)
        return Falha {u"Insira pelo menos um campo para a etiqueta."_s, std::nullopt};
    return std::nullopt;
}
