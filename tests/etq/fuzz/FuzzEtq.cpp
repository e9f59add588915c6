// libFuzzer entry point: picture checks, BMP raster extraction, the ZPL II
// field-data encoder, and the PCX and PNG downloads of the EPL2 and ESC/Label
// writers over arbitrary bytes.
#include <Erro.h>
#include <RvtImage.h>
#include <TRvtETQ.h>
#include <TRvtETQEpl2.h>
#include <TRvtETQEscLabel.h>
#include <TRvtETQZplII.h>
#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// A download either refuses the picture with a message or carries all of its
// bytes at the end.
void testarDownload(TRvtETQClass &escritor, const QByteArray &imagem, const QString &tipo)
{
    try {
        QString nome = u"img"_s;
        if (!escritor.ComandoCarregarImagem(imagem, nome, false, tipo).endsWith(imagem))
            __builtin_trap();
    } catch (const Erro &) {
        // The writer's picture message.
    }
}

} // namespace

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

    static TRvtETQ etq;
    static TRvtETQEpl2 epl2(&etq);
    static TRvtETQEscLabel escLabel(&etq);
    const QByteArray imagem = bytes.toByteArray();
    testarDownload(epl2, imagem, u"PCX"_s);
    testarDownload(escLabel, imagem, u"PNG"_s);
    return 0;
}
