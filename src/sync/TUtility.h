#pragma once

#include <QUrl>

namespace TUtility {

// The station counts as online when the host of `url` accepts a TCP connection
// within the time limit.
bool CheckInternet(const QUrl &url, int timeoutMs = 3000);

} // namespace TUtility
