#include "LayoutEtiqueta.h"

#include "CampoEtiqueta.h"
#include "CodigoEan.h"
#include "ConfigIni.h"
#include "Erro.h"
#include "Etiqueta.h"
#include "ImagensEtiqueta.h"
#include "ItemFila.h"
#include "RvtUnidades.h"
#include "TRvtETQ.h"
#include "ValoresCampo.h"

using namespace Qt::StringLiterals;
using RvtUnidades::ArredondarBancario;

namespace {

const QString kImagemProduto = u"IMAGEM PRODUTO"_s;
const QString kLogoEmpresa = u"LOGO EMPRESA"_s;
const QString kCodigoDeBarra = u"CÓDIGO DE BARRA"_s;

// Font steps beyond the tables behave as their nearest end.
int passoDaLinhaLegivel(int passo)
{
    return std::max(passo, 1);
}

QString letraDaLinhaLegivel(int g)
{
    if (g <= 1)
        return u"A"_s;
    if (g >= 8)
        return u"V"_s;
    return *LayoutEtiqueta::ModeloFontsetqZPLII(g + 1);
}

// Offsets of the readable line under a CODE-128 symbol, in millimetres.
int deslocamentoR8(int g)
{
    return g == 1 ? 2 : g == 2 ? 1 : 0;
}

int deslocamentoR(int g)
{
    return g == 1 ? 3 : g == 2 ? 1 : 0;
}

int deslocamentoR13(int g, int barraFina, int m)
{
    static constexpr int kTabela[3][4] = {{5, 15, 30, 40}, {2, 13, 25, 35}, {0, 10, 22, 35}};
    const int coluna = std::clamp(barraFina, 1, 4) - 1;
    if (g <= 3)
        return kTabela[g - 1][coluna];
    switch (coluna) {
    case 0:
        return int(m * 1.1);
    case 1:
        return m * 4;
    case 2:
        return g <= 6 ? m * 13 : m * 10;
    default:
        return g <= 6 ? m * 29 : m * 23;
    }
}

int passoDaFonte(const QString &fonte)
{
    bool ok = false;
    const int passo = fonte.toInt(&ok);
    if (!ok)
        throw Erro(u"\"%1\" não é um número inteiro válido."_s.arg(fonte));
    return passo;
}

} // namespace

LayoutEtiqueta::LayoutEtiqueta(
    TRvtETQ &etq, const ValoresCampo &valores, ImagensEtiqueta &imagens, const ConfigIni &config)
    : m_etq(etq)
    , m_valores(valores)
    , m_imagens(imagens)
    , m_validarEan(config.validarEan())
{ }

std::optional<QString> LayoutEtiqueta::ModeloFontsetqZPLII(int n)
{
    static const QStringList kLetras {
        u"A"_s, u"B"_s, u"Q"_s, u"R"_s, u"S"_s, u"T"_s, u"U"_s, u"V"_s};
    if (n < 1 || n > kLetras.size())
        return std::nullopt;
    return kLetras.at(n - 1);
}

int LayoutEtiqueta::PassoHorizontal(double largura, int k)
{
    return ArredondarBancario(ArredondarBancario(largura) / 2.6 * k);
}

TRvtETQOrientacao LayoutEtiqueta::Orientacao(const QString &orientacao)
{
    if (orientacao == u"270")
        return TRvtETQOrientacao::or270;
    if (orientacao == u"180")
        return TRvtETQOrientacao::or180;
    if (orientacao == u"90")
        return TRvtETQOrientacao::or90;
    return TRvtETQOrientacao::orNormal;
}

void LayoutEtiqueta::MontaColuna(int k, const Etiqueta &etiqueta,
    const QList<CampoEtiqueta> &campos, const ItemFila &item, const QString &caminhoLogo)
{
    MontaColuna(k, etiqueta, campos, item, valoresDosCampos(campos, item), caminhoLogo);
}

QStringList LayoutEtiqueta::valoresDosCampos(
    const QList<CampoEtiqueta> &campos, const ItemFila &item) const
{
    QStringList valores;
    valores.reserve(campos.size());
    for (const CampoEtiqueta &campo : campos) {
        const bool imagem = campo.descricao == kImagemProduto || campo.descricao == kLogoEmpresa;
        valores.append(imagem ? QString() : m_valores.ValorCampo(campo, item));
    }
    return valores;
}

void LayoutEtiqueta::MontaColuna(int k, const Etiqueta &etiqueta,
    const QList<CampoEtiqueta> &campos, const ItemFila &item, const QStringList &valoresDosCampos,
    const QString &caminhoLogo)
{
    const TRvtETQOrientacao orientacao = Orientacao(etiqueta.orientacao());
    const int topo = ArredondarBancario(etiqueta.topo());
    const int x0 = ArredondarBancario(etiqueta.esquerda()) + PassoHorizontal(etiqueta.largura(), k);
    const int espacoTexto = etiqueta.espacoTexto();
    const int barraAltura = ArredondarBancario(etiqueta.barraAltura());
    const int barraLarga = ArredondarBancario(etiqueta.barraLargura());
    const int barraFina = ArredondarBancario(etiqueta.barraFina());
    // Every wrapped line at this position moves the following ones down.
    int espacoAcumulado = 0;

    for (qsizetype indice = 0; indice < campos.size(); ++indice) {
        const CampoEtiqueta &campo = campos.at(indice);
        const int x = x0 + campo.coluna;
        const int y = topo + campo.linha;
        const QString fonte = QString::number(campo.fontes);
        if (campo.descricao == kImagemProduto) {
            m_imagens.ImprimeImagemProduto(item.CaminhoImagem, y, x);
            continue;
        }
        if (campo.descricao == kLogoEmpresa) {
            m_imagens.ImprimeLogoEmpresa(caminhoLogo, y, x);
            continue;
        }
        if (campo.descricao == kCodigoDeBarra) {
            ImprimeCampo(orientacao, 1, 1, y, x, fonte, valoresDosCampos.at(indice),
                TipoCampo::BARRA, barraLarga, barraFina, barraAltura);
            continue;
        }

        const QString &valor = valoresDosCampos.at(indice);
        const int n = std::max(campo.caracteres, 0);
        ImprimeCampo(orientacao, 1, 1, y, x, fonte, valor.left(n), TipoCampo::TEXTOA, 0, 0, 0);
        // A limit of 0 characters would give endless empty lines.
        if (valor.size() <= n || n == 0)
            continue;
        const int linhas = ArredondarBancario(double(valor.size()) / n);
        for (int i = 1; i <= linhas; ++i) {
            if (i == campo.maxLinhas)
                break;
            ImprimeCampo(orientacao, 1, 1, y + espacoTexto + i + espacoAcumulado, x, fonte,
                valor.mid(qsizetype(i) * n, n), TipoCampo::TEXTOA, 0, 0, 0);
            espacoAcumulado += espacoTexto;
        }
    }
}

void LayoutEtiqueta::ImprimeCampo(TRvtETQOrientacao Orientacao, int MultiplicadorH,
    int MultiplicadorV, int Vertical, int Horizontal, const QString &Fonte, const QString &Texto,
    TipoCampo Tipo, int BarraLarga, int BarraFina, int BarraAltura)
{
    switch (m_etq.Modelo()) {
    case TRvtETQModelo::etqPpla:
    case TRvtETQModelo::etqPplb: {
        if (Tipo == TipoCampo::BARRA) {
            ImprimeBarrasPpla(
                Orientacao, Vertical, Horizontal, Texto, BarraLarga, BarraFina, BarraAltura);
            return;
        }
        bool ok = false;
        const int passo = Fonte.toInt(&ok);
        m_etq.ImprimirTexto(Orientacao, std::min(ok ? passo : 1, 5), MultiplicadorH, MultiplicadorV,
            Vertical, Horizontal, Texto, 0, false);
        return;
    }
    case TRvtETQModelo::etqZPLII: {
        if (Tipo == TipoCampo::BARRA) {
            ImprimeBarrasZpl(
                Orientacao, Vertical, Horizontal, Fonte, Texto, BarraLarga, BarraFina, BarraAltura);
            return;
        }
        const int passo = passoDaFonte(Fonte);
        const int m = passo <= 8 ? 1 : 13 * passo;
        const QString letra = ModeloFontsetqZPLII(std::min(passo, 8)).value_or(QString());
        m_etq.ImprimirTexto(Orientacao, letra, MultiplicadorH * m, MultiplicadorV * m, Vertical,
            Horizontal, Texto, 0, false);
        return;
    }
    case TRvtETQModelo::etqNenhum:
    case TRvtETQModelo::etqEpl2:
    case TRvtETQModelo::etqEscLabel:
        break;
    }
    if (Tipo == TipoCampo::BARRA) {
        ImprimeBarrasOutras(
            Orientacao, Vertical, Horizontal, Fonte, Texto, BarraLarga, BarraFina, BarraAltura);
        return;
    }
    m_etq.ImprimirTexto(
        Orientacao, Fonte, MultiplicadorH, MultiplicadorV, Vertical, Horizontal, Texto, 0, false);
}

void LayoutEtiqueta::ImprimeBarrasPpla(TRvtETQOrientacao orientacao, int vertical, int horizontal,
    const QString &texto, int barraLarga, int barraFina, int barraAltura)
{
    TRvtTipoCodBarra tipo = TRvtTipoCodBarra::barCODE128;
    QString dados = texto;
    if (texto.size() == 8) {
        if (m_validarEan)
            tipo = TRvtTipoCodBarra::barEAN8;
        else
            dados = u"  "_s + texto;
    } else if (texto.size() == 13) {
        tipo = TRvtTipoCodBarra::barEAN13;
    }
    m_etq.ImprimirBarras(orientacao, tipo, barraLarga, barraFina, vertical, horizontal, dados,
        barraAltura, TRvtETQBarraExibeCodigo::becSIM);
}

void LayoutEtiqueta::ImprimeBarrasZpl(TRvtETQOrientacao orientacao, int vertical, int horizontal,
    const QString &fonte, const QString &texto, int barraLarga, int barraFina, int barraAltura)
{
    const int passo = passoDaFonte(fonte);
    const int m = passo <= 8 ? 1 : 13 * passo;
    const bool ean = m_validarEan && CodigoEan::EanValido(texto);
    const qsizetype tamanho = texto.size();
    if (ean && (tamanho == 8 || tamanho == 13)) {
        m_etq.ImprimirBarras(orientacao,
            tamanho == 8 ? TRvtTipoCodBarra::barEAN8 : TRvtTipoCodBarra::barEAN13, barraLarga,
            barraFina, vertical, horizontal, texto, barraAltura, TRvtETQBarraExibeCodigo::becSIM);
        return;
    }

    int g = passoDaLinhaLegivel(passo);
    int deslocamento = 0;
    if (tamanho == 13) {
        barraFina = std::min(barraFina, 4);
        if (barraFina == 1)
            g = std::min(g, 3);
        else if (barraFina == 2)
            g = std::min(g, 6);
        deslocamento = deslocamentoR13(g, barraFina, m);
    } else {
        deslocamento = tamanho == 8 ? deslocamentoR8(g) : deslocamentoR(g);
    }
    m_etq.ImprimirBarras(orientacao, TRvtTipoCodBarra::barCODE128, barraLarga, barraFina, vertical,
        horizontal, texto, barraAltura, TRvtETQBarraExibeCodigo::becNAO);
    m_etq.ImprimirTexto(orientacao, letraDaLinhaLegivel(g), 1, 1,
        vertical + barraAltura + (g == 1 ? 1 : 0), horizontal + deslocamento, texto, 0, false);
}

void LayoutEtiqueta::ImprimeBarrasOutras(TRvtETQOrientacao orientacao, int vertical, int horizontal,
    const QString &fonte, const QString &texto, int barraLarga, int barraFina, int barraAltura)
{
    const bool ean = m_validarEan && CodigoEan::EanValido(texto);
    const qsizetype tamanho = texto.size();
    if (ean && (tamanho == 8 || tamanho == 13)) {
        m_etq.ImprimirBarras(orientacao,
            tamanho == 8 ? TRvtTipoCodBarra::barEAN8 : TRvtTipoCodBarra::barEAN13, barraLarga,
            barraFina, vertical, horizontal, texto, barraAltura, TRvtETQBarraExibeCodigo::becSIM);
        return;
    }
    // The line keeps the row's own font, which this language understands; its
    // step only picks the offset.
    bool ok = false;
    const int passo = fonte.toInt(&ok);
    const int g = passoDaLinhaLegivel(ok ? passo : 1);
    m_etq.ImprimirBarras(orientacao, TRvtTipoCodBarra::barCODE128, barraLarga, barraFina, vertical,
        horizontal, texto, barraAltura, TRvtETQBarraExibeCodigo::becNAO);
    m_etq.ImprimirTexto(orientacao, fonte, 1, 1, vertical + barraAltura + (g == 1 ? 1 : 0),
        horizontal + (tamanho == 8 ? deslocamentoR8(g) : deslocamentoR(g)),
        tamanho == 8 ? u"  "_s + texto : texto, 0, false);
}
