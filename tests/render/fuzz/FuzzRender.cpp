// libFuzzer entry point: any bytes as a job, drawn as a picture and a PDF page.
#include "Erro.h"
#include "ZplDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the resolution, the output turn and the quality.
    static constexpr int Resolutions[] = {6, 8, 12, 24};
    ZplLabelGeometry geometry;
    geometry.dotsPerMm = Resolutions[data[0] & 3];
    geometry.rotation = ((data[0] >> 2) & 3) * 90;
    geometry.quality = (data[0] & 16) ? ZplQuality::Bitonal : ZplQuality::Grayscale;
    geometry.widthInches = 2;
    geometry.heightInches = 1;
    try {
        const ZplDocument document(
            QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)), geometry);
        if (document.labelCount() > 0) {
            document.png(0);
            document.pdf(0);
        }
    } catch (const Erro &) {
        // Refusals are answers too.
    }
    return 0;
}
