#pragma once

#include "basework/UxURL.h"
#include "paneforge/windows/UxPopover.h"

namespace dayloom {

class UxWindow;

/// A small preview of an item beside the place that stands for it: for a contact card, its name, e-mail addresses and
/// phone numbers. One bubble shows at a time; a click elsewhere closes it.
class PvPreviewBubble {
public:
    PvPreviewBubble() = delete;

    /// The frame is in the window's coordinates. A zero maximum size lets the bubble take the size it needs. Answers
    /// whether there was something to show.
    static bool presentBubbleForItem(const UxURL& item, const Ref<UxWindow>& parentWindow, UxRect itemFrame,
        UxSize maximumSize, UxRectEdge preferredEdge);
    /// The bubble on show, if there is one.
    static Ref<UxPopover> currentBubble();
    /// The lines it shows for the item, name first; empty for an item it cannot read.
    static std::vector<std::string> linesForItem(const UxURL& item);
};

}
