#pragma once

#include "ZplLabelGeometry.h"

#include <QByteArray>
#include <optional>

// What a request path and its headers ask of the rendering service:
// /v1/printers/{dpmm}dpmm/labels/{w}x{h}/[{index}/][{url-encoded ZPL}]
struct RenderRequest
{
    ZplLabelGeometry geometry;
    std::optional<int> index;
    QByteArray pathZpl; // the ZPL of a GET, from the path or the query; empty for a POST
    bool pdf = false;

    // Null when the path is not a label address at all. Throws Erro with the reason
    // when it is one with a bad value (resolution, size, index, rotation, quality).
    static std::optional<RenderRequest> parse(const QByteArray &target, const QByteArray &accept,
        const QByteArray &rotation, const QByteArray &quality);
};
