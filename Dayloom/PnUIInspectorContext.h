#pragma once

#include "paneforge/text/UxAttributedString.h"

namespace dayloom {

class UxView;

/// What the shared controls ask of the inspector they sit in: its fonts, text attributes and colours, whether it is a
/// mini inspector, and its view. Every inspector implements it, so a `Ref<PnViewController>` converts to it and the
/// controls need not know the frame that stands above them.
class PnUIInspectorContext {
public:
    virtual ~PnUIInspectorContext() = default;

    virtual const UxFont& gadgetFont() const = 0;
    virtual const UxFont& expandedGadgetFont() const = 0;
    virtual const UxFont& titleFont() const = 0;
    virtual const UxFont& labelFont() const = 0;
    /// These two truncate; the paragraph attributes wrap.
    virtual UxTextAttributes contentTextAttributes() const = 0;
    virtual UxTextAttributes expandedContentTextAttributes() const = 0;
    virtual UxTextAttributes contentParagraphAttributes() const = 0;
    virtual UxTextAttributes placeholderTextAttributes() const = 0;
    /// A mini inspector keeps its fields to one line.
    virtual bool isMiniInspector() const = 0;
    /// The inspector's root view, which takes the keyboard when a control gives it up.
    virtual Ref<UxView> view() = 0;

    static constexpr UxColor contentTextColor() { return UxColor::labelColor(); }
    static constexpr UxColor placeholderTextColor() { return UxColor::tertiaryLabelColor(); }
    static constexpr UxColor strokeColor() { return UxColor::quaternaryLabelColor(); }
    static constexpr UxColor hyperlinkBlue() { return UxColor::systemBlueColor(); }
};

/// What the shared controls ask of the row that holds them. Every gadget implements it.
class PnUIGadgetContext {
public:
    virtual ~PnUIGadgetContext() = default;

    virtual bool isEditable() const = 0;
    /// Opens the item that holds the row, if it can open.
    virtual void expandParentItem() = 0;
    /// Opens the nearest section around the row.
    virtual void expandEnclosingGadgetContainer() = 0;
    /// Shows the end of a row that scrolls inside itself.
    virtual void scrollToBottom() = 0;
    /// The row installs its constraints again, after a control has changed its content.
    virtual void updateConstraints() = 0;
};

}
