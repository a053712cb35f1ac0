/*
 * Builds the check box and name field of a person alert and keeps both in step with the alertable
 * object. Ticking the box stores no person yet: it sets _enteringPerson and moves the focus to the
 * field. The identifier is written when the controller reports a choice to personSelected.
 * _updatePersonRow draws from the stored identifier and that flag, so the flag must be right
 * before it is called.
 */
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/recurrence-alerts/NudgelistPeopleUtilities.h"
#include "Dayloom/recurrence-alerts/PnUIAlertable.h"
#include "Dayloom/recurrence-alerts/PnUIRemindGadget.h"
#include "Dayloom/recurrence-alerts/RemindMeCheckbox.h"
#include "basework/UxFormat.h"
#include "contacts/KqAutocompleteResult.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/windows/UxWindow.h"

// The person alert is kept up to date here, though the row has no place for it in its column.

namespace dayloom {

void PnUIRemindGadget::_buildPersonRow()
{
    // Made before the field, which takes it as its suggestions delegate.
    _personController = make<RemindMePersonController>(Ref<RemindMePeopleDelegate>(refTo(this)));
    _personCheckbox = make<RemindMeCheckbox>(
        Ref<PnUIGadget>(refTo(this)), personString(), weakly(this, &PnUIRemindGadget::personChecked));
    _personView = make<RemindMeView>();
    _personView->setIdentifier("_personView");

    _personField = make<DlmAutoCompleteField>(true);
    _personField->setIdentifier("_personField");
    _personField->setSuggestionsDelegate(Ref<DlmSuggestionsFieldDelegate>(_personController));
    _personField->setShouldLogSuggestionAccuracy(false);
    _personField->setSuggestionsAreOptional(true);
    _personField->setSelectAllInBecomeFirstResponder(true);
    _personField->setPlaceholderString(localizedString("Enter a person"));
    _personField->setFocusRingType(UxFocusRingType::None);
    _personField->setBezeled(false);
    _personField->setDrawsBackground(false);
    if (const auto controller = viewController())
        _personField->setFont(controller->labelFont());
    _personField->setTextColor(UxColor::secondaryLabelColor());
    _personField->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    _personField->setTranslatesAutoresizingMaskIntoConstraints(false);
    _personView->addSubview(_personField);
    const UxLayoutViews views{{"_personField", _personField}};
    // The minimum of 218 is a required one here, while the location field's has priority 999 and
    // can give way.
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(0)-[_personField(>=218)]-(>=0)-|", views);
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[_personField]-(3)-|", views);
}

void PnUIRemindGadget::_updatePersonRow(const PnUIAlertable* alerts)
{
    const auto identifier = alerts ? alerts->personIdentifier() : std::nullopt;
    // The flag keeps the box on between the tick and the choice, when no identifier is stored and
    // a refresh would otherwise clear it.
    _personCheckbox->checkbox()->setOn(_enteringPerson || identifier);
    if (!identifier) {
        _personField->setStringValue("");
        return;
    }
    if (const auto name = NudgelistPeopleUtilities::personNameForIdentifier(*identifier)) {
        _personField->setStringValue(*name);
        return;
    }
    // An identifier is stored but no name was found for it: the box stays on, the field goes blank
    // and the failure is logged.
    _personField->setStringValue("");
    ZebLog(DlmUx_Log_Autocompletion, ZebLogLevel::Error, "Failed to get contact name for ContactIdentifier: %@",
        *identifier);
}

void PnUIRemindGadget::personChecked()
{
    const auto alerts = _alertableObject();
    // The click has already flipped the box, so a refusal asks for a refresh instead of just
    // returning.
    if (!isEditable() || !alerts) {
        updateWithChanges(nullptr);
        return;
    }
    if (!_personCheckbox->checkbox()->isOn()) {
        // Cleared before the row is updated, or the box would be switched on again.
        _enteringPerson = false;
        alerts->setPersonIdentifier(std::nullopt);
        _updatePersonRow(alerts.get());
        saveCompleteChange();
        return;
    }
    // Set before the update, which would otherwise turn the box off while no person is stored.
    _enteringPerson = true;
    _updatePersonRow(alerts.get());
    saveCompleteChange();
    // Focus moves last, once the row is updated and saved; a view outside a window has nothing to
    // focus.
    if (const auto window = gadgetView()->window())
        window->makeFirstResponder(_personField);
}

void PnUIRemindGadget::personSelected(const std::optional<DlmSuggestion>& suggestion)
{
    const auto alerts = _alertableObject();
    auto result = suggestion ? suggestion->as<KqAutocompleteResult>() : nullptr;
    // Typed text arrives as a string, not a result, so the field is asked for the result that
    // matches it. Without a match the stored person stays as it was.
    if (suggestion && !result && suggestion->string())
        result = _personField->resultForString(*suggestion->string());
    if (result && alerts && isEditable())
        alerts->setPersonIdentifier(result->identifier());
    saveCompleteChange();
}

}
