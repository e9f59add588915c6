#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Checks of the picture files that are downloaded into label printers, and the
// rows of bits of a monochrome BMP. Every helper reads a whole file held in
// memory; none of them reads outside it, whatever the header claims.
namespace RvtImage {

bool TestarPCX(QByteArrayView imagem, bool monocromatico);
bool TestarBMP(QByteArrayView imagem, bool monocromatico);
bool TestarPNG(QByteArrayView imagem, bool monocromatico);

// Raises unless the picture passes the monochrome test of its type ("PCX",
// "PNG" or "BMP"); other types are not checked.
void VerificarFormatoImagem(QByteArrayView imagem, const QString &tipo);

struct RasterBMP
{
    int largura = 0; // pixels, a multiple of 8
    int altura = 0;
    int bytesPorLinha = 0;
    // Rows of bytesPorLinha bytes, top row first, most significant bit leftmost.
    QByteArray linhas;
};

// With `inverter` every bit is complemented, so black pixels of the usual
// black-and-white colour table become 1 bits.
RasterBMP ExtrairRasterBMP(QByteArrayView imagem, bool inverter);

} // namespace RvtImage
