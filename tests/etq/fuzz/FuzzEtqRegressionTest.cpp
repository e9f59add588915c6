#include "EtqTestSupport.h"

#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

using namespace EtqTeste;

// The gcc build has no libFuzzer: run the entry point over inputs that once
// were, or would be, out-of-bounds reads.
TEST(FuzzEtqRegressionTest, EntradasMalFormadasNaoLeemForaDosDados)
{
    QByteArray semLinhas = bmp(8, 1, QByteArray(4, 0));
    escreverLE(semLinhas, 10, 0xFFFFFFFFu, 4);
    QByteArray pngLongo = png(1);
    escreverLE(pngLongo, 8, 0xFFFFFF7Fu, 4);
    QByteArray pngCurto = png(1).left(16);
    QByteArray ihdrCurto = png(8);
    ihdrCurto[11] = 12;
    const QByteArray entradas[] = {
        /* 0 */ QByteArray(),
        /* 1 */ QByteArray("BM"),
        /* 2 */ bmp(8, 1, QByteArray(4, 0)).left(37),
        /* 3 */ bmp(0x7FFFFFFF, 1, QByteArray(4, 0)),
        /* 4 */ bmp(8, 0x7FFFFFFF, QByteArray(4, 0)),
        /* 5 */ bmp(8, 2, QByteArray(4, 0), 1, 0xFFFFFFFFu),
        /* 6 */ bmp(16, 3, QByteArray(5, 0), 1, 7),
        /* 7 */ semLinhas,
        /* 8 */ pngLongo,
        /* 9 */ pngCurto,
        /* 10 */ pcx(1, 1).left(3),
        /* 11 */ QByteArray("\\^~\x01\xff", 5),
        /* 12 */ pcx(1, 1).left(65),
        /* 13 */ pcx(1, 1),
        /* 14 */ ihdrCurto,
        /* 15 */ png(8).left(24),
        /* 16 */ png(8),
    };
    for (std::size_t linha = 0; linha < std::size(entradas); ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(entradas[linha].constData()),
                size_t(entradas[linha].size())),
            0);
    }
}
