#pragma once

#include "paneforge/controls/UxMenu.h"

namespace dayloom {

class UxWindow;

/// A responder that decides which commands may be chosen while it is in the responder chain.
class UxMenuItemValidation {
public:
    virtual ~UxMenuItemValidation() = default;
    /// Whether the item, which names its command in `actionName`, may be chosen now.
    virtual bool validateMenuItem(const UxMenuItem& item) = 0;
};

/// The answer of the first responder that validates items, along the chain of the key window and then of the main
/// window; none when no responder does, or when the item names no command.
std::optional<bool> UxValidateMenuItem(const UxMenuItem& item);
/// Enables or disables each item that names a command and that some responder validates; the rest keep their state.
/// A menu does this itself each time it opens.
void UxValidateMenu(UxMenu& menu);

/// What the window itself allows: "toggleFullScreen:" for a resizable window with a title bar, and nothing else.
bool UxWindowValidateUserInterfaceItem(const UxWindow& window, const UxMenuItem& item);

}
