/*
 * Supplies the smallest working inspector, one with a single editable title row in its header, for
 * tests that need no more. A keystroke goes from the field into the item and is saved as a partial
 * change, the end of editing saves a complete one, and an update brings the item's title back into
 * the field.
 */
#pragma once

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "pendra/PnEvent.h"

namespace dayloom {

/// The least row that edits something: the title, saved on each keystroke.
struct PlainTitleRow : PnUISingleViewGadget, DlmResizingTextFieldDelegate {
    void init(const Ref<PnViewController>& controller)
    {
        PnUISingleViewGadget::init(controller);
        field = make<PnUIResizingTextField>(controller);
        // The field reports to this row, which is how typing reaches controlTextDidChange.
        field->setUnownedZebDelegate(refTo(this));
        setFirstKeyView(field);
        setLastKeyView(field);
    }

    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{PnChangedTitle}; }
    Ref<UxView> control() const override { return field; }
    bool shouldDisplay() const override { return item() != nullptr; }
    // An item without a title shows as an empty field.
    void updateWithChanges(const PnChangeSummary*) override { field->setStringValue(item()->title().value_or("")); }

    void controlTextDidChange(const UxTextNotification&) override
    {
        // The item takes the new text before the partial save, so that the save finds it there.
        item()->setTitle(field->stringValue());
        savePartialChange();
    }
    void controlTextDidEndEditing(const UxTextNotification&) override { saveCompleteChange(); }

    Ref<PnUIResizingTextField> field;
};

/// An inspector with nothing but that row, for the tests of the frame itself.
struct PlainInspector : PnViewController {
    void init(Ref<PnViewControllerSettings> settings)
    {
        PnViewController::init(std::move(settings));
        title = make<PlainTitleRow>(refTo(this));
        headerContainer()->addSubitem(title);
    }

    Ref<PlainTitleRow> title;
};

}
