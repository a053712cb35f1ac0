#pragma once

#include "Dayloom/Pendraview/PnUIIsolateableSingleViewGadget.h"
#include "Dayloom/Pendraview/PnUITextFieldGadgetDelegate.h"

namespace dayloom {

/// A row that is nothing but a text field. Each keystroke is written to the event and saved as a partial change.
class PnUISingleTextFieldGadget : public PnUIIsolateableSingleViewGadget, public PnUITextFieldGadgetDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    /// Asked once, by `init`.
    virtual std::string placeholderText() const { return {}; }
    /// Writes the field's text into the event.
    virtual void updateEvent() {}

    Ref<UxView> control() const override { return textField(); }
    /// Only empties the field.
    void setObject(const Ref<PnObject>& object) override;
    /// Settles whether the field can be edited; a subclass also fills it.
    void updateWithChanges(const PnChangeSummary* changes) override;
    void setActiveKeyboardHover(bool hover) override;
    /// Dropped text replaces the field's.
    bool performDragOperation(const UxDraggingInfo& info) override;
    void controlTextDidChange(const UxTextNotification&) override;

protected:
    /// For a subclass that brings its own field, and then calls `adoptTextField`.
    void initWithNoTextField(const Ref<PnViewController>& viewController);
    /// Makes the field the row's control and key view, with the row's placeholder.
    void adoptTextField(const Ref<PnUIResizingTextField>& field);
    /// Shows the text, whatever link the field showed before.
    void replaceText(std::string text);
    /// Stores the text as a finished edit, unless it is empty or the row cannot be edited.
    bool takeDroppedText(std::string text);

private:
    std::optional<UxColor> _previousFontColor;
};

}
