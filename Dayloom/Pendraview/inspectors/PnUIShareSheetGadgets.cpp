/*
 * Provides text rows that edit the title or the notes of a titled object. The shared base builds
 * the field, fills it from the object on updates, and on each change of the text writes it back
 * and saves a partial change. The title and notes rows differ in their field's height and behavior
 * and in the property they read and write.
 */
#include "Dayloom/Pendraview/inspectors/PnUIShareSheetGadgets.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxFormat.h"
#include "pendra/PnObject.h"

namespace dayloom {

// leastHeight is a lower bound, so the field may still grow. The field is both the first and the
// last key view, since it is the only one in the row.
void PnUIShareSheetTextGadget::init(const Ref<PnViewController>& viewController, double leastHeight)
{
    PnUISingleViewGadget::init(viewController);
    _field = make<PnUIResizingTextField>(viewController);
    _field->setUnownedZebDelegate(refTo(this));
    _field->addConstraint(_field->heightAnchor().constraintGreaterThanOrEqualToConstant(leastHeight));
    setFirstKeyView(_field);
    setLastKeyView(_field);
}

// An object that is missing or has no title counts as not editable.
bool PnUIShareSheetTextGadget::isObjectEditable() const
{
    const auto titled = as<PnTitledObject>(object());
    return titled && titled->isEditable();
}

void PnUIShareSheetTextGadget::updateWithChanges(const PnChangeSummary*)
{
    _field->setStringValue(objectText());
    _field->setEditable(!isReadOnly());
}

// The object must take the text before the save, or the save would miss the latest change.
void PnUIShareSheetTextGadget::controlTextDidChange(const UxTextNotification&)
{
    updateObject();
    savePartialChange();
}

// The base init comes first because it creates the field. With resizing off and the cell
// scrollable, a long title scrolls sideways instead of making the row taller.
void PnUIShareSheetTitleGadget::init(const Ref<PnViewController>& viewController)
{
    PnUIShareSheetTextGadget::init(viewController, maxHeight());
    field()->setResizingEnabled(false);
    field()->cell()->setScrollable(true);
    field()->setAccessibilityLabel(localizedString("Reminder Title"));
}

// A missing object and a missing title both read as empty text.
std::string PnUIShareSheetTitleGadget::objectTitle() const
{
    const auto titled = as<PnTitledObject>(object());
    return titled ? titled->title().value_or("") : "";
}

void PnUIShareSheetTitleGadget::updateTitle(const std::string& title)
{
    if (const auto titled = as<PnTitledObject>(object()))
        titled->setTitle(title);
}

// Unlike the title row, this one leaves resizing on, so 119 is where the height starts and not
// where it ends.
void PnUIShareSheetNotesGadget::init(const Ref<PnViewController>& viewController)
{
    constexpr double leastHeight = 119;
    PnUIShareSheetTextGadget::init(viewController, leastHeight);
    field()->setAccessibilityLabel(localizedString("note"));
}

std::string PnUIShareSheetNotesGadget::objectNotes() const
{
    const auto titled = as<PnTitledObject>(object());
    return titled ? titled->notes().value_or("") : "";
}

// A cleared field passes an empty string on, not an absent value; without a titled object the text
// is dropped.
void PnUIShareSheetNotesGadget::updateNotes(const std::string& notes)
{
    if (const auto titled = as<PnTitledObject>(object()))
        titled->setNotes(notes);
}

}
