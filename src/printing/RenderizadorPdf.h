#pragma once

#include <QByteArray>
#include <QString>

// Turns the ZPL II text of one printed row into a PDF document (the rendering
// service of the preview).
class RenderizadorPdf
{
public:
    virtual ~RenderizadorPdf() = default;
    // `dpi`: the template's resolution text ("dpi203" ...). Empty when the row
    // could not be rendered; the renderer has then told the operator itself.
    virtual QByteArray renderizarPdf(const QString &zpl, const QString &dpi) = 0;
};
