#include "RenderRequest.h"

#include "Erro.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

const QByteArray PathStart = "/v1/printers/";

double inches(const QByteArray &text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        throw Erro(u"the label size must be WIDTHxHEIGHT in inches, as 4x6 or 4.2x0.7"_s);
    return value;
}

} // namespace

std::optional<RenderRequest> RenderRequest::parse(const QByteArray &target,
    const QByteArray &accept, const QByteArray &rotation, const QByteArray &quality)
{
    const qsizetype question = target.indexOf('?');
    const QByteArray path = question < 0 ? target : target.left(question);
    const QByteArray query = question < 0 ? QByteArray() : target.sliced(question + 1);
    if (!path.startsWith(PathStart))
        return std::nullopt;
    // The ZPL of a GET may hold slashes once decoded, never before: split the raw path.
    const QList<QByteArray> parts = path.sliced(PathStart.size()).split('/');
    if (parts.size() < 3 || !parts[0].endsWith("dpmm") || parts[1] != "labels")
        return std::nullopt;

    RenderRequest request;
    bool isNumber = false;
    request.geometry.dotsPerMm = parts[0].chopped(4).toInt(&isNumber);
    if (!isNumber)
        throw Erro(u"the resolution must be 6, 8, 12 or 24 dpmm"_s);
    const QList<QByteArray> size = parts[2].toLower().split('x');
    if (size.size() != 2)
        throw Erro(u"the label size must be WIDTHxHEIGHT in inches, as 4x6 or 4.2x0.7"_s);
    request.geometry.widthInches = inches(size[0]);
    request.geometry.heightInches = inches(size[1]);

    if (parts.size() > 3 && !parts[3].isEmpty()) {
        const int index = parts[3].toInt(&isNumber);
        if (!isNumber || index < 0)
            throw Erro(u"the label index must be a whole number from 0"_s);
        request.index = index;
    }
    const QByteArray rest = parts.size() > 4 ? parts.mid(4).join('/') : QByteArray();
    request.pathZpl = QByteArray::fromPercentEncoding(rest.isEmpty() ? query : rest);

    request.pdf = accept.contains("application/pdf");
    if (!rotation.isEmpty()) {
        request.geometry.rotation = rotation.trimmed().toInt(&isNumber);
        if (!isNumber)
            throw Erro(u"X-Rotation must be 0, 90, 180 or 270"_s);
    }
    const QByteArray chosenQuality = quality.trimmed().toLower();
    if (chosenQuality == "bitonal")
        request.geometry.quality = ZplQuality::Bitonal;
    else if (!chosenQuality.isEmpty() && chosenQuality != "grayscale")
        throw Erro(u"X-Quality must be Grayscale or Bitonal"_s);
    request.geometry.check();
    return request;
}
