#include "ImagemMonocromatica.h"

#include "ArquivoZip.h"
#include "Erro.h"
#include "Paths.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const QList<QRgb> kPretoBranco = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

QImage decodifica(const QByteArray &bytes, const char *format, const QString &kind)
{
    QImage image;
    if (!image.loadFromData(bytes, format))
        throw Erro(u"O arquivo recebido não é uma imagem %1."_s.arg(kind));
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<QString> dentroDe(const QString &folder, const QString &relative)
{
    if (!ArquivoZip::nomeDentroDaPasta(relative) || relative.contains(u'\\')
        || relative.endsWith(u'/') || relative.split(u'/').contains(QString()))
        return std::nullopt;
    const QString file = QDir::cleanPath(Paths::join(folder, relative));
    if (!file.startsWith(QDir::cleanPath(folder) + u'/'))
        return std::nullopt;
    return file;
}

} // namespace

QString ImagemMonocromatica::extensao(const QString &caminho)
{
    return caminho.section(u'.', 1, 1);
}

std::optional<ImagemMonocromatica::Formato> ImagemMonocromatica::formatoImagemProduto(
    const QString &caminho)
{
    const QString suffix = extensao(caminho);
    if (suffix.contains(u"png"_s))
        return Formato::Png;
    if (suffix.contains(u"jpg"_s) || suffix.contains(u"jpeg"_s))
        return Formato::Jpeg;
    return std::nullopt;
}

std::optional<ImagemMonocromatica::Formato> ImagemMonocromatica::formatoLogo(const QString &caminho)
{
    const QString suffix = extensao(caminho);
    if (suffix == u"png"_s)
        return Formato::Png;
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s)
        return Formato::Jpeg;
    return std::nullopt;
}

std::optional<QString> ImagemMonocromatica::arquivoImagemProduto(const QString &caminhoImagem)
{
    const QString beforeDot = caminhoImagem.section(u'.', 0, 0);
    const QStringList segments = beforeDot.split(u'/');
    if (segments.size() < 2 || segments.at(1).isEmpty())
        return std::nullopt;
    return dentroDe(Paths::join(Paths::dataFolder(), u"Imagens"_s), segments.at(1) + u".bmp"_s);
}

std::optional<QString> ImagemMonocromatica::arquivoLogo(const QString &caminhoLogo)
{
    const QString beforeDot = caminhoLogo.section(u'.', 0, 0);
    if (beforeDot.isEmpty() || beforeDot.endsWith(u'/'))
        return std::nullopt;
    return dentroDe(Paths::join(Paths::dataFolder(), u"Logo"_s), beforeDot + u".bmp"_s);
}

QImage ImagemMonocromatica::JpgToBmp(const QByteArray &bytes)
{
    return decodifica(bytes, "JPEG", u"JPEG"_s);
}

QImage ImagemMonocromatica::PngToBmp(const QByteArray &bytes)
{
    return decodifica(bytes, "PNG", u"PNG"_s);
}

int ImagemMonocromatica::luminancia(QRgb pixel)
{
    // In integers, so that 127 and 128 fall where the weights put them exactly.
    return (30 * qRed(pixel) + 59 * qGreen(pixel) + 11 * qBlue(pixel)) / 100;
}

QImage ImagemMonocromatica::pretoEBranco(const QImage &imagem)
{
    const QImage source = imagem.convertToFormat(QImage::Format_RGB32);
    QImage result(source.size(), QImage::Format_Mono);
    result.setColorTable(kPretoBranco);
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            result.setPixel(x, y, luminancia(line[x]) <= 127 ? 0 : 1);
    }
    return result;
}

QImage ImagemMonocromatica::PadronizaTamanhoIMG(const QImage &imagem, int W, int H)
{
    QImage stretched = imagem.scaled(W, H, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_Mono, kPretoBranco, Qt::ThresholdDither);
    stretched.setColorTable(kPretoBranco);
    return stretched;
}

void ImagemMonocromatica::normalizaEGrava(
    const QByteArray &bytes, Formato formato, int N, const QString &arquivo)
{
    if (N < 1)
        throw Erro(u"O tamanho da imagem (%1) precisa ser maior que zero."_s.arg(N));
    const QImage bitmap = formato == Formato::Png ? PngToBmp(bytes) : JpgToBmp(bytes);
    const QImage result = PadronizaTamanhoIMG(pretoEBranco(bitmap), N, N);

    QDir().mkpath(QFileInfo(arquivo).path());
    QSaveFile file(arquivo);
    if (!file.open(QIODevice::WriteOnly) || !result.save(&file, "BMP") || !file.commit())
        throw Erro(
            u"Não foi possível gravar a imagem \"%1\": %2"_s.arg(arquivo, file.errorString()));
}
