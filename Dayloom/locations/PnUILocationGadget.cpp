/*
 * Runs the location row of an event inspector: rooms show as tokens above a text field for other
 * places. Typing starts a place search and, where attendees may be changed, a room search; their
 * results are merged into one suggestion list. A chosen place or typed text is written to the
 * event at once, then looked up for coordinates and written again if the event still holds it.
 * Answers arrive later, so they are matched against the current query, or against the event's
 * occurrence and title, before they take effect.
 */
#include "Dayloom/locations/PnUILocationGadget.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "Dayloom/locations/PnStructuredLocationAdditions.h"
#include "Dayloom/locations/PnUILocationTableCellView.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "Dayloom/people/PnUIPeopleTokenRow.h"
#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "contacts/HjRecentEvent.h"
#include "contacts/KqAutocompleteHeaderView.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnStructuredLocation.h"
#include "places/TpLocalSearch.h"
#include "places/ZebGeocoder.h"

namespace dayloom {
namespace {

/// Compared as a user sees them: without case and accents.
bool beginsLoosely(std::string_view text, std::string_view prefix)
{
    return folded(text, UxCompareOptions::CaseInsensitive | UxCompareOptions::DiacriticInsensitive)
        .starts_with(folded(prefix, UxCompareOptions::CaseInsensitive | UxCompareOptions::DiacriticInsensitive));
}

Ref<KqAutocompleteHeaderView> headerView(const std::string& label, bool showsDivider)
{
    const auto header = make<KqAutocompleteHeaderView>();
    header->label()->setStringValue(label);
    header->setShowsDivider(showsDivider);
    return header;
}

/// The text and divider of a header, whether the engine or the row made it.
std::optional<std::pair<std::string, bool>> headerOf(const DlmSuggestion& suggestion)
{
    if (const auto result = suggestion.as<DlmLocationSuggestionResult>(); result && result->isCategory())
        return std::pair(result->displayString().value_or(""), result->drawDivider());
    if (const auto header = suggestion.as<KqAutocompleteHeaderView>())
        return std::pair(std::string(header->label()->stringValue()), header->showsDivider());
    return std::nullopt;
}

/// The same places and rooms under the same headers: each report makes its headers anew.
bool showsTheSame(const DlmSuggestions& list, const DlmSuggestions& other)
{
    return std::ranges::equal(list, other, [](const DlmSuggestion& one, const DlmSuggestion& another) {
        const auto header = headerOf(one);
        // Headers are compared by text and divider because their objects differ between reports.
        // Other entries are compared directly, and a header never equals an entry that is not one.
        return header ? header == headerOf(another) : one == another;
    });
}

}

PnUILocationGadget::PnUILocationGadget() = default;

PnUILocationGadget::~PnUILocationGadget()
{
    // The token field may be held elsewhere beyond the row's life, so it must not keep the row as
    // its delegate. Without a call to init there is no field to detach.
    if (_roomTokenField)
        _roomTokenField->setDelegate({});
}

void PnUILocationGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    // Taking a shared reference to the row needs one to own it already, which is not yet so in the
    // constructor. That is why init must be called after the row is made.
    const auto self = std::static_pointer_cast<PnUILocationGadget>(refTo(this));

    _roomTokenField = make<PnUITokenField>();
    _roomTokenField->setTokenTextColor(PnUIInspectorContext::contentTextColor());
    _roomTokenField->setFont(viewController->gadgetFont());
    _roomTokenField->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Rooms can be selected here but not typed; text is entered in the field below.
    _roomTokenField->setEditable(false);
    _roomTokenField->setSelectable(true);
    _roomTokenField->setDrawsBackground(false);
    _roomTokenField->setBordered(false);
    _roomTokenField->setBezeled(false);
    _roomTokenField->setGadget(std::static_pointer_cast<PnUIGadget>(self));
    // The field gives up width long before height, so many tokens wrap onto further lines instead
    // of being cut off at the bottom.
    _roomTokenField->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Vertical);
    _roomTokenField->setContentCompressionResistancePriority(250, UxLayoutOrientation::Horizontal);
    _roomTokenField->setAlignment(UxTextAlignment::Natural);
    _roomTokenField->setDelegate(std::static_pointer_cast<PnUITokenFieldDelegate>(self));

    _editingView = make<UxView>();
    _editingView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _editingField = make<DlmSuggestionsField>(true);
    _editingField->setSuggestionsDelegate(std::static_pointer_cast<DlmSuggestionsFieldDelegate>(self));
    _editingField->setAutoCompleteDelegate(std::static_pointer_cast<DlmAutocompleteFieldDelegate>(self));
    _editingField->setShouldLogSuggestionAccuracy(false);
    _editingField->setSuggestionsAreOptional(true);
    _editingField->setAutocompleteStyle(true);
    _editingField->setSelectAllInBecomeFirstResponder(true);
    _editingField->setFocusRingType(UxFocusRingType::None);
    _editingField->setBezeled(false);
    _editingField->setDrawsBackground(false);
    _editingField->setFont(viewController->gadgetFont());
    _editingField->setTextColor(PnUIInspectorContext::contentTextColor());
    // The very low hugging priority lets the field stretch over the free width instead of
    // shrinking to its text.
    _editingField->setContentHuggingPriority(1, UxLayoutOrientation::Horizontal);
    _editingField->setAlignment(UxTextAlignment::Natural);
    _editingField->setMinimumQueryLength(1);
    // The small inspector keeps the text on one scrolling line, while the full one wraps it and
    // grows.
    const bool isMini = viewController->settings()->miniInspector;
    _editingField->cell()->setLineBreakMode(isMini ? UxLineBreakMode::Clipping : UxLineBreakMode::WordWrapping);
    if (isMini)
        _editingField->cell()->setScrollable(true);
    auto placeholder = viewController->placeholderTextAttributes();
    placeholder.font = viewController->gadgetFont();
    _editingField->cell()->setPlaceholderAttributedString(
        UxAttributedString(localizedString("Add Location", ""), placeholder));
    _editingView->addSubview(_editingField);
    const UxLayoutViews views{{"_editingField", _editingField}};
    // The inset is negated, so an inset of 4 gives a margin of -4 and a field 8 points wider than
    // its wrapper, 4 on each side.
    const UxLayoutMetrics metrics{{"margin", -horizontalInset()}};
    _editingView->addConstraints(
        UxLayoutConstraint::constraintsWithVisualFormat("H:|-(margin)-[_editingField]-(margin)-|", {}, metrics, views));
    _editingView->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("V:|[_editingField]|", {}, {}, views));
    _editingView->addConstraints(
        UxLayoutConstraint::constraintsWithVisualFormat("H:[_editingField(>=200)]", {}, {}, views));

    _stackView = make<UxStackView>();
    _stackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _stackView->setOrientation(UxLayoutOrientation::Vertical);
    _stackView->setAlignment(UxLayoutAttribute::Leading);
    _stackView->setEdgeInsets({});
    _stackView->setSpacing(5.0);
    _stackView->setHuggingPriority(750, UxLayoutOrientation::Vertical);
    _stackView->addArrangedSubview(_roomTokenField);
    _stackView->addArrangedSubview(_editingView);
    _stackView->setCustomSpacing(8.0, _editingView);

    setFirstKeyView(_editingField);
    setLastKeyView(_editingField);

    // Posted on any thread, where the row must not be touched, nor released.
    own(UxNotificationCenter::defaultCenter().addObserver(
        ZebSessionStatusChangedNotification, nullptr, [row = weak_from_this()](const UxNotification&) {
            UxQueue::main().async([row] {
                if (const auto self = std::static_pointer_cast<PnUILocationGadget>(row.lock()))
                    self->_sessionStatusChanged();
            });
        }));
    // The tokens wrap by the width of the stack, so their height has to be worked out again when
    // its frame changes.
    observe(this, UxViewFrameDidChangeNotification, _stackView.get(),
        [this] { updateIntrinsicContentSizeForTokenField(); });
}

std::optional<PnChangeSummary> PnUILocationGadget::interestedChangeKeys() const
{
    // Rooms are attendees, so changes to attendees alter the tokens. The dates and the all-day
    // flag count too, because whether a room is free depends on when the event takes place.
    return PnChangeSummary{PnChangedLocation, PnChangedAllDay, PnChangedStartDate, PnChangedEndDate,
        PnChangedAttendeesModified, PnChangedAttendeesAdded, PnChangedAttendeesRemoved};
}

Ref<UxView> PnUILocationGadget::control() const
{
    return _stackView;
}

std::vector<std::string> PnUILocationGadget::claimedPboardTypes() const
{
    return {std::string(UxStringPboardType)};
}

Ref<PnEvent> PnUILocationGadget::event()
{
    return as<PnEvent>(item());
}

bool PnUILocationGadget::isEditable() const
{
    const auto event = as<PnEvent>(item());
    return event && event->isEditable() && !isReadOnly();
}

bool PnUILocationGadget::shouldDisplay() const
{
    const auto event = as<PnEvent>(item());
    // An event that cannot be edited shows the row only if it has a place or a room; an editable
    // one shows it even when empty, so that a place can be added.
    return event && (isEditable() || !event->locations().empty() || !event->roomAttendees().empty());
}

bool PnUILocationGadget::nonRoomLocationExists() const
{
    const auto event = as<PnEvent>(item());
    // This counts on each room being named among the locations as well. Two locations with one
    // room mean that one is an ordinary place; two with two rooms mean that there is none.
    return event && event->locations().size() > event->roomAttendees().size();
}

void PnUILocationGadget::setObject(const Ref<PnObject>& object)
{
    _ignoreNextEmptySuggestion = false;
    const auto item = as<PnCalendarItem>(object);
    const auto identifier = item ? item->uniqueIdentifier() : std::string();
    // For another event the tokens start in the event's own order. Setting the same event again
    // leaves the order on screen alone.
    if (identifier != _lastEventID)
        _sortRoomTokensOnNextUpdate = true;
    _lastEventID = identifier;
    // The free/busy answers were gathered for the previous object and must not colour the rooms of
    // the next.
    _freeBusy.removeAll();
    PnUISingleViewGadget::setObject(object);
    // Read after the base class has taken the object, because isEditable looks at the current
    // item. A read-only row has no field to tab into, so the tokens take the keyboard focus.
    const bool editable = isEditable();
    setFirstKeyView(editable ? Ref<UxView>(_editingField) : Ref<UxView>(_roomTokenField));
    setLastKeyView(editable ? Ref<UxView>(_editingField) : Ref<UxView>(_roomTokenField));
}

void PnUILocationGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto event = this->event();
    if (!event)
        return;
    auto rooms = event->roomAttendees();
    std::vector<std::string> roomNames;
    for (const auto& room : rooms)
        roomNames.push_back(room->name().value_or(""));
    // The flag is used up by one update: the first after a change of event takes the rooms as the
    // event lists them, and later ones keep the order that the user sees.
    if (!std::exchange(_sortRoomTokensOnNextUpdate, false))
        rooms = _sortedTokensPreservingCurrentOrderFromUI(rooms);
    _roomTokenField->setObjectValue({});
    _roomTokenField->setObjectValue(UxTokenObjects(rooms.begin(), rooms.end()));

    if (event->organizedByMe() && event->isEditable() && isFreeBusySupported()) {
        // Only the rooms show here; the invitees row asks for the others itself.
        auto undecided = event->roomAttendees();
        // A room that has accepted, declined or answered tentatively has given its reply, so just
        // the remaining ones are looked up.
        std::erase_if(undecided, [](const Ref<PnAttendee>& attendee) {
            const auto status = attendee->participantStatus();
            return status == PnParticipantStatus::Accepted || status == PnParticipantStatus::Declined
                || status == PnParticipantStatus::Tentative;
        });
        updateFreeBusyForAttendees(undecided);
    }

    auto texts = event->locations();
    // Rooms already show as tokens, so their names are left out of the text. With the room "Blue"
    // and the locations "Blue" and "Cafe", the field shows "Cafe". A room without a name counts as
    // an empty string and drops empty locations.
    std::erase_if(texts, [&](const std::string& text) { return std::ranges::count(roomNames, text) > 0; });
    _editingField->setStringValue(joined(texts, "\n"));
    // This is the text that later edits are compared with. Ending the edit without typing finds
    // the same string in addLocationForString and saves nothing.
    _currentEditingString = _editingField->stringValue();
    updateConstraints();
    updateIntrinsicContentSizeForTokenField();
}

void PnUILocationGadget::updateConstraints()
{
    // A call that arrives while an update is running returns at once, which stops layout changes
    // made below from recursing. The flag is a function static, so one serves the whole class.
    static bool isUpdating = false;
    if (isUpdating)
        return;
    isUpdating = true;
    const auto event = as<PnEvent>(item());
    const bool hasRooms = event && !event->roomAttendees().empty();
    const bool showsField = isEditable() || nonRoomLocationExists();
    // The tokens take part in the stack only while the event has a room, and the field only while
    // it can be edited or has a place to show, so neither leaves a gap.
    _stackView->setVisibilityPriority(
        hasRooms ? UxStackViewVisibilityPriorityMustHold : UxStackViewVisibilityPriorityNotVisible, _roomTokenField);
    _stackView->setVisibilityPriority(
        showsField ? UxStackViewVisibilityPriorityMustHold : UxStackViewVisibilityPriorityNotVisible, _editingView);
    PnUISingleViewGadget::updateConstraints();
    isUpdating = false;
}

void PnUILocationGadget::updateIntrinsicContentSizeForTokenField()
{
    PnUIPeopleTokenRow::fitTokenFieldToWidth(*_roomTokenField, _stackView->frame().width);
}

void PnUILocationGadget::cancelSearch()
{
    if (_acOperation)
        _acOperation->cancelSearch();
}

void PnUILocationGadget::queryForString(const std::string& text, DlmSuggestionsFoundHandler handler)
{
    // The new query and handler replace the old ones before anything else happens. Late answers
    // for the earlier text then fail their comparison, even when the new text is empty and no
    // search starts.
    _currentQuery = text;
    _suggestionsUpdatedBlock = std::move(handler);
    _locationResults.clear();
    _submitted.clear();
    if (text.empty())
        return;
    const auto event = this->event();
    if (event && event->allowsAttendeesModifications()) {
        // Set before the search starts, because _startRoomSearch clears it again when the search
        // is over at once. Set afterwards, it would hold the places back for a report that does
        // not come.
        _searchingRooms = true;
        _startRoomSearch(text);
    } else {
        // Without the right to change attendees, rooms from an earlier query are dropped and a
        // search still marked as running is cancelled.
        _roomResults.clear();
        if (std::exchange(_searchingRooms, false))
            cancelSearch();
    }
    DlmLocationSuggestionManager::findSuggestionsForQuery(
        text, 0, [row = weak_from_this(), text](DlmLocationSuggestionManager::Results results, bool) {
            // Compared on the main queue, where the query changes, so that a report is never judged by a query that
            // is being replaced.
            UxQueue::main().async([row, text, results = std::move(results)] {
                const auto self = std::static_pointer_cast<PnUILocationGadget>(row.lock());
                if (!self || self->_currentQuery != text)
                    return;
                self->_locationResults = results;
                // While rooms are being searched the places are just stored, and
                // updatedAutoComplete sends them along with the rooms. Otherwise they go out now.
                if (!self->_searchingRooms)
                    self->_submitResults();
            });
        });
}

void PnUILocationGadget::_startRoomSearch(const std::string& text)
{
    if (!_acOperation)
        _acOperation = make<ZebAutoCompleteOperation>(std::static_pointer_cast<ZebAutoCompleteDelegate>(refTo(this)));
    // A search for another text is stopped first; one for the same text is left to continue.
    if (_acOperation->lastSearchString() != text)
        _acOperation->cancelSearch();
    // The event is used without a check here, so callers must make sure there is one, as
    // queryForString does.
    const auto event = this->event();
    // People who already belong to the event are kept out of the suggestions: its attendees, its
    // organizer, and the calendar's default organizer for new items.
    std::vector<Ref<PnParticipant>> ignored;
    for (const auto& attendee : event->attendees())
        ignored.push_back(attendee);
    if (const auto organizer = event->organizer())
        ignored.push_back(organizer);
    const auto calendar = event->calendar();
    if (const auto organizer = calendar ? calendar->defaultOrganizerForNewItems() : nullptr)
        ignored.push_back(organizer);
    _acOperation->setIgnoredParticipants(std::move(ignored));
    auto found = _acOperation->searchForRoomsMatchingString(text, calendar ? calendar->source() : nullptr);
    // A search with nobody to ask ends at once and says nothing more; the places must not wait for it.
    if (!_acOperation->isRunning()) {
        _searchingRooms = false;
        _roomResults = std::move(found);
    }
}

void PnUILocationGadget::updatedAutoComplete(ZebAutoCompleteOperation& operation)
{
    // A report counts only if it comes from this row's operation, a handler is waiting and the
    // text searched is still the current query.
    if (&operation != _acOperation.get() || !_suggestionsUpdatedBlock || _currentQuery != operation.lastSearchString())
        return;
    // Updated before the results go out, so that places arriving after the final room report are
    // submitted straight away instead of waiting.
    _searchingRooms = operation.isRunning();
    _roomResults = operation.kqResults();
    std::vector<std::string> addresses;
    for (const auto& room : _roomResults)
        addresses.push_back(room->value().address);
    // Availability is requested as soon as the rooms are known, so that it may be there by the
    // time their rows are made.
    if (!addresses.empty())
        updateFreeBusyForAddresses(addresses);
    _submitResults();
}

void PnUILocationGadget::_submitResults()
{
    if (!_suggestionsUpdatedBlock)
        return;
    // The order is fixed: the current location if its name begins with the query, then rooms, then
    // places. hasRows records whether something stands above, so the first group gets no divider
    // from here.
    DlmSuggestions list;
    const auto current = DlmLocationSuggestionManager::currentLocation();
    bool hasRows = false;
    if (current && _currentQuery
        && beginsLoosely(DlmLocationSuggestionManager::currentLocationString(), *_currentQuery)) {
        list.emplace_back(headerView({}, false));
        list.emplace_back(current);
        hasRows = true;
    }
    if (!_roomResults.empty()) {
        list.emplace_back(headerView(localizedString("Conference Rooms", ""), hasRows));
        for (const auto& room : _roomResults)
            list.emplace_back(room);
        hasRows = true;
    }
    if (!_locationResults.empty()) {
        // Only the first entry of the places gets the divider, which sets the whole block off from
        // the rows above.
        if (hasRows)
            _locationResults.front()->setDrawDivider(true);
        for (const auto& result : _locationResults)
            list.emplace_back(result);
    }
    // The engine's second report often brings nothing new, and the list keeps its highlight for it.
    if (!_submitted.empty() && showsTheSame(list, _submitted))
        return;
    // Copied before the list is moved into the handler. A new query empties this copy, so its
    // first report goes out even without rows and can replace the previous query's list.
    _submitted = list;
    _suggestionsUpdatedBlock(std::move(list), false);
}

Ref<UxView> PnUILocationGadget::viewForSuggestion(const DlmSuggestion& suggestion)
{
    if (const auto result = suggestion.as<DlmLocationSuggestionResult>()) {
        if (result->isCategory())
            return headerView(result->displayString().value_or(""), result->drawDivider());
        return make<PnUILocationTableCellView>(result);
    }
    if (const auto room = suggestion.as<KqAutocompleteResult>()) {
        const auto row = make<PnUILocationTableCellView>(room);
        const auto& address = room->value().address;
        // A known status is shown at once. For an unknown address the row asks for the info and
        // reads the status again after a delay; by then the row may be gone, so it is held weakly.
        const auto known = _freeBusy.infos().find(address);
        if (known != _freeBusy.infos().end()) {
            row->setFreeBusyStatus(known->second->freeBusyType());
            row->updateFreeBusyStatusIcon();
        } else {
            const auto info = _freeBusy.infoForAddress(address);
            _refinements.push_back(UxQueue::main().after(5, [weakRow = Weak<PnUILocationTableCellView>(row), info] {
                if (const auto strong = weakRow.lock()) {
                    strong->setFreeBusyStatus(info->freeBusyType());
                    strong->updateFreeBusyStatusIcon();
                }
            }));
        }
        // Done in both cases, so the address's info is linked to the row made last.
        _freeBusy.infoForAddress(address)->setLocationView(row);
        return row;
    }
    // The headers built by _submitResults are views themselves and are shown as they are.
    if (const auto view = suggestion.as<UxView>())
        return view;
    // An unexpected kind of suggestion still gets a view, a blank header, so the caller is not
    // handed null.
    return make<KqAutocompleteHeaderView>();
}

bool PnUILocationGadget::viewShowsSuggestion(const UxView& view, const DlmSuggestion& suggestion)
{
    // Tells whether an existing view already fits a suggestion. Headers match by text and divider,
    // places by what the row shows, and rooms by being the same result object. A view of the wrong
    // kind fails its cast and does not match.
    if (const auto header = headerOf(suggestion)) {
        const auto* shown = dynamic_cast<const KqAutocompleteHeaderView*>(&view);
        return shown && header == std::pair(std::string(shown->label()->stringValue()), shown->showsDivider());
    }
    const auto* row = dynamic_cast<const PnUILocationTableCellView*>(&view);
    if (const auto result = suggestion.as<DlmLocationSuggestionResult>())
        return row && row->showsSameAs(*result);
    const auto room = suggestion.as<KqAutocompleteResult>();
    return row && room && row->kqResult() == room;
}

std::optional<std::string> PnUILocationGadget::titleForSuggestion(const DlmSuggestion& suggestion)
{
    if (const auto result = suggestion.as<DlmLocationSuggestionResult>()) {
        if (result->isCategory())
            return std::nullopt;
        // The current location is titled with the manager's own string, whatever display text the
        // result carries.
        if (result->type() == DlmLocationSuggestionType::CurrentLocation)
            return DlmLocationSuggestionManager::currentLocationString();
        return result->displayString();
    }
    if (const auto room = suggestion.as<KqAutocompleteResult>())
        return room->displayName();
    return std::nullopt;
}

std::optional<std::string> PnUILocationGadget::subtitleForSuggestion(const DlmSuggestion& suggestion)
{
    if (const auto result = suggestion.as<DlmLocationSuggestionResult>())
        return result->isCategory() ? std::nullopt : result->singleLineAddress();
    if (const auto room = suggestion.as<KqAutocompleteResult>())
        return room->value().address;
    return std::nullopt;
}

const KqAutocompleteFetchContext* PnUILocationGadget::currentFetchRequest()
{
    // Null until a first room search has made the operation. The pointer leads into that operation
    // and is valid only as long as it lives.
    return _acOperation ? &_acOperation->autocompletionSearchRequest().context : nullptr;
}

void PnUILocationGadget::savePendingChanges()
{
    // No suggestion means that the text in the field is taken as typed.
    if (isEditable())
        suggestionSelected(std::nullopt);
}

void PnUILocationGadget::suggestionSelected(const std::optional<DlmSuggestion>& suggestion)
{
    if (!isEditable())
        return;
    if (!suggestion) {
        // The report that follows a choice when editing ends carries no suggestion; it must not write the text that
        // the choice left over the place chosen. Typing after the choice ends that.
        if (std::exchange(_ignoreNextEmptySuggestion, false) && _editingField->stringValue() == _textLeftByChoice)
            return;
        addLocationForString(_editingField->stringValue());
        return;
    }
    if (const auto room = suggestion->as<KqAutocompleteResult>())
        addLocationForResult(room);
    else if (const auto result = suggestion->as<DlmLocationSuggestionResult>())
        addLocationForSuggestion(result);
    else
        return;
    _ignoreNextEmptySuggestion = true;
    // Read after the choice has been applied, because applying a place replaces the field's text.
    _textLeftByChoice = _editingField->stringValue();
}

void PnUILocationGadget::_writeLocation(const Ref<PnStructuredLocation>& location)
{
    if (const auto event = this->event()) {
        event->setStructuredLocation(location, true);
        saveCompleteChange();
    }
}

void PnUILocationGadget::addLocationForString(const std::string& text)
{
    // An unchanged text must not be written, since that would replace a location that has
    // coordinates with a bare title.
    if (text == _currentEditingString)
        return;
    _currentEditingString = text;
    const auto event = this->event();
    if (!event)
        return;
    // Clearing the field removes the place from the event, and there is nothing to look up.
    if (text.empty()) {
        event->setStructuredLocation(nullptr, !event->roomAttendees().empty());
        saveCompleteChange();
        return;
    }
    const auto location = PnStructuredLocation::locationWithTitle(text);
    const auto suggestion = make<DlmLocationSuggestionResult>();
    suggestion->setDisplayString(text);
    // The bare title is saved before the lookup, so the place is kept even if the geocoder fails
    // or the row goes away.
    _writeLocation(location);
    // The occurrence and the title as written are remembered, so that the answer can be matched to
    // this very edit when it comes.
    const auto occurrence = event->occurrenceIdentifier();
    const auto writtenTitle = location->title();
    _refinements.clear();
    ZebGeocoder::geocodeLocationString(
        text, [row = weak_from_this(), text, location, suggestion, occurrence, writtenTitle](auto item, auto error) {
            const auto self = std::static_pointer_cast<PnUILocationGadget>(row.lock());
            // After an error or an empty answer the event keeps the plain title, and the text is
            // not added to the recent places.
            if (error) {
                ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "Error geocoding %@: %@", text,
                    error->localizedDescription);
                return;
            }
            if (!item || !self)
                return;
            updateFromMapItem(*location, *item);
            suggestion->setLocation(item->placemark.location);
            // A placemark without a region gives the suggestion a radius of 0.
            suggestion->setRadius(item->placemark.region ? item->placemark.region->radius : 0);
            suggestion->setVoyraHandle(item->voyraHandle);
            self->_recordSuggestionAndSaveChangesIfNeeded(location, occurrence, writtenTitle, suggestion);
        });
}

void PnUILocationGadget::addLocationForSuggestion(const Ref<DlmLocationSuggestionResult>& result)
{
    const auto event = this->event();
    if (!event)
        return;
    const auto lines = result->addressStrings().value_or(std::vector<std::string>());
    const auto display = result->type() == DlmLocationSuggestionType::CurrentLocation
        ? result->displayString().value_or(DlmLocationSuggestionManager::currentLocationString())
        : result->displayString().value_or("");
    // A result without a display name is titled with its first address line, or with nothing if it
    // has no address either.
    const auto title = !display.empty() ? display : lines.empty() ? std::string() : lines.front();
    std::vector<std::string> textLines;
    // The title is left out where it would repeat the first address line. "Cafe" with "1 Main St"
    // and "Springfield" gives three lines, while "1 Main St" with the same address gives two.
    if (!title.empty() && (lines.empty() || title != lines.front()))
        textLines.push_back(title);
    textLines.insert(textLines.end(), lines.begin(), lines.end());
    const auto text = trimWhiteSpace(joined(textLines, "\n"));
    _editingField->setStringValue(text);
    // Kept in step with the field, so that the report at the end of editing sees no change and
    // does not write the text over the chosen place.
    _currentEditingString = text;

    const auto location = PnStructuredLocation::locationWithTitle(text);
    // Radius and handle are taken over only together with a coordinate; a result without one may
    // get them from the search below.
    if (const auto place = result->location()) {
        location->setGeoLocation(place);
        location->setRadius(result->radius());
        location->setVoyraHandle(result->voyraHandle());
    }
    if (!lines.empty())
        location->setAddress(joined(lines, "\n"));
    _writeLocation(location);
    const auto occurrence = event->occurrenceIdentifier();
    const auto writtenTitle = location->title();
    _refinements.clear();
    const auto completion = result->searchCompletion();
    // With no completion there is nothing to search for, so the choice is recorded as it stands in
    // a later turn of the main queue.
    if (!completion) {
        UxQueue::main().async([row = weak_from_this(), location, occurrence, writtenTitle, result] {
            if (const auto self = std::static_pointer_cast<PnUILocationGadget>(row.lock()))
                self->_recordSuggestionAndSaveChangesIfNeeded(location, occurrence, writtenTitle, result);
        });
        return;
    }
    TpLocalSearch::startWithCompletion(
        *completion, [row = weak_from_this(), location, occurrence, writtenTitle, result](auto items, auto error) {
            const auto self = std::static_pointer_cast<PnUILocationGadget>(row.lock());
            if (!self)
                return;
            // A failed or empty search skips the refinement but not the recording below, unlike
            // typed text, which is recorded only once it has been found.
            if (!error && !items.empty()) {
                const auto& item = items.front();
                updateFromMapItem(*location, item);
                // Taken from the location and not from the item, so the earlier radius stays when
                // the item has no region.
                result->setRadius(location->radius());
                result->setLocation(item.placemark.location);
                result->setVoyraHandle(item.voyraHandle);
            }
            self->_recordSuggestionAndSaveChangesIfNeeded(location, occurrence, writtenTitle, result);
        });
}

void PnUILocationGadget::_recordSuggestionAndSaveChangesIfNeeded(const Ref<PnStructuredLocation>& location,
    const std::string& occurrenceIdentifier, const std::optional<std::string>& writtenTitle,
    const Ref<DlmLocationSuggestionResult>& suggestion)
{
    // Comes before the checks, so the place is added to the recents even if the row shows another
    // event by now.
    DlmLocationSuggestionManager::recordRecentForSuggestion(suggestion, HjRecentsDomainCalendar);
    const auto event = this->event();
    if (!event || event->occurrenceIdentifier() != occurrenceIdentifier)
        return;
    // The title written when the choice was made tells whether the user has chosen or typed another place since.
    const auto current = event->structuredLocation();
    // If the user picks "Cafe" and types "Office" before the answer arrives, the event's title is
    // "Office", not the remembered "Cafe", and the late answer is not written.
    if (!current || current->title() != writtenTitle)
        return;
    event->setStructuredLocation(location, true);
    saveCompleteChange();
}

}
