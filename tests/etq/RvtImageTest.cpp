#include "EtqTestSupport.h"

#include <Erro.h>
#include <RvtImage.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace EtqTeste;

TEST(RvtImageTest, TestesDeFormato)
{
    const QByteArray bmpMono = bmp(8, 1, QByteArray(4, '\0'));
    const QByteArray bmp24 = bmp(8, 1, QByteArray(24, '\0'), 24);
    const QByteArray jpeg("\xff\xd8\xff\xe0\0\x10JFIF\0", 11);
    EXPECT_TRUE(RvtImage::TestarBMP(bmpMono, true));
    EXPECT_TRUE(RvtImage::TestarBMP(bmp24, false));
    EXPECT_FALSE(RvtImage::TestarBMP(bmp24, true));
    EXPECT_FALSE(RvtImage::TestarBMP("BM"_ba, true));
    EXPECT_TRUE(RvtImage::TestarBMP("BM"_ba, false));

    EXPECT_TRUE(RvtImage::TestarPCX(pcx(1, 1), true));
    EXPECT_FALSE(RvtImage::TestarPCX(pcx(1, 2), true));
    EXPECT_TRUE(RvtImage::TestarPCX(pcx(1, 2), false));
    EXPECT_FALSE(RvtImage::TestarPCX(QByteArray(1, char(10)), true));

    EXPECT_TRUE(RvtImage::TestarPNG(png(1), true));
    EXPECT_TRUE(RvtImage::TestarPNG(png(8), false));
    EXPECT_FALSE(RvtImage::TestarPNG(png(8), true));
    EXPECT_FALSE(RvtImage::TestarPNG(jpeg, false));
    EXPECT_FALSE(RvtImage::TestarPNG(jpeg, true));
    EXPECT_FALSE(RvtImage::TestarPNG(png(1).left(20), false));
}

TEST(RvtImageTest, VerificarFormatoImagemDaAMensagemDoTipo)
{
    EXPECT_EQ(mensagemDe([] { RvtImage::VerificarFormatoImagem(pcx(1, 2), u"PCX"_s); }),
        u"Imagem não é PCX Monocromática"_s);
    EXPECT_EQ(mensagemDe([] { RvtImage::VerificarFormatoImagem(png(8), u"PNG"_s); }),
        u"Imagem não é PNG Monocromático"_s);
    EXPECT_EQ(mensagemDe([] {
        RvtImage::VerificarFormatoImagem(bmp(8, 1, QByteArray(24, 0), 24), u"BMP"_s);
    }),
        u"Imagem não é BMP Monocromática"_s);
    EXPECT_EQ(mensagemDe([] { RvtImage::VerificarFormatoImagem("xyz"_ba, u"GRF"_s); }), QString());
}

TEST(RvtImageTest, ExtraiLinhasDeCimaParaBaixoComMascaraDePreenchimento)
{
    // 10 pixels wide, 2 rows; stored bottom row first, 4 bytes per stored row.
    const QByteArray pixels("\x0F\x00\0\0"
                            "\xF0\x40\0\0",
        8);
    const QByteArray imagem = bmp(10, 2, pixels, 1, 8);

    const RvtImage::RasterBMP direto = RvtImage::ExtrairRasterBMP(imagem, false);
    EXPECT_EQ(direto.largura, 16);
    EXPECT_EQ(direto.altura, 2);
    EXPECT_EQ(direto.bytesPorLinha, 2);
    EXPECT_EQ(direto.linhas, QByteArray("\xF0\x7F\x0F\x3F", 4));

    const RvtImage::RasterBMP invertido = RvtImage::ExtrairRasterBMP(imagem, true);
    EXPECT_EQ(invertido.linhas, QByteArray("\x0F\x80\xF0\xC0", 4));

    // Image-size field 0: the stream size gives it.
    const RvtImage::RasterBMP semTamanho
        = RvtImage::ExtrairRasterBMP(bmp(10, 2, pixels, 1, 0), false);
    EXPECT_EQ(semTamanho.linhas, direto.linhas);
}

TEST(RvtImageTest, CabecalhosFalsosNaoLeemForaDoArquivo)
{
    struct Caso
    {
        QByteArray imagem;
        QString mensagem;
    };
    QByteArray inicioAlem = bmp(8, 1, QByteArray(4, 0));
    escreverLE(inicioAlem, 10, 100000, 4);
    const Caso casos[] = {
        /* 0 */ {bmp(8, -2, QByteArray(8, 0)), u"Altura do Bitmap [-2] inválida"_s},
        /* 1 */ {bmp(8, 0, QByteArray(8, 0)), u"Altura do Bitmap [0] inválida"_s},
        /* 2 */ {bmp(0, 1, QByteArray(4, 0)), u"Largura do Bitmap [0] inválida"_s},
        /* 3 */ {bmp(8, 1, QByteArray(4, 0)).left(30), u"Imagem não é BMP Monocromática"_s},
        /* 4 */ {inicioAlem, u"Início dos dados do Bitmap [100000] inválido"_s},
        // Huge height: rows would have no bytes.
        /* 5 */ {bmp(8, 1000000, QByteArray(4, 0)), u"Tamanho da Imagem do Bitmap [4] inválido"_s},
        // Width larger than what each stored row holds.
        /* 6 */ {bmp(4000, 2, QByteArray(8, 0)), u"Tamanho da Imagem do Bitmap [8] inválido"_s},
    };
    for (std::size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(mensagemDe([&] { RvtImage::ExtrairRasterBMP(casos[linha].imagem, true); }),
            casos[linha].mensagem);
    }

    // An image-size field larger than the stream reads only the rows present.
    const RvtImage::RasterBMP grande = RvtImage::ExtrairRasterBMP(
        bmp(8, 2, QByteArray("\x01\0\0\0\x02\0\0\0", 8), 1, 8000), false);
    EXPECT_TRUE(grande.linhas.isEmpty());
    const RvtImage::RasterBMP truncado = RvtImage::ExtrairRasterBMP(
        bmp(8, 3, QByteArray("\x01\0\0\0\x02\0\0\0", 8), 1, 12), false);
    EXPECT_EQ(truncado.linhas, QByteArray("\x02\x01", 2));
}
