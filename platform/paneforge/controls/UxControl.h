#pragma once

#include "paneforge/controls/UxCell.h"

namespace dayloom {

class UxTextView;

/// A flipped view that a cell measures and draws, and that sends an action when the user works it.
class UxControl : public UxView {
public:
    void init(UxRect frame = {});

    /// Never null. Subclasses narrow the type.
    UxCell* cell() const { return _cell.get(); }
    /// The cell must be of the class that the control expects.
    virtual void setCell(Ref<UxCell> cell);

    /// Make the action with `weakly`, so that it does not keep its target alive.
    void setAction(std::function<void()> action);
    const std::function<void()>& action() const { return _action; }
    /// Answers whether there is an action.
    bool sendAction();
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    virtual const std::string& stringValue() const { return _cell->stringValue(); }
    virtual void setStringValue(std::string text);
    UxAttributedString attributedStringValue() const { return _cell->attributedStringValue(); }
    virtual void setAttributedStringValue(UxAttributedString text);
    const UxFont& font() const { return _cell->font(); }
    virtual void setFont(const UxFont& font);
    void setAlignment(UxTextAlignment alignment) { _cell->setAlignment(alignment); }
    void setControlSize(UxControlSize size) { _cell->setControlSize(size); }
    bool isEnabled() const { return _cell->isEnabled(); }
    /// A control that is disabled gives up the keyboard.
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return _cell->isHighlighted(); }
    void setHighlighted(bool highlighted) { _cell->setHighlighted(highlighted); }

    /// The field editor, while the control's text is being edited.
    virtual Ref<UxTextView> currentEditor() const;
    /// Gives the frame the cell's natural size.
    virtual void sizeToFit();
    /// The cell's notice that it must be drawn, or also measured, again.
    virtual void cellDidChange(UxCell::Change change);
    /// The same notice from another cell that the control draws.
    virtual void otherCellDidChange(UxCell::Change) { setNeedsDisplay(); }

    bool isFlipped() const override { return true; }
    UxSize intrinsicContentSize() const override;
    double firstBaselineOffsetFromTop() const override;
    double lastBaselineOffsetFromBottom() const override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    /// False at first: a click on a button leaves the keyboard in the text being edited.
    bool takesFocusOnClick() const override;
    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
    /// To assistive technology a control and its cell are one element.
    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

protected:
    /// The cell that a new control starts with.
    virtual Ref<UxCell> makeCell() const;

private:
    Ref<UxCell> _cell;
    std::function<void()> _action;
    int _tag = 0;
};

}
