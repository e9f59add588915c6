#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Pictures for thermal printers: square 1-bit bitmaps kept in the data folder.
namespace ImagemMonocromatica {

enum class Formato
{
    Png,
    Jpeg,
};

// The text after the first "." of a path, up to the next ".".
QString extensao(const QString &caminho);
// Product pictures: the extension contains "png", "jpg" or "jpeg" (case-sensitive).
std::optional<Formato> formatoImagemProduto(const QString &caminho);
// The logo: the extension is exactly "png", "jpg" or "jpeg".
std::optional<Formato> formatoLogo(const QString &caminho);

// Data folder/Imagens/<name>.bmp, where name is the second "/"-separated segment of
// the path's part before its first "."; none when that leaves no usable name.
std::optional<QString> arquivoImagemProduto(const QString &caminhoImagem);
// Data folder/Logo/<the path up to its first ".">.bmp, its folders kept; none when
// the file would land outside the Logo folder.
std::optional<QString> arquivoLogo(const QString &caminhoLogo);

// Plain decoding into an ordinary 32-bit bitmap (transparency dropped). Throw Erro
// when the bytes are not such a picture.
QImage JpgToBmp(const QByteArray &bytes);
QImage PngToBmp(const QByteArray &bytes);

// 0.3 red + 0.59 green + 0.11 blue, truncated.
int luminancia(QRgb pixel);
// Black where the luminance is at most 127, white above, at the original size.
QImage pretoEBranco(const QImage &imagem);
// Stretches onto a W by H monochrome bitmap; the aspect ratio is not kept.
QImage PadronizaTamanhoIMG(const QImage &imagem, int W, int H);

// Decodes, makes black and white, stretches to N by N and saves as a 1-bit BMP with
// the colour table black, white, creating the folders and replacing an older file.
// Throws Erro.
void normalizaEGrava(const QByteArray &bytes, Formato formato, int N, const QString &arquivo);

} // namespace ImagemMonocromatica
