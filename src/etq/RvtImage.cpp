#include "RvtImage.h"

#include <Erro.h>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

bool lerByte(QByteArrayView dados, qsizetype posicao, uint8_t &valor)
{
    if (posicao < 0 || posicao >= dados.size())
        return false;
    valor = uint8_t(dados[posicao]);
    return true;
}

bool lerLE16(QByteArrayView dados, qsizetype posicao, uint16_t &valor)
{
    if (posicao < 0 || posicao + 2 > dados.size())
        return false;
    valor = uint16_t(uint8_t(dados[posicao]) | uint8_t(dados[posicao + 1]) << 8);
    return true;
}

uint32_t lerLE32(QByteArrayView dados, qsizetype posicao)
{
    uint32_t valor = 0;
    for (int i = 3; i >= 0; --i)
        valor = valor << 8 | uint8_t(dados[posicao + i]);
    return valor;
}

uint32_t lerBE32(QByteArrayView dados, qsizetype posicao)
{
    uint32_t valor = 0;
    for (int i = 0; i < 4; ++i)
        valor = valor << 8 | uint8_t(dados[posicao + i]);
    return valor;
}

// Bytes 10, 18, 22 and 34 of the BITMAPFILEHEADER + BITMAPINFOHEADER pair.
constexpr qsizetype kCabecalhoBMPMinimo = 38;

} // namespace

bool RvtImage::TestarPCX(QByteArrayView imagem, bool monocromatico)
{
    uint8_t fabricante = 0;
    if (!lerByte(imagem, 0, fabricante) || fabricante != 10)
        return false;
    if (!monocromatico)
        return true;
    uint8_t bitsPorPixel = 0;
    uint8_t planos = 0;
    return lerByte(imagem, 3, bitsPorPixel) && lerByte(imagem, 65, planos) && bitsPorPixel == 1
        && planos == 1;
}

bool RvtImage::TestarBMP(QByteArrayView imagem, bool monocromatico)
{
    if (imagem.size() < 2 || imagem[0] != 'B' || imagem[1] != 'M')
        return false;
    if (!monocromatico)
        return true;
    uint16_t planos = 0;
    uint16_t bitsPorPixel = 0;
    return lerLE16(imagem, 26, planos) && lerLE16(imagem, 28, bitsPorPixel) && planos == 1
        && bitsPorPixel == 1;
}

bool RvtImage::TestarPNG(QByteArrayView imagem, bool monocromatico)
{
    static constexpr char assinatura[] = {char(137), 'P', 'N', 'G', '\r', '\n', char(26), '\n'};
    if (imagem.size() < 8 || QByteArrayView(imagem.data(), 8) != QByteArrayView(assinatura, 8))
        return false;

    qsizetype posicao = 8;
    while (true) {
        if (posicao + 8 > imagem.size())
            return false;
        const uint32_t tamanho = lerBE32(imagem, posicao);
        const QByteArrayView tipo(imagem.data() + posicao + 4, 4);
        posicao += 8;
        if (tipo == "IEND" || tamanho == 0)
            return !monocromatico;
        if (qsizetype(tamanho) > imagem.size() - posicao)
            return false;
        if (tipo == "IHDR") {
            if (tamanho != 13)
                return false;
            const uint8_t profundidade = uint8_t(imagem[posicao + 8]);
            return !monocromatico || profundidade == 1;
        }
        // The data is followed by its CRC.
        posicao += qsizetype(tamanho) + 4;
    }
}

void RvtImage::VerificarFormatoImagem(QByteArrayView imagem, const QString &tipo)
{
    if (tipo == u"PCX"_s) {
        if (!TestarPCX(imagem, true))
            throw Erro(u"Imagem não é PCX Monocromática"_s);
    } else if (tipo == u"PNG"_s) {
        if (!TestarPNG(imagem, true))
            throw Erro(u"Imagem não é PNG Monocromático"_s);
    } else if (tipo == u"BMP"_s) {
        if (!TestarBMP(imagem, true))
            throw Erro(u"Imagem não é BMP Monocromática"_s);
    }
}

RvtImage::RasterBMP RvtImage::ExtrairRasterBMP(QByteArrayView imagem, bool inverter)
{
    if (!TestarBMP(imagem, true) || imagem.size() < kCabecalhoBMPMinimo)
        throw Erro(u"Imagem não é BMP Monocromática"_s);

    const int64_t inicioDados = lerLE32(imagem, 10);
    int64_t tamanhoImagem = lerLE32(imagem, 34);
    const auto largura = int32_t(lerLE32(imagem, 18));
    const auto altura = int32_t(lerLE32(imagem, 22));
    if (altura <= 0)
        throw Erro(u"Altura do Bitmap [%1] inválida"_s.arg(altura));
    if (largura <= 0)
        throw Erro(u"Largura do Bitmap [%1] inválida"_s.arg(largura));
    if (inicioDados > imagem.size())
        throw Erro(u"Início dos dados do Bitmap [%1] inválido"_s.arg(inicioDados));

    const int64_t bytesPorLinha = (int64_t(largura) + 7) / 8;
    const int excesso = int(bytesPorLinha * 8 - largura);
    const auto mascara = uint8_t((1u << excesso) - 1);

    if (tamanhoImagem == 0)
        tamanhoImagem = imagem.size() - inicioDados;
    const int64_t tamanhoInformado = tamanhoImagem;
    const int64_t bitsPorLinha = tamanhoImagem * 8 / altura;
    const int64_t linhaArmazenada = (bitsPorLinha + 7) / 8;
    if (tamanhoImagem * 8 % altura != 0)
        tamanhoImagem = linhaArmazenada * altura;
    // A stored row shorter than the picture's width would make us read the
    // following rows (or past the file) as if they were this one.
    if (linhaArmazenada == 0 || linhaArmazenada < bytesPorLinha)
        throw Erro(u"Tamanho da Imagem do Bitmap [%1] inválido"_s.arg(tamanhoInformado));

    RasterBMP raster;
    raster.largura = int(bytesPorLinha * 8);
    raster.altura = altura;
    raster.bytesPorLinha = int(bytesPorLinha);

    const int64_t fim = std::min<int64_t>(inicioDados + tamanhoImagem, imagem.size());
    const int64_t linhasLidas = fim > inicioDados ? (fim - inicioDados) / linhaArmazenada : 0;
    raster.linhas.reserve(qsizetype(linhasLidas * bytesPorLinha));
    for (int64_t inicio = fim - linhaArmazenada; inicio >= inicioDados; inicio -= linhaArmazenada) {
        const qsizetype primeiro = raster.linhas.size();
        raster.linhas.append(imagem.data() + inicio, qsizetype(bytesPorLinha));
        char *linha = raster.linhas.data() + primeiro;
        linha[bytesPorLinha - 1] = char(uint8_t(linha[bytesPorLinha - 1]) | mascara);
        if (inverter) {
            for (int64_t i = 0; i < bytesPorLinha; ++i)
                linha[i] = char(~uint8_t(linha[i]));
        }
    }
    return raster;
}
