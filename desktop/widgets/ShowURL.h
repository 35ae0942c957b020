#pragma once

#include <QUrl>

#include <functional>

// Opens `url` with the system's default handler (the web browser for http, https and
// file URLs); false when nothing could open it.
bool ShowURL(const QUrl &url);

// Receives the URLs in place of the browser (tests only); an empty handler removes it.
void SetShowURLHandler(std::function<void(const QUrl &url)> handler);
