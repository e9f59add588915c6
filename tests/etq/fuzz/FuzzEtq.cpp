// libFuzzer entry point: picture checks, BMP raster extraction and the ZPL II
// field-data encoder over arbitrary bytes.
#include <Erro.h>
#include <RvtImage.h>
#include <TRvtETQZplII.h>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RvtImage::TestarPNG(bytes, true);
    RvtImage::TestarPNG(bytes, false);
    RvtImage::TestarPCX(bytes, true);
    RvtImage::TestarBMP(bytes, true);
    try {
        const RvtImage::RasterBMP raster = RvtImage::ExtrairRasterBMP(bytes, true);
        if (raster.bytesPorLinha <= 0 || raster.linhas.size() % raster.bytesPorLinha != 0)
            __builtin_trap();
    } catch (const Erro &) {
        // Refusing a malformed picture with a message is the expected outcome.
    }
    const QByteArray campo = TRvtETQZplII::DadosDoCampo(bytes);
    if (!campo.endsWith("^FS"))
        __builtin_trap();
    return 0;
}
