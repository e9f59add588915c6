#pragma once

#include <QUrl>
#include <memory>

class HttpClient;

enum class TContentType
{
    ctJson, // "application/json"
    ctWwwForm, // "application/x-www-form-urlencoded"
};

namespace TUtility {

// The station counts as online when the host of `url` accepts a TCP connection
// within the time limit.
bool CheckInternet(const QUrl &url, int timeoutMs = 3000);

// A general-purpose client: 60 s time-out, the program's cookies, redirects handed
// back instead of followed, no proxy. QtNetwork picks TLS from an https address, so
// there is no transport switch. The caller owns the client.
std::unique_ptr<HttpClient> getHttpClient(TContentType contentType);

} // namespace TUtility
