#pragma once

#include "basework/UxObject.h"
#include "basework/UxURL.h"

namespace dayloom {

class UxImage;

/// Posted by the shared workspace when the accessibility display options change.
inline constexpr std::string_view UxWorkspaceAccessibilityDisplayOptionsDidChangeNotification =
    "UxWorkspaceAccessibilityDisplayOptionsDidChangeNotification";

/// The desktop outside the process. A host may put a subclass in its place.
class UxWorkspace : public UxObject {
public:
    static Ref<UxWorkspace> sharedWorkspace();
    /// Null brings back the desktop's own.
    static void setSharedWorkspace(Ref<UxWorkspace> workspace);

    /// Answers whether the desktop took the URL. A URL of a scheme with a handler goes to the handler instead.
    virtual bool openURL(const UxURL& url);
    /// The host's own handling of a scheme, such as "wqbook"; null hands the scheme back to the desktop.
    static void setHandlerForScheme(std::string_view scheme, std::function<bool(const UxURL&)> handler);
    static bool hasHandlerForScheme(std::string_view scheme);
    virtual void beep();
    /// A picture of the kind of file, 32 points square. Each call makes a new image, which its caller may draw on.
    virtual Ref<UxImage> iconForFile(const std::string& path);
    /// This desktop has no such option; a host that has one answers it.
    virtual bool accessibilityDisplayShouldReduceTransparency() const { return false; }
};

}
