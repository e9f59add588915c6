#include "ImagensEtiqueta.h"

#include "AbridorDocumento.h"
#include "Erro.h"
#include "ImagemMonocromatica.h"
#include "TRvtETQ.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

ImagensEtiqueta::ImagensEtiqueta(TRvtETQ &etq, Sorteio sorteio)
    : m_etq(etq)
    , m_sorteio(sorteio ? std::move(sorteio)
                        : Sorteio([] { return int(QRandomGenerator::global()->bounded(9999)); }))
{ }

void ImagensEtiqueta::ImprimeLogoEmpresa(const QString &arquivo, int Vertical, int Horizontal)
{
    imprime(arquivo, Vertical, Horizontal,
        u"Não foi possível imprimir a logo da empresa. Mensagem Técnica: "_s);
}

void ImagensEtiqueta::ImprimeImagemProduto(
    const QString &CaminhoImagem, int Vertical, int Horizontal)
{
    const std::optional<QString> arquivo = ImagemMonocromatica::arquivoImagemProduto(CaminhoImagem);
    if (!arquivo)
        return;
    imprime(*arquivo, Vertical, Horizontal,
        u"Não foi possível imprimir a imagem do produto. Mensagem Técnica: "_s);
}

void ImagensEtiqueta::imprime(
    const QString &arquivo, int Vertical, int Horizontal, const QString &mensagem)
{
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    try {
        QImage imagem;
        if (!imagem.load(arquivo))
            throw Erro(u"Imagem bitmap inválida"_s);
        QByteArray bitmap;
        QBuffer fluxo(&bitmap);
        fluxo.open(QIODevice::WriteOnly);
        if (!imagem.save(&fluxo, "BMP"))
            throw Erro(u"Imagem bitmap inválida"_s);
        QString nome = QString::number(m_sorteio());
        m_etq.CarregarImagem(bitmap, nome, true, QString());
        m_etq.ImprimirImagem(1, Vertical, Horizontal, nome);
    } catch (const Erro &erro) {
        throw Erro(mensagem + erro.mensagem());
    } catch (const std::exception &erro) {
        throw Erro(mensagem + QString::fromLocal8Bit(erro.what()));
    }
}

void ImagensEtiqueta::PrintFileViaShell(AbridorDocumento &abridor, const QString &arquivo)
{
    if (arquivo.isEmpty())
        return;
    abridor.abrir(arquivo);
}
