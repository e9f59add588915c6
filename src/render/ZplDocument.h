#pragma once

#include "ZplLabelGeometry.h"
#include "ZplWarning.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <optional>

// A ZPL II job read once at a given resolution and label size; draws any of its
// labels as a picture, a PNG file or PDF pages.
class ZplDocument final
{
public:
    // A picture may hold at most this many pixels (one byte each while drawing).
    static constexpr qint64 MaxPicturePixels = 48 * 1024 * 1024;

    // Throws Erro when the geometry is out of range.
    ZplDocument(QByteArray job, ZplLabelGeometry geometry);

    int labelCount() const { return m_labelCount; }
    const ZplWarnings &warnings() const { return m_warnings; }

    // Each throws Erro when the label does not exist or is too large to draw.
    QImage image(int index) const;
    QByteArray png(int index) const;
    // Vector pages of the label's size, one per label; every label when no index is given.
    QByteArray pdf(std::optional<int> index = std::nullopt) const;

private:
    void checkIndex(int index) const;
    void checkPictureSize() const;

    QByteArray m_job;
    ZplLabelGeometry m_geometry;
    int m_labelCount = 0;
    ZplWarnings m_warnings;
    QList<bool> m_reverses;
};
