/*
 * Hands out one workspace for the whole process and sends URLs either to a handler the host
 * registered or to the desktop. The handlers sit in a table apart from the workspace object, so
 * replacing the shared one keeps them.
 */
#include "paneforge/windows/UxWorkspace.h"

#include "basework/UxString.h"

#include <map>

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace dayloom {
namespace {

Ref<UxWorkspace> shared;

}

Ref<UxWorkspace> UxWorkspace::sharedWorkspace()
{
    if (!shared)
        shared = make<UxWorkspace>();
    return shared;
}

void UxWorkspace::setSharedWorkspace(Ref<UxWorkspace> workspace)
{
    shared = std::move(workspace);
}

namespace {

// Keys are lower case, so each lookup lowers its scheme first: "HTTP" and "http" share one entry.
std::map<std::string, std::function<bool(const UxURL&)>, std::less<>>& schemeHandlers()
{
    static std::map<std::string, std::function<bool(const UxURL&)>, std::less<>> handlers;
    return handlers;
}

}

void UxWorkspace::setHandlerForScheme(std::string_view scheme, std::function<bool(const UxURL&)> handler)
{
    if (handler)
        schemeHandlers()[lowercased(scheme)] = std::move(handler);
    else
        schemeHandlers().erase(lowercased(scheme));
}

bool UxWorkspace::hasHandlerForScheme(std::string_view scheme)
{
    return schemeHandlers().contains(lowercased(scheme));
}

bool UxWorkspace::openURL(const UxURL& url)
{
    // The handler's answer is final: false does not pass the URL on to the desktop.
    if (const auto handler = schemeHandlers().find(lowercased(url.scheme())); handler != schemeHandlers().end())
        return handler->second(url);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url.absoluteString())));
}

void UxWorkspace::beep()
{
    QApplication::beep();
}

}
