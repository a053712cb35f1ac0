/*
 * Binds two fields of the inspected object, its title and its notes, to text fields through a
 * shared base gadget. The base owns the field and is its delegate, while a subclass supplies the
 * text to read through objectText and the write back through updateObject. Each subclass also
 * names the one change key that concerns it and caps its own height.
 */
#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/PnUIResizingTextField.h"

namespace dayloom {

/// A bare field for one text of the inspected object, saved as it is typed.
class PnUIShareSheetTextGadget : public PnUISingleViewGadget, public DlmResizingTextFieldDelegate {
public:
    /// Writes the field's text into the object.
    virtual void updateObject() = 0;
    bool isObjectEditable() const;

    Ref<UxView> control() const override { return _field; }
    bool shouldDisplay() const override { return true; }
    bool needsExpansion() const override { return false; }
    void updateWithChanges(const PnChangeSummary* changes) override;
    void controlTextDidChange(const UxTextNotification&) override;
    // Ending the edit does not call updateObject here, so the field's text has to have reached the
    // object by the time saveCompleteChange runs.
    void controlTextDidEndEditing(const UxTextNotification&) override { saveCompleteChange(); }

protected:
    // The subclasses declare an init of their own with one argument, which hides this one by name;
    // they have to qualify the call to pass a least height.
    void init(const Ref<PnViewController>& viewController, double leastHeight);
    virtual std::string objectText() const = 0;
    const Ref<PnUIResizingTextField>& field() const { return _field; }

private:
    Ref<PnUIResizingTextField> _field;
};

/// The title, on one line that scrolls.
class PnUIShareSheetTitleGadget : public PnUIShareSheetTextGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUIResizingTextField>& titleField() const { return field(); }
    std::string objectTitle() const;
    void updateTitle(const std::string& title);

    void updateObject() override { updateTitle(field()->stringValue()); }
    // Only a change of the title is named here, as only the notes are in the other gadget.
    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{PnChangedTitle}; }
    double maxHeight() const override { return 19; }

private:
    std::string objectText() const override { return objectTitle(); }
};

/// The notes, with room for about seven lines.
class PnUIShareSheetNotesGadget : public PnUIShareSheetTextGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUIResizingTextField>& notesField() const { return field(); }
    std::string objectNotes() const;
    void updateNotes(const std::string& notes);

    void updateObject() override { updateNotes(field()->stringValue()); }
    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{PnChangedNotes}; }
    double maxHeight() const override { return 131; }

private:
    std::string objectText() const override { return objectNotes(); }
};

}
