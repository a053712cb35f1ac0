#pragma once

#include "paneforge/text/UxTextField.h"
#include "paneforge/text/UxTokenAttachmentCell.h"

namespace dayloom {

class UxMenu;
class UxPasteboard;
class UxTokenField;

using UxTokenObjects = std::vector<Ref<UxObject>>;

/// Says how the objects of a token field look and what can be done with them.
class UxTokenFieldDelegate : public UxTextFieldDelegate {
public:
    /// None shows an empty token.
    virtual std::optional<std::string> tokenFieldDisplayStringForRepresentedObject(UxTokenField&, const Ref<UxObject>&)
    {
        return std::nullopt;
    }
    /// The cell that shows the object; the proposed one carries its display string.
    virtual Ref<UxTokenAttachmentCell> tokenFieldSetUpTokenAttachmentCell(
        UxTokenField&, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>&)
    {
        return proposed;
    }
    virtual bool tokenFieldHasMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>&) { return false; }
    virtual Ref<UxMenu> tokenFieldMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>&) { return nullptr; }
    /// Copying or dragging out the selected tokens. Answers whether anything was written.
    virtual bool tokenFieldWriteRepresentedObjectsToPasteboard(UxTokenField&, const UxTokenObjects&, UxPasteboard&)
    {
        return false;
    }
    /// Pasting: the objects to insert in place of the selection. None, or nothing, inserts nothing.
    virtual std::optional<UxTokenObjects> tokenFieldReadFromPasteboard(UxTokenField&, UxPasteboard&)
    {
        return std::nullopt;
    }
};

/// A field that shows objects as tokens, one character each in its text, which the user selects, copies, pastes,
/// drags out and opens the menus of. The delegate decides what a token is called, which cell draws it and what happens
/// to it; the field itself adds and removes tokens only through `setObjectValue`. While it has the keyboard its field
/// editor holds the tokens, so commands arrive at the delegate with the selected range in tokens.
class UxTokenField : public UxTextField {
public:
    void init(UxRect frame = {});

    Ref<UxTokenFieldDelegate> tokenDelegate() const;

    /// The represented objects in order.
    UxTokenObjects objectValue() const;
    /// Makes a cell for each object, asking the delegate.
    virtual void setObjectValue(const UxTokenObjects& objects);
    /// The cells of the tokens in order.
    std::vector<Ref<UxTokenAttachmentCell>> tokenCells() const;
    std::size_t numberOfTokens() const { return tokenCells().size(); }

    /// Measures and draws the cell again, after it has changed.
    void updateCellInside(const Ref<UxTokenAttachmentCell>& cell);
    /// In the field's coordinates; none when there is no such token.
    std::optional<UxRect> frameOfTokenAtIndex(std::size_t index) const;
    std::optional<std::size_t> indexOfTokenAtPoint(UxPoint point) const;
    /// Takes the keyboard and selects the tokens.
    void selectTokensInRange(UxRange range);
    /// While the field has the keyboard; empty otherwise.
    UxRange selectedTokenRange() const;

    void setFont(const UxFont& font) override;
    void setFrameSize(UxSize size) override;
    bool textViewDoCommand(UxTextView& textView, UxCommand command) override;
    void textDidEndEditing(const UxTextNotification& notification) override;
    Ref<UxMenu> menuForEvent(const UxEvent& event) override;
    /// Tokens are picked, not typed between, so the pointer stays an arrow.
    void resetCursorRects() override {}
    /// The field takes the presses on its editor too, so that it can drag tokens out.
    Ref<UxView> hitTest(UxPoint point) override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void mouseMoved(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
    bool becomeFirstResponder() override;
    bool canBecomeKeyView() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

protected:
    Ref<UxCell> makeCell() const override;

private:
    void _setHoveredCell(const Ref<UxTokenAttachmentCell>& cell);
    bool _copySelection();
    bool _paste();
    bool _dragPressedTokens(const UxEvent& event);

    Weak<UxTokenAttachmentCell> _hoveredCell;
    /// A press on a token, which may become a drag of the tokens in the range.
    std::optional<UxEvent> _press;
    UxRange _pressedTokens;
    /// Whether the press landed on one of several selected tokens, and reaches the editor only at the release.
    bool _isPressHeld = false;
};

}
