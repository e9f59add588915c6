#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

enum class ZplSymbology
{
    Code128,
    Ean13,
    Ean8,
    UpcA,
    Interleaved2of5,
    Standard2of5,
    Code39,
    Code93,
    Codabar,
    Msi,
    Code11,
    QrCode,
};

// The modules of an encoded symbol, one byte per module (1 = dark), row by row.
// Linear symbols have one row.
struct ZplSymbol
{
    int columns = 0;
    int rows = 0;
    std::vector<unsigned char> dark;
    QString humanReadable;

    bool isDark(int column, int row) const
    {
        return dark[size_t(row) * size_t(columns) + size_t(column)] != 0;
    }
};

// Encodes bar codes with zint.
class ZplBarcode final
{
public:
    struct Options
    {
        // zint's check-digit choice of the symbology (option_2); 0 = its default.
        int checkDigits = 0;
        // QR code error correction 1 (L) to 4 (H).
        int qrErrorLevel = 2;
    };

    // Throws Erro with zint's reason when the data cannot be encoded.
    static ZplSymbol encode(ZplSymbology symbology, const QByteArray &data, Options options);
};
