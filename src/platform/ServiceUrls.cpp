#include "ServiceUrls.h"

#include "BuildConfig.h"

#include <QtGlobal>

namespace {

QString withTrailingSlash(QString url)
{
    if (!url.endsWith(u'/'))
        url += u'/';
    return url;
}

QString fromEnvironmentOr(const char *variable, const char *builtIn)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    return withTrailingSlash(value.isEmpty() ? QString::fromUtf8(builtIn) : value);
}

} // namespace

QString ServiceUrls::baseUrl()
{
    return fromEnvironmentOr("ZADOZUVOD_BASE_URL", ZADOZUVOD_BASE_URL);
}

QString ServiceUrls::labelaryBaseUrl()
{
    return fromEnvironmentOr("ZADOZUVOD_LABELARY_URL", ZADOZUVOD_LABELARY_BASE_URL);
}
