#pragma once

#include <QString>

// Base addresses of the outside services, fixed at build time and overridable at
// run time (ZADOZUVOD_BASE_URL, ZADOZUVOD_LABELARY_URL). Both end with '/'.
namespace ServiceUrls {

QString baseUrl();
QString labelaryBaseUrl();

} // namespace ServiceUrls
