/*
 * Handles the conference rooms of the location row: it turns a chosen directory result into an
 * attendee, sets up the room tokens with their menu, and moves the keyboard focus between the
 * tokens and the text field. Edits change the event first and then call saveCompleteChange, which
 * addPotentialRoomAttendee leaves to its caller. Free/busy answers come either straight from the
 * request or later through _freeBusyResponse; both paths end in _updateFreeBusyWithArray, which
 * refreshes the token and the suggestion row for an address. A participant's URL, as a string, is
 * the key that ties attendees and answers together.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/locations/PnUILocationTableCellView.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "Dayloom/people/PnUIPeopleTokenRow.h"
#include "basework/UxFormat.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxMenuItem.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {
namespace {

std::optional<std::string> addressOf(const PnParticipant& participant)
{
    const auto URL = participant.URL();
    return URL ? std::optional(URL->absoluteString()) : std::nullopt;
}

}

// A room takes the place of typed text, so the field and the event's structured location are
// emptied before the room is added as an attendee.
void PnUILocationGadget::addLocationForResult(const Ref<KqAutocompleteResult>& result)
{
    const auto event = this->event();
    if (!event)
        return;
    _editingField->setStringValue({});
    _currentEditingString.clear();
    event->setStructuredLocation(nullptr, true);
    const auto& address = result->value().address;
    const auto room = PnAttendee::attendeeWithNameURL(result->displayName(), URLForMail(address));
    room->setParticipantType(PnParticipantType::Room);
    room->setEmailAddress(address);
    addPotentialRoomAttendee(room);
    // Saved even when the room was refused, since the location has been cleared by then.
    saveCompleteChange();
}

// Changes nothing when it answers false, as the checks run before the event is touched. On success
// the event is changed but not yet saved.
bool PnUILocationGadget::addPotentialRoomAttendee(const Ref<PnAttendee>& attendee)
{
    const auto event = this->event();
    if (!event || !attendee)
        return false;
    if (!event->isValidAttendee(attendee, event->calendar())) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tried to invalid attendee %@",
            attendee->nameUsingAddressAsBackup());
        return false;
    }
    const auto address = addressOf(*attendee);
    for (const auto& existing : event->attendees()) {
        // Two empty optionals compare equal, so without the test of address a room lacking a URL
        // would pass for a duplicate of an attendee that lacks one too.
        if (address && addressOf(*existing) == address) {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tried to add duplicate attendee %@",
                attendee->nameUsingAddressAsBackup());
            return false;
        }
    }
    event->addConferenceRooms({attendee});
    updateFreeBusyForAttendees({attendee});
    return true;
}

std::vector<Ref<PnAttendee>> PnUILocationGadget::_sortedTokensPreservingCurrentOrderFromUI(
    const std::vector<Ref<PnAttendee>>& rooms) const
{
    return PnUIPeopleTokenRow::inShownOrder(
        rooms, _roomTokenField->objectValue(), [](const PnAttendee& room) { return room.nameUsingAddressAsBackup(); });
}

std::optional<std::string> PnUILocationGadget::tokenFieldDisplayStringForRepresentedObject(
    UxTokenField&, const Ref<UxObject>& object)
{
    const auto room = as<PnParticipant>(object);
    if (!room)
        return std::nullopt;
    return JvkAttendeeDescriptionGenerator::displayNameForParticipant(
        *room, event(), JvkAttendeeDescriptionOptions::IncludeRole);
}

Ref<UxTokenAttachmentCell> PnUILocationGadget::tokenFieldSetUpTokenAttachmentCell(
    UxTokenField&, const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object)
{
    const auto participant = as<PnParticipant>(object);
    return _freeBusy.tokenCellForParticipant(
        _roomTokenField, proposed, object, event(), participant ? addressOf(*participant) : std::nullopt);
}

// Copying is offered for each attendee, the role switch only in an editable row, and removal only
// if the attendee is also of the room type.
Ref<UxMenu> PnUILocationGadget::tokenFieldMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>& object)
{
    const auto menu = make<UxMenu>();
    const auto room = as<PnAttendee>(object);
    if (!room) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error,
            "Attempted to provide context menu for nil attendee, giving up");
        return menu;
    }
    menu->addItemWithTitle(room->name().value_or(""));
    menu->addItem(UxMenuItem::separatorItem());
    const auto copy = menu->addItemWithTitle(
        localizedString("Copy Location", ""), weakly(this, [this, room](UxMenuItem&) { copyLocation(room); }));
    copy->setRepresentedObject(room);
    copy->setToolTip(room->name().value_or(""));
    if (isEditable()) {
        const bool isOptional = room->participantRole() == PnParticipantRole::Optional;
        // The mark mirrors the role and choosing the item asks for the opposite: a required room
        // has it off, so !item.isOn() passes true and the room becomes optional.
        const auto optional = menu->addItemWithTitle(localizedString("Optional", "", "InlineInspector"),
            weakly(this, [this, room](UxMenuItem& item) { toggleOptional(room, !item.isOn()); }));
        optional->setOn(isOptional);
        if (room->participantType() == PnParticipantType::Room) {
            menu->addItemWithTitle(localizedString("Remove Location", "", "InlineInspector"),
                weakly(this, [this, room](UxMenuItem&) { removeAttendee(room); }));
        }
    }
    return menu;
}

void PnUILocationGadget::copyLocation(const Ref<PnAttendee>& room)
{
    const auto name = room->name().value_or("");
    // Left before the pasteboard is cleared, so a nameless room does not wipe what was copied
    // earlier.
    if (name.empty())
        return;
    const auto pasteboard = UxPasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString(name);
}

void PnUILocationGadget::toggleOptional(const Ref<PnAttendee>& room, bool isOptional)
{
    room->setParticipantRole(isOptional ? PnParticipantRole::Optional : PnParticipantRole::Required);
    _commitAttendeesPreservingTokenSelection();
}

// Saving can rebuild the tokens and lose the selection, so the range is read beforehand and set
// again afterwards, on an editor fetched anew. The old range still fits, as a change of role
// leaves the number of tokens alone.
void PnUILocationGadget::_commitAttendeesPreservingTokenSelection()
{
    const auto editor = _roomTokenField->currentEditor();
    const auto selection = editor ? std::optional(editor->selectedRange()) : std::nullopt;
    saveCompleteChange();
    if (const auto again = _roomTokenField->currentEditor(); again && selection)
        again->setSelectedRange(*selection);
}

void PnUILocationGadget::removeAttendee(const Ref<PnAttendee>& room)
{
    if (const auto event = this->event()) {
        event->removeConferenceRooms({room});
        saveCompleteChange();
    }
}

// A token takes one position in the text, so the selected range serves directly as indexes into
// the tokens. False leaves the key to the text view.
bool PnUILocationGadget::controlTextViewDoCommand(UxControl&, UxTextView& textView, UxCommand command)
{
    const auto range = textView.selectedRange();
    const auto tokens = _roomTokenField->objectValueAsArray();
    const auto count = tokens.size();
    const auto window = _roomTokenField->window();
    switch (command) {
    case UxCommand::DeleteBackward:
    case UxCommand::DeleteForward:
    case UxCommand::DeleteWordBackward:
    case UxCommand::DeleteWordForward: {
        const auto event = this->event();
        if (range.length == 0 || !isEditable() || !event)
            return false;
        std::vector<Ref<PnAttendee>> rooms;
        // The test against count keeps a range that reaches past the tokens from reading beyond
        // the array.
        for (auto index = range.location; index < range.end() && index < count; ++index) {
            if (auto room = as<PnAttendee>(tokens[index]))
                rooms.push_back(std::move(room));
        }
        if (rooms.empty())
            return false;
        event->removeConferenceRooms(rooms);
        saveCompleteChange();
        // Both range and count are from before the removal. Of four tokens, deleting {1, 1}
        // selects token 0, while deleting {3, 1} ends at 4, the old count, and sends the focus to
        // the text field, as does a deletion from position 0.
        if (range.location == 0 || range.end() == count) {
            _editingField->setQueryInBecomeFirstResponder(false);
            if (window)
                window->makeFirstResponder(_editingField);
        } else {
            _roomTokenField->selectTokensInRange({range.location - 1, 1});
        }
        return true;
    }
    case UxCommand::MoveUp:
    case UxCommand::MoveLeft:
        // Also keeps range.location - 1 from going below zero; from {2, 1} the selection moves to
        // {1, 1}.
        if (range.location == 0)
            return false;
        _roomTokenField->selectTokensInRange({range.location - 1, 1});
        return true;
    case UxCommand::MoveDown:
    case UxCommand::MoveRight: {
        // Of three tokens, {0, 1} ends at 1 and moves on to token 1; {2, 1} ends at 3, past the
        // last token, so an editable row hands the focus to the text field.
        const auto end = range.end();
        if (end < count) {
            _roomTokenField->selectTokensInRange({end, 1});
            return true;
        }
        if (end == count && isEditable()) {
            if (window)
                window->makeFirstResponder(_editingField);
            return true;
        }
        return false;
    }
    default: return false;
    }
}

void PnUILocationGadget::selectLastToken()
{
    const auto count = _roomTokenField->numberOfTokens();
    if (count == 0)
        return;
    // Focus comes first, so that the selection is made in the editor the token field has once
    // focused.
    if (const auto window = _roomTokenField->window())
        window->makeFirstResponder(_roomTokenField);
    _roomTokenField->selectTokensInRange({count - 1, 1});
}

bool PnUILocationGadget::deleteInEmptyField()
{
    // Without rooms the key is the text's: a forward delete at the start of a place still deletes.
    if (_roomTokenField->numberOfTokens() == 0)
        return false;
    selectLastToken();
    return true;
}

// Counts the key as handled even without rooms, where selectLastToken does nothing.
bool PnUILocationGadget::moveUp()
{
    selectLastToken();
    return true;
}

bool PnUILocationGadget::isFreeBusySupported() const
{
    return PnUIFreeBusyInfoCache::isFreeBusySupported(as<PnEvent>(item()));
}

ZebFreeBusyType PnUILocationGadget::freeBusyForAttendee(const PnParticipant& participant)
{
    if (!isFreeBusySupported())
        return ZebFreeBusyType::Unsupported;
    return _freeBusy.freeBusyTypeForAddress(addressOf(participant));
}

// Attendees without a URL or with the no-mail placeholder are dropped, as there is no address to
// ask about; if none is left, no request is made.
void PnUILocationGadget::updateFreeBusyForAttendees(const std::vector<Ref<PnAttendee>>& attendees)
{
    std::vector<std::string> addresses;
    const auto noMail = URLForNoMail().absoluteString();
    for (const auto& attendee : attendees) {
        if (const auto address = attendee ? addressOf(*attendee) : std::nullopt; address && *address != noMail)
            addresses.push_back(*address);
    }
    if (!addresses.empty())
        updateFreeBusyForAddresses(addresses);
}

void PnUILocationGadget::updateFreeBusyForAddresses(const std::vector<std::string>& addresses)
{
    const auto answer = PnUIFreeBusyInfoCache::requestForEvent(
        event(), addresses, weakly(this, &PnUILocationGadget::_freeBusyResponse));
    // Without an immediate answer the loop runs over an empty map, and the result is left to
    // _freeBusyResponse.
    for (const auto& [address, spans] :
        answer ? answer->addressToFreeBusySpanArrays : decltype(answer->addressToFreeBusySpanArrays)())
        _updateFreeBusyWithArray(spans, address);
}

// The row may show another event by the time an answer comes, so it is matched against the event
// shown now and dropped if it does not belong.
void PnUILocationGadget::_freeBusyResponse(const ZebFreeBusyAnswer& answer)
{
    if (!PnUIFreeBusyInfoCache::answerIsForEvent(answer, event()))
        return;
    for (const auto& [address, spans] : answer.addressToFreeBusySpanArrays)
        _updateFreeBusyWithArray(spans, address);
}

void PnUILocationGadget::_updateFreeBusyWithArray(const ZebFreeBusySpans& spans, const std::string& address)
{
    const auto applied = _freeBusy.applySpans(spans, address);
    // Rebuilding resets the field's contents, so it is kept for a real change of status.
    if (applied.changed) {
        if (const auto& cell = applied.info->cell())
            cell->markAsNeedsUpdate();
        _rebuildTokens();
    }
    // Done even when the status is unchanged: a suggestion row made after the answer was cached
    // still starts out with no status and needs it set.
    if (const auto& row = applied.info->locationView()) {
        row->setFreeBusyStatus(applied.type);
        row->updateFreeBusyStatusIconOnMainThread();
    }
}

void PnUILocationGadget::_rebuildTokens()
{
    // Taken as a copy before the field is emptied; setting the tokens again as new contents has
    // their cells set up afresh.
    const auto tokens = _roomTokenField->objectValue();
    _roomTokenField->setObjectValue({});
    _roomTokenField->setObjectValue(tokens);
}

void PnUILocationGadget::_sessionStatusChanged()
{
    _rebuildTokens();
}

}
