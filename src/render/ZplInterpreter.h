#pragma once

#include "ZplCommandReader.h"
#include "ZplGraphicStore.h"
#include "ZplLabelGeometry.h"
#include "ZplTextPainter.h"
#include "ZplWarning.h"

#include <QByteArrayView>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTransform>

class QPainter;

// Where the interpreter draws: it asks for a painter at the start of each label
// (nullptr = pass the label over) and hands it back at the label's end. The painter
// draws in label dots.
class ZplLabelSink
{
public:
    virtual ~ZplLabelSink() = default;
    virtual QPainter *beginLabel(int index) = 0;
    virtual void endLabel(int index) = 0;
};

struct ZplRunSummary
{
    int labelCount = 0;
    ZplWarnings warnings;
    // Per label: whether it inverts what lies under a field (^FR, ^LR), which a
    // PDF page cannot draw as vectors.
    QList<bool> reverses;
};

// Runs a whole job, ^XA ... ^XZ after ^XA ... ^XZ, and draws its labels. The
// printer state lives for one run: make a new interpreter for each.
class ZplInterpreter final
{
public:
    static constexpr int MaxDrawnLabels = 50;
    static constexpr int MaxWarnings = 100;
    static constexpr int MaxFieldBytes = 3072;

    explicit ZplInterpreter(const ZplLabelGeometry &geometry);

    // sink may be nullptr: the job is only read.
    ZplRunSummary run(QByteArrayView job, ZplLabelSink *sink);

private:
    enum class FieldKind
    {
        Text,
        Barcode,
        QrCode,
        Box,
        Recall,
        Rfid,
    };

    struct BarcodeField
    {
        char type = 'C';
        char orientation = 'N';
        int height = 10;
        bool humanReadable = true;
        bool humanReadableAbove = false;
        int checkDigits = 0;
        char codabarStart = 'A';
        char codabarStop = 'A';
        int qrMagnification = 2;
        int qrErrorLevel = 3;
    };

    struct BoxField
    {
        int width = 1;
        int height = 1;
        int thickness = 1;
        bool white = false;
        int rounding = 0;
    };

    struct RecallField
    {
        ZplCommand command; // the ^XG, named when the graphic is missing
        QByteArray name;
        int magnificationX = 1;
        int magnificationY = 1;
    };

    struct TextBlock
    {
        int width = 0;
        int lines = 1;
        int lineSpacing = 0;
        char justification = 'L';
    };

    struct Field
    {
        QPoint origin;
        bool typeset = false; // ^FT: the origin is the base line, not the top
        std::optional<ZplFont> font;
        char orientation = 'N';
        bool reverse = false;
        std::optional<char> hexEscape;
        std::optional<TextBlock> block;
        FieldKind kind = FieldKind::Text;
        BarcodeField barcode;
        BoxField box;
        RecallField recall;
        std::optional<QByteArray> data;
    };

    void execute(const ZplCommand &command);
    void startLabel();
    void endLabel();
    void finishField();

    void setFont(const QList<QByteArray> &fields, bool fieldFont);
    void setBarcode(const QList<QByteArray> &fields);
    void setQrCode(const QList<QByteArray> &fields);
    void setBox(const QList<QByteArray> &fields);
    void setBlock(const QList<QByteArray> &fields);
    void downloadGraphic(const QList<QByteArray> &fields);
    void downloadObject(const QList<QByteArray> &fields);
    // What graphic data may still be decoded in this job, at most `wanted`; 0 after a warning.
    qsizetype graphicDecodingAllowance(qsizetype wanted);

    void drawText(const QString &text);
    void drawBarcode(const QByteArray &data);
    void drawQrCode(const QByteArray &data);
    void drawBox();
    void drawRecall();

    QString fieldText() const;
    QByteArray fieldBytes() const;
    // Maps the field's own frame, size w × h with the text base line or the bar
    // code bottom at baselineY, onto the label.
    QTransform fieldTransform(QSizeF size, double baselineY, char orientation) const;
    // Prepares the painter for a field; false when the label is not drawn or the
    // drawing budget is spent.
    bool beginFieldPainting(const QTransform &transform, QSizeF size);
    void endFieldPainting();
    QColor inkColour() const;

    int integer(const QList<QByteArray> &fields, int index, int fallback, int minimum, int maximum);
    char letter(const QList<QByteArray> &fields, int index, char fallback, QByteArrayView allowed);
    void warn(int parameter, const QString &message);

    ZplLabelGeometry m_geometry;
    QSize m_labelDots;
    ZplLabelSink *m_sink = nullptr;
    ZplRunSummary m_summary;
    const ZplCommand *m_command = nullptr;

    ZplGraphicStore m_graphics;
    qsizetype m_decodedGraphicBytes = 0;
    bool m_inLabel = false;
    QPainter *m_painter = nullptr;
    QTransform m_labelTransform;
    double m_paintedArea = 0;
    Field m_field;

    // Format settings that stay from one label to the next, as in the printer.
    QPoint m_home;
    ZplFont m_defaultFont;
    int m_moduleWidth = 2;
    double m_ratio = 3.0;
    int m_barHeight = 10;
    int m_printWidth = 0; // 0: the label width
    int m_labelLength = 0; // 0: the label height
    bool m_reverseLabel = false;
    bool m_inverted = false;
    int m_characterSet = 0;
};
