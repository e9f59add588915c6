#pragma once

#include <QByteArray>
#include <QImage>
#include <map>

// The printer's graphic memory for one request: what ~DG and ~DY store, ^XG recalls
// and ^ID deletes. Every graphic is kept as a one-bit picture whose set pixels print;
// the whole store is limited so that a job cannot ask for more memory than a label needs.
class ZplGraphicStore final
{
public:
    static constexpr qsizetype BudgetBytes = 16 * 1024 * 1024;
    static constexpr qsizetype MaxPngPixels = 8 * 1024 * 1024;

    // "R:LOGO.GRF" and "logo" both name LOGO.GRF; the device letter is not kept.
    static QByteArray storedName(QByteArrayView name, QByteArrayView defaultExtension = "GRF");

    // Rows of packed pixels, the leftmost in the high bit; missing bytes are white.
    // Each returns an empty text when stored, else why not.
    QString storeRaster(const QByteArray &name, QByteArrayView rows, int bytesPerRow, int rowCount);
    QString storePng(const QByteArray &name, const QByteArray &png);
    // A name may hold * and ? wildcards ("*.*" deletes everything).
    void remove(QByteArrayView pattern);

    const QImage *find(const QByteArray &name) const;

private:
    QString store(const QByteArray &name, QImage graphic);
    qsizetype usedBytes() const;

    std::map<QByteArray, QImage> m_graphics;
};
