/*
 * Opens URLs through QDesktopServices unless a test handler, kept in a function-local static,
 * takes them instead.
 */
#include "desktop/widgets/ShowURL.h"

#include <QDesktopServices>

namespace {

std::function<void(const QUrl &)> &HandlerSlot()
{
    static std::function<void(const QUrl &)> handler;
    return handler;
}

} // namespace

bool ShowURL(const QUrl &url)
{
    // An installed handler always reports success.
    if (HandlerSlot()) {
        HandlerSlot()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void SetShowURLHandler(std::function<void(const QUrl &url)> handler)
{
    HandlerSlot() = std::move(handler);
}
