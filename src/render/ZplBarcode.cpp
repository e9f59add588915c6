#include "ZplBarcode.h"

#include "Erro.h"

#include <memory>
#include <zint.h>

using namespace Qt::StringLiterals;

namespace {

int zintSymbology(ZplSymbology symbology)
{
    switch (symbology) {
    case ZplSymbology::Code128:
        return BARCODE_CODE128;
    case ZplSymbology::Ean13:
    case ZplSymbology::Ean8:
        return BARCODE_EANX;
    case ZplSymbology::UpcA:
        return BARCODE_UPCA;
    case ZplSymbology::Interleaved2of5:
        return BARCODE_C25INTER;
    case ZplSymbology::Standard2of5:
        return BARCODE_C25IND;
    case ZplSymbology::Code39:
        return BARCODE_CODE39;
    case ZplSymbology::Code93:
        return BARCODE_CODE93;
    case ZplSymbology::Codabar:
        return BARCODE_CODABAR;
    case ZplSymbology::Msi:
        return BARCODE_MSI_PLESSEY;
    case ZplSymbology::Code11:
        return BARCODE_CODE11;
    case ZplSymbology::QrCode:
        return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

ZplSymbol ZplBarcode::encode(ZplSymbology symbology, const QByteArray &data, Options options)
{
    if (data.isEmpty())
        throw Erro(u"no data to encode"_s);
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        throw Erro(u"zint cannot create a symbol"_s);
    symbol->symbology = zintSymbology(symbology);
    symbol->input_mode = DATA_MODE;
    // Half scale gives one pixel per module; the height only has to be one row.
    symbol->scale = 0.5f;
    symbol->height = 1;
    symbol->show_hrt = 0;
    if (symbology == ZplSymbology::QrCode)
        symbol->option_1 = options.qrErrorLevel;
    else
        symbol->option_2 = options.checkDigits;

    const int result = ZBarcode_Encode_and_Buffer(symbol.get(),
        reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), 0);
    if (result >= ZINT_ERROR || !symbol->bitmap)
        throw Erro(QString::fromUtf8(symbol->errtxt));

    // zint may leave a quiet zone around linear symbols; the label's own margins stand for it.
    const int width = symbol->bitmap_width;
    const int height = symbology == ZplSymbology::QrCode ? symbol->bitmap_height : 1;
    const auto darkAt = [&](int x, int y) {
        return symbol->bitmap[(size_t(y) * size_t(width) + size_t(x)) * 3] < 128;
    };
    int first = width;
    int last = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (darkAt(x, y)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    if (last < first)
        throw Erro(u"zint encoded no modules"_s);

    ZplSymbol encoded;
    encoded.columns = last - first + 1;
    encoded.rows = height;
    encoded.dark.resize(size_t(encoded.columns) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < encoded.columns; ++x)
            encoded.dark[size_t(y) * size_t(encoded.columns) + size_t(x)] = darkAt(first + x, y);
    }
    encoded.humanReadable = QString::fromUtf8(reinterpret_cast<const char *>(symbol->text));
    return encoded;
}
