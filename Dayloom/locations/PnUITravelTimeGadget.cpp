/*
 * Offers an event's travel time as a pop-up menu of fixed durations, estimated routes and a custom
 * value, and saves what is chosen. When the menu is about to open, the row works out where the
 * journey starts and asks the agent for the route types it has no answer for. Answers return on
 * the main queue, are filed by type as valid or failed, and take the place of the spinner in the
 * menu. The filed routes belong to one event, place and start; when one of these changes they are
 * emptied and a generation number goes up, which turns late answers away. The start found for the
 * estimates is also the one saved with the chosen duration.
 */
#include "Dayloom/locations/PnUITravelTimeGadget.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/locations/PnUITravelTimeCustomViewController.h"
#include "Dayloom/locations/PnUITravelTimeSummaryGadget.h"
#include "Dayloom/locations/ZebLocationManagerAdditions.h"
#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateComponents.h"
#include "contacts/ZebContactProvider.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxMenuItem.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnEvent.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebDateLocalization.h"
#include "zebcore/ZebDateRange.h"
#include "zebcore/ZebUsageReports.h"
#include "zeblink/ZebAgentLink.h"
#include "zebstore/ZEBDuration.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

/// Log category of journeys.
constexpr std::string_view ZebStoreUx_Log_Travel = "com.vorlent.calendar.store.ux.travel";
// Minutes from the start of the day, used when the application delegate gives none: 560 is 9:20
// and 960 is 16:00.
constexpr int defaultWorkDayStartMinutes = 560;
constexpr int defaultWorkDayEndMinutes = 960;

// A type that is neither transit nor walking counts as driving; imageForRouteType falls back in
// the same way, so tag and picture agree.
long tagForRouteType(std::string_view type)
{
    return type == ZebRouteType_Transit ? PnUITravelTimeGadget::Transit
        : type == ZebRouteType_Walking  ? PnUITravelTimeGadget::Walking
                                        : PnUITravelTimeGadget::Driving;
}

/// The whole minutes of a number of minutes, at most those of the longest route; none for what is not a number.
long wholeMinutes(double minutes)
{
    // The comparison is false for NaN, which therefore gives 0. The limit is applied before the
    // cast because a double too large for a long has no defined conversion. 12.7 becomes 12.
    return minutes > 0 ? static_cast<long>(std::min(minutes, ZebTravelEstimates::longestRoute / 60)) : 0;
}

/// Whether the start found now is the one the routes were asked from. Places typed or taken from an earlier event
/// have no address, so the title and the coordinate tell them apart too; the coordinate only where the start found
/// has one, as the routes may resolve one for an address.
bool isSameStart(const ZebLocation& found, const ZebLocation& current)
{
    // The order of the arguments matters: a found start without a coordinate matches a current one
    // that has gained it, but a found start with a coordinate does not match a current one
    // without.
    return found.address == current.address && found.title == current.title
        && (!found.location || (current.location && found.location->coordinate == current.location->coordinate));
}

// Leaves the coordinate unset. _updateStartLocationWithResults may fill it in from a route.
ZebLocation locationOfAddress(const WqAddress& address, const std::string& title)
{
    return {.title = title, .address = address.formattedText(), .type = ZebLocationType::Contact};
}

}

void PnUITravelTimeGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _popUpButton = make<PnUIPopUpButton>(viewController);
    _supportedRouteTypes = {
        std::string(ZebRouteType_Driving), std::string(ZebRouteType_Walking), std::string(ZebRouteType_Transit)};
    // The notification comes before the menu opens, so the menu is rebuilt, with a spinner if need
    // be, by the time it is seen.
    observe(this, UxPopUpButtonWillPopUpNotification, _popUpButton.get(), [this] { popUpButtonClicked(); });
    setFirstKeyView(_popUpButton);
    setLastKeyView(_popUpButton);
}

std::optional<std::string> PnUITravelTimeGadget::labelString() const
{
    return localizedString("travel time");
}

Ref<UxView> PnUITravelTimeGadget::control() const
{
    return _popUpButton;
}

std::optional<PnChangeSummary> PnUITravelTimeGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedTravelTime, PnChangedLocation, PnChangedAllDay};
}

bool PnUITravelTimeGadget::isEditable() const
{
    const auto event = as<PnEvent>(item());
    return event && event->allowsTravelTimeModifications() && !isReadOnly();
}

bool PnUITravelTimeGadget::shouldDisplay() const
{
    const auto event = as<PnEvent>(item());
    // A row that cannot be edited still shows a travel time the event already has, but not an
    // empty one.
    return event && isExpanded() && (isEditable() || event->travelDuration() > 0);
}

void PnUITravelTimeGadget::_emptyRouteCaches()
{
    _validRoutes.clear();
    _currentlyCalculatingRoutes.clear();
    _errorRoutes.clear();
    // Requests still on their way carry the old number, so their answers are dropped when they
    // arrive. Clearing the set of running calculations lets the same types be asked for again at
    // once.
    ++_routeCacheGeneration;
}

void PnUITravelTimeGadget::updateWithChanges(const PnChangeSummary* changes)
{
    const auto event = as<PnEvent>(item());
    if (!event)
        return;
    // The routes survive an update only for the same event at an unchanged place. The text of the
    // location is compared as well, so a new place is noticed even when no changes are passed.
    const bool keeps = _lastEventIdentifier == event->eventIdentifier()
        && !(changes && changes->contains(PnChangedLocation)) && _lastLocation == event->location();
    if (!keeps) {
        _emptyRouteCaches();
        _lastEventIdentifier = event->eventIdentifier();
        _lastLocation = event->location();
    }
    const auto seconds = static_cast<long>(std::trunc(event->travelTime()));
    const bool hasStart = bool(event->travelStartLocation());
    // Less than a minute either way is no travel time, unless a start is stored: 30 seconds with a
    // start is Custom.
    if (!hasStart && seconds >= -59 && seconds <= 59)
        _selectedDuration = None;
    else if (const long minutes = seconds / 60; seconds >= 0
             && (minutes == 120 || minutes == 90 || minutes == 60 || minutes == 30 || minutes == 5 || minutes == 15))
        _selectedDuration = minutes;
    else
        _selectedDuration = Custom;
    _popUpButton->setEnabled(isEditable());
    // Comes last, as the menu is built from the selection and the routes settled above.
    _populatePopUpButton();
}

Ref<UxMenuItem> PnUITravelTimeGadget::_menuItemWithDuration(long tag, std::string title)
{
    const auto item =
        make<UxMenuItem>(std::move(title), weakly(this, [this](UxMenuItem& sender) { durationChosen(sender); }));
    // The tag is a number of minutes for the fixed items and a marker for the rest; durationChosen
    // reads it back and selectItemWithTag finds the item by it.
    item->setTag(tag);
    return item;
}

// Rebuilds the whole menu from _selectedDuration and the filed routes, so it can be called
// whenever either has changed. The spinner is stopped first because its item goes with the old
// menu.
void PnUITravelTimeGadget::_populatePopUpButton()
{
    if (const auto spinner = std::exchange(_spinnerView, nullptr))
        spinner->stop();
    const auto menu = _popUpButton->menu();
    menu->removeAllItems();
    // The old item has left the menu; durationChosen must not compare against it any more.
    _customValueItem = nullptr;
    menu->addItem(_menuItemWithDuration(None, localizedString("None travel time picker", "None")));
    _addRoutesSectionIfNeeded();
    _addCustomItemIfNeeded();
    const std::pair<long, const char*> fixed[] = {{5, textKey("5 minutes")}, {15, textKey("15 minutes")},
        {30, textKey("30 minutes")}, {60, textKey("1 hour")}, {90, textKey("1.5 hours")}, {120, textKey("2 hours")}};
    for (const auto& [minutes, title] : fixed)
        menu->addItem(_menuItemWithDuration(minutes, localizedString(title)));
    const auto controller = viewController();
    if (controller && controller->settings()->allowsCustomPickers) {
        menu->addItem(UxMenuItem::separatorItem());
        const auto custom = make<UxMenuItem>(localizedString("Custom\u2026 travel time picker", "Custom\u2026"),
            weakly(this, [this](UxMenuItem&) { showCustomTravelTimePicker(); }));
        // Shares its tag with the item of the current custom value. That one is added further up,
        // so a search by tag from the top meets the value before this command.
        custom->setTag(Custom);
        menu->addItem(custom);
    }
    // Only now are all items in place to be selected.
    _popUpButton->selectItemWithTag(_selectedDuration);
}

// Shows a travel time that no fixed item covers, such as 25 minutes for 1500 seconds.
// _selectedDuration has to be settled before the call. With a stored start the item gets a route
// picture, the car where the start names no route type; without one it has only the duration.
void PnUITravelTimeGadget::_addCustomItemIfNeeded()
{
    const auto event = as<PnEvent>(item());
    if (_selectedDuration != Custom || !event)
        return;
    const double seconds = std::trunc(event->travelTime());
    const long minutes = static_cast<long>(seconds) / 60;
    std::string title;
    Ref<UxImage> image;
    if (const auto start = event->travelStartLocation()) {
        title = localizedTravelTimeChoiceString(seconds, start->zebLocation(), false);
        image = imageForRouteType(start->routeType().value_or(""));
    } else {
        title = ZEBDuration::durationWithMinutes(seconds < 60 ? 1 : minutes).humanReadableDescription(true, false);
    }
    _customValueItem = _menuItemWithDuration(Custom, title);
    _customValueItem->setRepresentedObject(double(minutes));
    _customValueItem->setImage(image);
    _popUpButton->menu()->addItem(_customValueItem);
}

void PnUITravelTimeGadget::durationChosen(UxMenuItem& sender)
{
    const auto event = as<PnEvent>(item());
    const long tag = sender.tag();
    const auto minutes = sender.representedObject<double>();
    if (!event)
        return;
    // The custom value's own item stands for what the event has: choosing it again changes nothing.
    if (_customValueItem && &sender == _customValueItem.get()) {
        _selectedDuration = Custom;
        return;
    }
    // A marker without minutes has nothing to write, so it is remembered and the event is left
    // alone.
    if (tag < 0 && !minutes) {
        _selectedDuration = tag;
        return;
    }
    // A route of less than a minute still takes a minute, as its item says.
    const long chosenMinutes = tag < 0 ? std::max(1L, wholeMinutes(*minutes)) : tag;
    // Saves the same whole minutes that the item showed. A route of 754 seconds carries 12.57
    // minutes, reads as 12 and is written as 720 seconds.
    event->setTravelTime(chosenMinutes * 60.0);
    _selectedDuration = tag;
    messageTraceTravelTimeDurationSelected(tag);
    // The start goes with any positive duration, but only an estimated one gives it a route type.
    // A choice of no time, or one made without a known start, clears the start stored before.
    if (_startLocation && chosenMinutes > 0) {
        const auto start = PnStructuredLocation::locationWithZebLocation(*_startLocation);
        if (tag == Transit)
            start->setRouteType(PnRouteTypeTransit);
        else if (tag == Walking)
            start->setRouteType(PnRouteTypeWalking);
        else if (tag == Driving)
            start->setRouteType(PnRouteTypeDriving);
        event->setTravelStartLocation(start);
    } else {
        event->setTravelStartLocation(nullptr);
    }
    saveCompleteChange();
}

void PnUITravelTimeGadget::showCustomTravelTimePicker()
{
    const auto event = as<PnEvent>(item());
    if (!event)
        return;
    // The local reference keeps the window's controller alive for the whole modal run.
    const auto window = make<PnUITravelTimeCustomViewController>(event);
    // The window has written the travel time by itself once it is confirmed; the start and the
    // saving are left to this row.
    if (window->showPopupOnView(view())) {
        _selectedDuration = Custom;
        messageTraceTravelTimeDurationSelected(Custom);
        // No travel time has no start.
        const bool hasTime = std::trunc(event->travelTime()) != 0;
        event->setTravelStartLocation(
            hasTime && _startLocation ? PnStructuredLocation::locationWithZebLocation(*_startLocation) : nullptr);
        saveCompleteChange();
    }
    // Runs after a cancel as well, since choosing the command has moved the button's selection
    // away from the real value.
    _populatePopUpButton();
}

void PnUITravelTimeGadget::messageTraceTravelTimeDurationSelected(long tag)
{
    // Stands for tags without a case of their own.
    const char* text = "none";
    switch (tag) {
    case 5: text = "5 minutes"; break;
    case 15: text = "15 minutes"; break;
    case 30: text = "30 minutes"; break;
    case 60: text = "60 minutes"; break;
    case 90: text = "90 minutes"; break;
    case 120: text = "120 minutes"; break;
    case Custom: text = "custom"; break;
    case Calculating: text = "calculating"; break;
    case Driving: text = "estimated driving time"; break;
    case Walking: text = "estimated walking time"; break;
    case Transit: text = "estimated transit time"; break;
    default: break;
    }
    tq_log_calendar_traveltime(text);
}

// Tries the likeliest start first: the place of an earlier event, then work for a weekday event
// that begins within working hours, then home, and at last the current location. Work is passed
// over when the event has no start date or no work address is known.
ZebLocation PnUITravelTimeGadget::findEventStartLocation() const
{
    const auto event = as<PnEvent>(item());
    if (const auto previous = findEventWithLocationBeforeEvent(event)) {
        // Relies on the search returning only an event that has a location, as the result is used
        // without a check.
        auto location = preferredStructuredLocation(*previous)->zebLocation();
        location.type = ZebLocationType::PreviousEvent;
        return location;
    }
    const auto provider = ZebContactProvider::defaultProvider();
    const auto start = event ? event->startDate() : std::nullopt;
    if (const auto work = provider->myWorkAddress(); work && start && !ZebDateLocalization::dateIsWeekend(*start)) {
        const auto calendar = ZebChronometry::activeCalendar();
        using enum UxCalendarUnit;
        // Keeping only era, year, month and day gives the start of that day, to which the working
        // hours are added in seconds.
        const auto day = calendar.dateFromComponents(calendar.components(Era | Year | Month | Day, *start));
        const auto controller = viewController();
        const auto delegate = controller ? controller->applicationDelegate() : nullptr;
        const int from = delegate ? delegate->workDayStartMinutes().value_or(defaultWorkDayStartMinutes)
                                  : defaultWorkDayStartMinutes;
        const int to =
            delegate ? delegate->workDayEndMinutes().value_or(defaultWorkDayEndMinutes) : defaultWorkDayEndMinutes;
        // With the defaults the span runs from 33600 to 57600 seconds into the day. An event at
        // 10:00, at 36000, starts from work; one at 17:00, at 61200, goes on to home.
        if (ZebIsBetweenStartDate(*start, day + from * 60.0, day + to * 60.0)) {
            ZebLog(ZebStoreUx_Log_Travel, ZebLogLevel::Tracing, "Using Work address for event %@",
                event->title().value_or(""));
            return locationOfAddress(*work, localizedString("Work"));
        }
    }
    if (const auto home = provider->myHomeAddress()) {
        ZebLog(ZebStoreUx_Log_Travel, ZebLogLevel::Tracing, "Using Home address for event %@",
            event ? event->title().value_or("") : "");
        return locationOfAddress(*home, localizedString("Home"));
    }
    ZebLog(ZebStoreUx_Log_Travel, ZebLogLevel::Tracing, "Using current location for event %@",
        event ? event->title().value_or("") : "");
    // Has a type but no address, title or coordinate, so two such starts count as the same in
    // isSameStart.
    return {.type = ZebLocationType::CurrentLocation};
}

void PnUITravelTimeGadget::popUpButtonClicked()
{
    _calculateTravelTime();
}

void PnUITravelTimeGadget::_calculateTravelTime()
{
    const auto event = as<PnEvent>(item());
    const auto destination =
        event && event->structuredLocation() ? std::optional(event->structuredLocation()->zebLocation()) : std::nullopt;
    // Routes need a destination with a coordinate. Forgetting the start here also means that a
    // duration chosen next is saved without one.
    if (!destination || !destination->location) {
        _startLocation.reset();
        return;
    }
    // Looked up at each opening, because an earlier event or an address may have changed while
    // this event did not.
    const auto start = findEventStartLocation();
    if (!_startLocation || !isSameStart(start, *_startLocation)) {
        // Estimates from another start would be offered, and saved, as if they were from this one; those still on
        // their way are dropped when they come.
        _emptyRouteCaches();
        _startLocation = start;
    }
    std::vector<std::string> needed;
    for (const auto& type : _supportedRouteTypes) {
        const bool calculating = _currentlyCalculatingRoutes.contains(type);
        // A failed type counts as answered, so it is not asked for again until the caches are
        // emptied.
        if (_validRoutes.contains(type) || calculating || _errorRoutes.contains(type)) {
            ZebLog(ZebStoreUx_Log_Travel, ZebLogLevel::Tracing,
                "Don't need to calculate %@ time for %@.  Already calculating? %d", type, event->title().value_or(""),
                int(calculating));
            continue;
        }
        ZebLog(ZebStoreUx_Log_Travel, ZebLogLevel::Tracing, "Need to calculate %@ time for %@", type,
            event->title().value_or(""));
        needed.push_back(type);
    }
    // Marked before the menu is rebuilt, because the spinner appears only for types in this set.
    // The mark also keeps a second opening from sending the same request again.
    _currentlyCalculatingRoutes.insert(needed.begin(), needed.end());
    // Comes before the early return, so the menu is renewed even when no route is missing.
    _populatePopUpButton();
    if (needed.empty())
        return;
    // Remembers what the question was about; the answer is compared with the row's state at the
    // time it arrives. The row itself is held weakly, so a pending request does not keep it alive.
    const auto askedFor = std::make_tuple(event->eventIdentifier(), event->location(), _routeCacheGeneration);
    ZebAgentLink::agent()->travelTimeFrom(*_startLocation, *destination, event->startDate().value_or(UxDate()), needed,
        [row = weak_from_this(), askedFor](ZebRouteResults results) {
            // The caches and the menu are changed on the main queue, whichever queue the answer
            // comes in on.
            UxQueue::main().async([row, askedFor, results = std::move(results)] {
                const auto self = std::static_pointer_cast<PnUITravelTimeGadget>(row.lock());
                const auto event = self ? as<PnEvent>(self->item()) : nullptr;
                // An answer about another event, place or start is not filed: it would be offered, and saved, here.
                if (!event || !self->_startLocation
                    || askedFor
                        != std::make_tuple(event->eventIdentifier(), event->location(), self->_routeCacheGeneration))
                    return;
                self->_fileResults(results);
                self->_updateStartLocationWithResults(results);
            });
        });
}

// Takes each answered type out of the running ones and leaves it in either the valid or the failed
// set, never in both. The menu is updated once, after all answers are filed.
void PnUITravelTimeGadget::_fileResults(const ZebRouteResults& results)
{
    for (const auto& [type, result] : results) {
        _currentlyCalculatingRoutes.erase(type);
        if (const auto* route = std::get_if<ZebRoute>(&result)) {
            _errorRoutes.erase(type);
            _validRoutes[type] = *route;
        } else {
            _errorRoutes.insert(type);
            _validRoutes.erase(type);
        }
    }
    _updateRoutesSectionWithValidResults();
}

// Takes the coordinate and placemark that the first successful route found for the start, so that
// they are saved with it. Failed routes are skipped, and the other successful ones are not looked
// at.
void PnUITravelTimeGadget::_updateStartLocationWithResults(const ZebRouteResults& results)
{
    for (const auto& [type, result] : results) {
        const auto* route = std::get_if<ZebRoute>(&result);
        if (!route)
            continue;
        // A start with another address must not lend its coordinate to this one.
        if (_startLocation && route->start.address == _startLocation->address) {
            _startLocation->location = route->start.location;
            _startLocation->placemark = route->start.placemark;
        }
        return;
    }
}

void PnUITravelTimeGadget::_addRoutesSectionIfNeeded()
{
    // Without routes or running calculations there is no section, and so no stray separators.
    if (_validRoutes.empty() && _currentlyCalculatingRoutes.empty())
        return;
    const auto menu = _popUpButton->menu();
    _routesSectionTopSeparator = UxMenuItem::separatorItem();
    menu->addItem(_routesSectionTopSeparator);
    // Valid routes win over the spinner, even while other types are still being calculated. With
    // no placeholder in the menu, those others show up only when it is next rebuilt.
    if (!_validRoutes.empty()) {
        for (const auto& item : _validRouteMenuItems())
            menu->addItem(item);
    } else {
        _calculatingRoutesPlaceholderMenuItem = make<UxMenuItem>();
        _spinnerView = make<PnUITravelTimeSpinnerView>();
        _spinnerView->setFrameSize(_spinnerView->fittingSize());
        _calculatingRoutesPlaceholderMenuItem->setView(_spinnerView);
        _spinnerView->animate();
        menu->addItem(_calculatingRoutesPlaceholderMenuItem);
    }
    _routesSectionBottomSeparator = UxMenuItem::separatorItem();
    menu->addItem(_routesSectionBottomSeparator);
}

std::vector<Ref<UxMenuItem>> PnUITravelTimeGadget::_validRouteMenuItems()
{
    std::vector<Ref<UxMenuItem>> items;
    for (const auto& [type, route] : _validRoutes) {
        // Written as a negation so that NaN is left out along with zero and negative durations.
        if (!(route.duration > 0))
            continue;
        const auto item = _menuItemWithDuration(
            tagForRouteType(type), localizedTravelTimeChoiceString(route.duration, route.start, true));
        item->setImage(imageForRouteType(type));
        // Unrounded minutes, which durationChosen rounds down by the same rule as the title: 754
        // seconds give 12.57 here and 12 in both.
        item->setRepresentedObject(route.duration / 60.0);
        items.push_back(item);
    }
    return items;
}

void PnUITravelTimeGadget::_updateRoutesSectionWithValidResults()
{
    if (_spinnerView)
        _spinnerView->stop();
    const auto menu = _popUpButton->menu();
    // The placeholder may be unset, or be left from a menu that has since been rebuilt. In both
    // cases there is nothing to replace, and the routes stay filed for the next rebuild.
    if (!_calculatingRoutesPlaceholderMenuItem || !menu->indexOfItem(_calculatingRoutesPlaceholderMenuItem))
        return;
    // The position has to be read before the item is removed.
    auto index = *menu->indexOfItem(_calculatingRoutesPlaceholderMenuItem);
    menu->removeItem(_calculatingRoutesPlaceholderMenuItem);
    _calculatingRoutesPlaceholderMenuItem = nullptr;
    const auto items = _validRouteMenuItems();
    if (items.empty()) {
        // With no usable route the separators would enclose nothing, so they go too.
        menu->removeItem(std::exchange(_routesSectionTopSeparator, nullptr));
        menu->removeItem(std::exchange(_routesSectionBottomSeparator, nullptr));
        return;
    }
    // Counting up from the placeholder's old position keeps the items in order between the two
    // separators.
    for (const auto& item : items)
        menu->insertItem(item, index++);
}

std::string PnUITravelTimeGadget::localizedTravelTimeChoiceString(
    double duration, const std::optional<ZebLocation>& from, bool includeLocation)
{
    // Anything under a minute reads as one minute, so 45 seconds give 1 and 754 give 12.
    const long minutes = duration < 60 ? 1 : wholeMinutes(duration / 60);
    const auto text = ZEBDuration::durationWithMinutes(minutes).humanReadableDescription(bool(from), false);
    // The place is added only when it has a text to show; otherwise the duration stands alone.
    if (includeLocation && from && !from->displayString().empty())
        return stringWithFormat(localizedString("%@ from %@"), text, from->displayString());
    return text;
}

Ref<UxImage> PnUITravelTimeGadget::imageForRouteType(std::string_view type)
{
    auto image = UxImage::imageNamed(type == ZebRouteType_Walking ? "TravelTimeWalking"
            : type == ZebRouteType_Transit                        ? "TravelTimeTransit"
                                                                  : "TravelTimeCar");
    if (image)
        image->setTemplate(true);
    return image;
}

bool PnUITravelTimeGadget::startingCountryEqualsEndingCountry() const
{
    const auto event = as<PnEvent>(item());
    const auto here = event && event->structuredLocation() ? event->structuredLocation()->address() : std::nullopt;
    const auto there = event && event->endLocation() ? event->endLocation()->address() : std::nullopt;
    if (!here || !there)
        return false;
    // Takes the last line of each address as its country, so "Main Street 1\nLeeds\nUK" is
    // compared by "UK". The match is by exact text: two spellings of one country count as
    // different, and a missing address has already answered false.
    return componentsSeparatedBy(*here, "\n").back() == componentsSeparatedBy(*there, "\n").back();
}

}
