#pragma once

#include "AbridorDocumento.h"
#include "CampoEtiqueta.h"
#include "ConfigIni.h"
#include "Etiqueta.h"
#include "InteracaoImpressao.h"
#include "ItemFila.h"
#include "RenderizadorPdf.h"
#include "TDmPrincipal.h"
#include "TRvtETQ.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Readable failure messages.
inline void PrintTo(const QString &texto, std::ostream *saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

namespace ImpressaoTeste {

// One database for the whole binary: creating a Firebird file is slow, and the
// tests only read products from it.
inline TDmPrincipal &banco()
{
    static TDmPrincipal dataModule;
    return dataModule;
}

inline Etiqueta etiqueta(const QString &modelo, int colunas, const QString &porta)
{
    Etiqueta e = Etiqueta::nova(1, porta);
    e.setValor(ColunaEtiqueta::DESCRICAO, u"Gôndola"_s);
    e.setValor(ColunaEtiqueta::MODELO, modelo);
    e.setValor(ColunaEtiqueta::DPI, u"dpi203"_s);
    e.setValor(ColunaEtiqueta::COLUNAS, colunas);
    e.setValor(ColunaEtiqueta::LARGURA, 33);
    e.setValor(ColunaEtiqueta::TOPO, 2);
    e.setValor(ColunaEtiqueta::ESQUERDA, 3);
    return e;
}

inline CampoEtiqueta campo(const QString &descricao, int coluna = 1, int linha = 1, int fontes = 1,
    int caracteres = 30, int maxLinhas = 1, const QString &valorEditavel = {})
{
    CampoEtiqueta c;
    c.descricao = descricao;
    c.valorEditavel = valorEditavel;
    c.coluna = coluna;
    c.linha = linha;
    c.fontes = fontes;
    c.caracteres = caracteres;
    c.maxLinhas = maxLinhas;
    return c;
}

inline ItemFila item(const QString &produto, int qtdimp = 1, const QString &codBarras = {})
{
    ItemFila i;
    i.PRODUTO = produto;
    i.VALOR = u"12,9"_s;
    i.VALOR_ATACADO = u"10"_s;
    i.CODBARRAS = codBarras;
    i.qtdimp = qtdimp;
    return i;
}

// The facade's operation log lines, as the tests expect them.
inline QString linhaTexto(const QString &fonte, int multiplicador, int vertical, int horizontal,
    const QString &texto, const QString &orientacao = u"orNormal"_s)
{
    return u"- ImprimirTexto:  Orientacao:%1, Fonte:%2, MultiplicadorH:%3, MultiplicadorV:%3, "
           u"Vertical:%4, Horizontal:%5, Texto:%6, SubFonte:0, ImprimirReverso:False"_s
               .arg(orientacao, fonte)
               .arg(multiplicador)
               .arg(vertical)
               .arg(horizontal)
               .arg(texto);
}

inline QString linhaBarras(TRvtETQ &etq, TRvtTipoCodBarra tipo, int larga, int fina, int vertical,
    int horizontal, const QString &texto, int altura, const QString &exibe)
{
    return u"- ImprimirBarras:  Orientacao:orNormal, TipoBarras:%1, LarguraBarraLarga:%2, "
           u"LarguraBarraFina:%3, Vertical:%4, Horizontal:%5, Texto:%6, AlturaCodBarras:%7, "
           u"ExibeCodigo:%8"_s.arg(QString::fromLatin1(etq.ETQ().ConverterTipoBarras(tipo)))
               .arg(larga)
               .arg(fina)
               .arg(vertical)
               .arg(horizontal)
               .arg(texto)
               .arg(altura)
               .arg(exibe);
}

// Keeps the facade's drawing lines (texts, bar codes, pictures).
class RegistroDesenho
{
public:
    explicit RegistroDesenho(TRvtETQ &etq)
    {
        etq.setOnGravarLog([this](const QString &linha, bool &tratado) {
            tratado = true;
            if (linha.startsWith(u"- ImprimirTexto") || linha.startsWith(u"- ImprimirBarras")
                || linha.startsWith(u"- ImprimirImagem") || linha.startsWith(u"- CarregarImagem"))
                linhas.append(linha);
        });
    }
    QStringList linhas;
};

class InteracaoGravada final : public InteracaoImpressao
{
public:
    std::optional<QString> resposta;
    QStringList perguntas;
    QStringList mensagens; // "title|text"
    QList<std::pair<int, int>> progressos;
    int pararDepoisDe = -1; // rows after which the operator cancels

    std::optional<QString> pedirTexto(const QString &titulo, const QString &rotulo) override
    {
        perguntas.append(titulo + u'|' + rotulo);
        return resposta;
    }
    void mensagem(const QString &titulo, const QString &texto) override
    {
        mensagens.append(titulo + u'|' + texto);
    }
    bool progresso(int linhas, int total) override
    {
        progressos.append({linhas, total});
        return linhas != pararDepoisDe;
    }
};

class RenderizadorGravado final : public RenderizadorPdf
{
public:
    QStringList zpls;
    QStringList dpis;
    bool falhar = false;
    QByteArray renderizarPdf(const QString &zpl, const QString &dpi) override
    {
        zpls.append(zpl);
        dpis.append(dpi);
        if (falhar)
            return {};
        return "%PDF-1.4 linha "_ba + QByteArray::number(zpls.size());
    }
};

class AbridorGravado final : public AbridorDocumento
{
public:
    QStringList arquivos;
    QByteArrayList conteudos;
    void abrir(const QString &arquivo) override
    {
        arquivos.append(arquivo);
        QFile f(arquivo);
        conteudos.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
};

inline QByteArray lerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

// A w x w 1-bit bitmap with a black diagonal.
inline void gravarBmpMonocromatico(const QString &caminho, int lado = 8)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QImage imagem(lado, lado, QImage::Format_Mono);
    imagem.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    imagem.fill(1);
    for (int i = 0; i < lado; ++i)
        imagem.setPixel(i, i, 0);
    ASSERT_TRUE(imagem.save(caminho, "BMP"));
}

inline void gravarBmpColorido(const QString &caminho)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(qRgb(200, 30, 30));
    ASSERT_TRUE(imagem.save(caminho, "BMP"));
}

} // namespace ImpressaoTeste
