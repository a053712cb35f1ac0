/*
 * Builds the location field of the remind-me row, answers its suggestion queries and writes the
 * chosen place to the alerts. Typed text goes to the location suggestion manager, and its results
 * are shown through the title, subtitle and view methods. A choice changes the alertable object
 * and the field's text, then is saved. In the other direction, _updateLocationText brings the
 * field and the map controller in line with the alerts. It uses the field without a check, so the
 * row must be built first.
 */
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "Dayloom/locations/DlmLocationSuggestionResultView.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnUIAlertable.h"
#include "Dayloom/recurrence-alerts/PnUIRemindGadget.h"
#include "Dayloom/recurrence-alerts/RemindMeCheckbox.h"
#include "basework/UxFormat.h"
#include "contacts/HjRecentEvent.h"
#include "contacts/KqAutocompleteHeaderView.h"
#include "paneforge/controls/UxButton.h"
#include "pendra/PnCalendar.h"

namespace dayloom {
namespace {

// Given to setLocation with a chosen place; car rows have no radius.
constexpr double placeRadius = 400;

// Callers test the answer for null, since a suggestion need not hold a location result.
Ref<DlmLocationSuggestionResult> resultOf(const DlmSuggestion& suggestion)
{
    return suggestion.as<DlmLocationSuggestionResult>();
}

}

void PnUIRemindGadget::_buildLocationRow()
{
    _locationView = make<RemindMeView>();
    _locationField = make<DlmSuggestionsField>(true);
    _locationField->setSuggestionsDelegate(Ref<DlmSuggestionsFieldDelegate>(refTo(this)));
    _locationField->setShouldLogSuggestionAccuracy(false);
    _locationField->setSuggestionsAreOptional(true);
    _locationField->setAutocompleteStyle(true);
    _locationField->setSelectAllInBecomeFirstResponder(true);
    _locationField->setPlaceholderString(localizedString("Enter a Location"));
    _locationField->setFocusRingType(UxFocusRingType::None);
    _locationField->setBezeled(false);
    _locationField->setDrawsBackground(false);
    // Without a controller the field keeps the font it was made with.
    if (const auto controller = viewController())
        _locationField->setFont(controller->labelFont());
    _locationField->setTextColor(UxColor::secondaryLabelColor());
    _locationField->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    // The constraints below place the field; ones derived from an autoresizing mask would conflict
    // with them.
    _locationField->setTranslatesAutoresizingMaskIntoConstraints(false);
    _locationView->addSubview(_locationField);
    const UxLayoutViews views{{"_locationField", _locationField}};
    // Narrower inspectors wrap the field sooner rather than break the row.
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(0)-[_locationField(>=218@999)]-(>=0)-|", views);
    // Pinned at the top and 3 points above the bottom, so the row's height follows the field's.
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[_locationField]-(3)-|", views);
    // The field is the row's only stop in the key-view loop, hence both its first and its last.
    _locationView->setFirstKeyView(_locationField);
    _locationView->setLastKeyView(_locationField);
}

// A structured place wins over a car proximity. With neither, or with no alerts at all, the field
// is emptied.
void PnUIRemindGadget::_updateLocationText(const PnUIAlertable* alerts)
{
    const auto place = alerts ? alerts->structuredLocation() : nullptr;
    if (place) {
        // The text is rewritten only when the place differs from the map controller's, so a
        // refresh for some other change leaves the field as it is.
        if (place != _mapController->structuredLocation()) {
            _mapController->setStructuredLocation(place);
            _locationField->setStringValue(alerts->completeLocationString());
        }
        // Compared apart from the place, because switching between arriving and leaving changes
        // the proximity alone.
        if (const auto proximity = std::int64_t(alerts->proximity()); proximity != _mapController->proximity())
            _mapController->setProximity(proximity);
    } else {
        const auto proximity = alerts ? alerts->proximity() : PnAlarmProximity::None;
        if (proximity == PnAlarmProximity::ConnectingToCar)
            _locationField->setStringValue(connectingToCarString());
        else if (proximity == PnAlarmProximity::DisconnectingFromCar)
            _locationField->setStringValue(disconnectingFromCarString());
        else
            _locationField->setStringValue("");
    }
    // Has to come after the text is settled, since it reads it: an empty field queries on becoming
    // first responder, a filled one does not.
    _locationField->setQueryInBecomeFirstResponder(_locationField->stringValue().empty());
}

void PnUIRemindGadget::queryForString(const std::string& text, DlmSuggestionsFoundHandler handler)
{
    // With no handler there is nobody to hear the results, so no search is started.
    if (!handler)
        return;
    using Options = DlmLocationSuggestionOptions;
    // The options are bits joined in one integer, so further ones can be added with an or.
    auto options = std::uint64_t(Options::RequireCoordinate) | std::uint64_t(Options::ReminderRecents);
    // Car rows are offered for a reminder only, matching suggestionSelected, which ignores a car
    // choice for anything else.
    if (reminder())
        options |= std::uint64_t(Options::CarRows);
    // The closure takes over the handler, so it stays alive for results that come after this
    // method returns. Each batch is copied into the general suggestion type, and the finished flag
    // passes through unchanged.
    DlmLocationSuggestionManager::findSuggestionsForQuery(
        text, options, [handler = std::move(handler)](DlmLocationSuggestionManager::Results results, bool finished) {
            handler(DlmSuggestions(results.begin(), results.end()), finished);
        });
}

std::optional<std::string> PnUIRemindGadget::titleForSuggestion(const DlmSuggestion& suggestion)
{
    const auto result = resultOf(suggestion);
    // A category is a heading, drawn by viewForSuggestion, and so has no title here.
    if (!result || result->isCategory())
        return std::nullopt;
    // The current location is named by the manager's own string, not by the result's display
    // string.
    if (result->type() == DlmLocationSuggestionType::CurrentLocation)
        return DlmLocationSuggestionManager::currentLocationString();
    return result->displayString();
}

std::optional<std::string> PnUIRemindGadget::subtitleForSuggestion(const DlmSuggestion& suggestion)
{
    const auto result = resultOf(suggestion);
    // Can be absent for a real place too, as the address itself is optional.
    return result && !result->isCategory() ? result->singleLineAddress() : std::nullopt;
}

Ref<UxView> PnUIRemindGadget::viewForSuggestion(const DlmSuggestion& suggestion)
{
    const auto result = resultOf(suggestion);
    if (!result)
        return nullptr;
    // Places and car rows get the result view; what remains below is a category, drawn as a header
    // with an optional divider.
    if (!result->isCategory())
        return make<DlmLocationSuggestionResultView>(result);
    const auto header = make<KqAutocompleteHeaderView>();
    header->setShowsDivider(result->drawDivider());
    header->label()->setStringValue(result->displayString().value_or(""));
    return header;
}

// Changes the alerts only for a non-category result, with alerts present and the row editable. A
// null suggestion gives a null result and changes nothing.
void PnUIRemindGadget::suggestionSelected(const std::optional<DlmSuggestion>& suggestion)
{
    const auto result = suggestion ? resultOf(*suggestion) : nullptr;
    const auto alerts = _alertableObject();
    if (result && alerts && isEditable() && !result->isCategory()) {
        if (result->type() == DlmLocationSuggestionType::Car) {
            // A list keeps its proximity on its place alarm, which a car alert would take away.
            if (reminder()) {
                _locationField->setStringValue(result->displayString().value_or(""));
                // The old place has to go: while one is set, _updateLocationText takes its place
                // branch and would not show the car text.
                alerts->removeStructuredLocation();
                alerts->setProximity(static_cast<PnAlarmProximity>(result->proximity()));
            }
        } else {
            alerts->setLocation(result->location(), result->singleLineAddress().value_or(""),
                result->displayString().value_or(""), placeRadius);
            // Choosing the current location sets an alert for leaving it; any other place sets one
            // for arriving there.
            alerts->setProximity(result->type() == DlmLocationSuggestionType::CurrentLocation
                    ? PnAlarmProximity::Leaving
                    : PnAlarmProximity::Arriving);
            // The field shows the address, while the display string went to setLocation as the
            // place's title.
            _locationField->setStringValue(result->addressString().value_or(""));
            // Only places are recorded as recents; the car branch above does not come here.
            DlmLocationSuggestionManager::recordRecentForSuggestion(result, HjRecentsDomainNudgelistLocation);
        }
    }
    // Runs on each path, also when nothing was written above.
    saveCompleteChange();
}

}
