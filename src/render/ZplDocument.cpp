#include "ZplDocument.h"

#include "Erro.h"
#include "ZplInterpreter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

// Turns label dots into output pixels, turned clockwise by the asked rotation.
QTransform outputRotation(const ZplLabelGeometry &geometry)
{
    const QSize output = geometry.outputPixels();
    const QTransform rotation = QTransform().rotate(geometry.rotation);
    switch (geometry.rotation) {
    case 90:
        return rotation * QTransform::fromTranslate(output.width(), 0);
    case 180:
        return rotation * QTransform::fromTranslate(output.width(), output.height());
    case 270:
        return rotation * QTransform::fromTranslate(0, output.height());
    default:
        return rotation;
    }
}

// Draws one label into a white picture.
class PictureSink final : public ZplLabelSink
{
public:
    PictureSink(const ZplLabelGeometry &geometry, int wanted)
        : m_geometry(geometry)
        , m_wanted(wanted)
    { }

    QPainter *beginLabel(int index) override
    {
        if (index != m_wanted)
            return nullptr;
        m_picture = QImage(m_geometry.outputPixels(), QImage::Format_Grayscale8);
        if (m_picture.isNull())
            throw Erro(u"the picture cannot be held in memory"_s);
        m_picture.fill(Qt::white);
        m_painter.begin(&m_picture);
        m_painter.setWorldTransform(outputRotation(m_geometry));
        return &m_painter;
    }

    void endLabel(int) override { m_painter.end(); }

    QImage picture() const
    {
        if (m_geometry.quality == ZplQuality::Bitonal)
            return m_picture.convertToFormat(
                QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
        return m_picture;
    }

private:
    const ZplLabelGeometry &m_geometry;
    int m_wanted;
    QImage m_picture;
    QPainter m_painter;
};

// Draws labels as PDF pages. A label that inverts what lies under its fields is
// drawn as a picture on its page, since PDF has no such painting mode.
class PdfSink final : public ZplLabelSink
{
public:
    PdfSink(const ZplLabelGeometry &geometry, std::optional<int> wanted, QList<bool> reverses,
        QPdfWriter &writer)
        : m_geometry(geometry)
        , m_wanted(wanted)
        , m_reverses(std::move(reverses))
        , m_writer(writer)
    { }

    QPainter *beginLabel(int index) override
    {
        if (m_wanted && index != *m_wanted)
            return nullptr;
        if (!m_painter.isActive())
            m_painter.begin(&m_writer);
        else
            m_writer.newPage();
        if (m_reverses.value(index)) {
            m_picture.emplace(m_geometry, index);
            return m_picture->beginLabel(index);
        }
        m_painter.setWorldTransform(outputRotation(m_geometry));
        return &m_painter;
    }

    void endLabel(int index) override
    {
        if (!m_picture)
            return;
        m_picture->endLabel(index);
        m_painter.resetTransform();
        const QSize output = m_geometry.outputPixels();
        m_painter.drawImage(QRectF(0, 0, output.width(), output.height()), m_picture->picture());
        m_picture.reset();
    }

    void finish()
    {
        if (m_painter.isActive())
            m_painter.end();
    }

private:
    const ZplLabelGeometry &m_geometry;
    std::optional<int> m_wanted;
    QList<bool> m_reverses;
    QPdfWriter &m_writer;
    QPainter m_painter;
    std::optional<PictureSink> m_picture;
};

} // namespace

ZplDocument::ZplDocument(QByteArray job, ZplLabelGeometry geometry)
    : m_job(std::move(job))
    , m_geometry(geometry)
{
    m_geometry.check();
    ZplRunSummary summary = ZplInterpreter(m_geometry).run(m_job, nullptr);
    m_labelCount = summary.labelCount;
    m_warnings = std::move(summary.warnings);
    m_reverses = std::move(summary.reverses);
}

QImage ZplDocument::image(int index) const
{
    checkIndex(index);
    checkPictureSize();
    PictureSink sink(m_geometry, index);
    ZplInterpreter(m_geometry).run(m_job, &sink);
    return sink.picture();
}

QByteArray ZplDocument::png(int index) const
{
    const QImage picture = image(index);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throw Erro(u"the PNG picture cannot be written: %1"_s.arg(writer.errorString()));
    return bytes;
}

QByteArray ZplDocument::pdf(std::optional<int> index) const
{
    if (index)
        checkIndex(*index);
    else if (m_labelCount == 0)
        throw Erro(u"the ZPL holds no label"_s);
    if (std::any_of(m_reverses.begin(), m_reverses.end(), [](bool reverse) { return reverse; }))
        checkPictureSize();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const QSize output = m_geometry.outputPixels();
        const double dpi = m_geometry.dotsPerInch();
        writer.setCreator(u"zadozuvod-render"_s);
        writer.setResolution(int(dpi));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(output.width() / dpi, output.height() / dpi),
            QPageSize::Inch, QString(), QPageSize::ExactMatch));
        PdfSink sink(m_geometry, index, m_reverses, writer);
        ZplInterpreter(m_geometry).run(m_job, &sink);
        sink.finish();
    }
    return bytes;
}

void ZplDocument::checkIndex(int index) const
{
    if (index < 0 || index >= m_labelCount)
        throw Erro(
            u"label %1 does not exist; the ZPL holds %2 label(s)"_s.arg(index).arg(m_labelCount));
    if (index >= ZplInterpreter::MaxDrawnLabels)
        throw Erro(u"only the first %1 labels can be drawn"_s.arg(ZplInterpreter::MaxDrawnLabels));
}

void ZplDocument::checkPictureSize() const
{
    const QSize output = m_geometry.outputPixels();
    if (qint64(output.width()) * output.height() > MaxPicturePixels)
        throw Erro(
            u"a label of %1 x %2 dots is too large to draw as a picture"_s.arg(output.width())
                .arg(output.height()));
}
