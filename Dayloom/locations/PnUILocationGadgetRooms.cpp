#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/locations/PnUILocationTableCellView.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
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
    saveCompleteChange();
}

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
    std::vector<std::pair<std::string, std::vector<Ref<PnAttendee>>>> groups;
    for (const auto& room : rooms) {
        const auto name = room->nameUsingAddressAsBackup();
        if (name.empty())
            continue;
        const auto group = std::ranges::find(groups, name, &decltype(groups)::value_type::first);
        if (group == groups.end())
            groups.emplace_back(name, std::vector{room});
        else
            group->second.push_back(room);
    }
    std::vector<Ref<PnAttendee>> sorted;
    for (const auto& token : _roomTokenField->objectValue()) {
        const auto shown = as<PnAttendee>(token);
        const auto group = shown
            ? std::ranges::find(groups, shown->nameUsingAddressAsBackup(), &decltype(groups)::value_type::first)
            : groups.end();
        if (group == groups.end())
            continue;
        sorted.insert(sorted.end(), group->second.begin(), group->second.end());
        groups.erase(group);
    }
    for (const auto& [name, members] : groups)
        sorted.insert(sorted.end(), members.begin(), members.end());
    return sorted;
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
    const auto cell = make<PnUIAttendeeTokenAttachmentCell>(_roomTokenField);
    cell->setEditable(true);
    cell->setIsExpanded(true);
    cell->setRepresentedObject(object);
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    const auto cache = calendar ? calendar->freeBusyCache() : nullptr;
    cell->setIsConnected(cache && cache->isPrincipalConnected());
    if (proposed)
        cell->setAttributedStringValue(proposed->attributedStringValue());
    if (const auto participant = as<PnParticipant>(object)) {
        if (const auto address = addressOf(*participant))
            _freeBusyInfoForAddress(*address)->setCell(cell);
    }
    return cell;
}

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
    if (isEditable()) {
        const bool isOptional = room->participantRole() == PnParticipantRole::Optional;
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
        for (auto index = range.location; index < range.end() && index < count; ++index) {
            if (auto room = as<PnAttendee>(tokens[index]))
                rooms.push_back(std::move(room));
        }
        if (rooms.empty())
            return false;
        event->removeConferenceRooms(rooms);
        saveCompleteChange();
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
        if (range.location == 0)
            return false;
        _roomTokenField->selectTokensInRange({range.location - 1, 1});
        return true;
    case UxCommand::MoveDown:
    case UxCommand::MoveRight: {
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
    if (const auto window = _roomTokenField->window())
        window->makeFirstResponder(_roomTokenField);
    _roomTokenField->selectTokensInRange({count - 1, 1});
}

bool PnUILocationGadget::deleteInEmptyField()
{
    selectLastToken();
    return true;
}

bool PnUILocationGadget::moveUp()
{
    selectLastToken();
    return true;
}

bool PnUILocationGadget::isFreeBusySupported() const
{
    const auto event = as<PnEvent>(item());
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    return source && source->supportsFreebusy();
}

ZebFreeBusyType PnUILocationGadget::freeBusyForAttendee(const PnParticipant& participant)
{
    if (!isFreeBusySupported())
        return ZebFreeBusyType::Unsupported;
    const auto address = addressOf(participant);
    const auto info = address ? _cachedFreeBusyInfo.find(*address) : _cachedFreeBusyInfo.end();
    return info == _cachedFreeBusyInfo.end() ? ZebFreeBusyType::NoAnswerYet : info->second->freeBusyType();
}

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
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    const auto cache = calendar ? calendar->freeBusyCache() : nullptr;
    if (!cache || !isFreeBusySupported())
        return;
    const auto start = event->startDate();
    const auto end = event->endDate();
    if (!start || !end) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "Event %@ had no start date or end date!.  %@",
            event->title().value_or(""), "updateFreeBusyForAddresses");
        return;
    }
    const auto answer = cache->freeBusyAndEventDetailsForCUAddresses(addresses, event->sharedUID(),
        ZebDateRange::rangeWithStartDate(*start, *end), weakly(this, &PnUILocationGadget::_freeBusyResponse));
    for (const auto& [address, spans] : answer.addressToFreeBusySpanArrays)
        _updateFreeBusyWithArray(spans, address);
}

void PnUILocationGadget::_freeBusyResponse(const ZebFreeBusyAnswer& answer)
{
    // A late answer may be about another event, or another time of this one, than the row shows now.
    const auto event = this->event();
    const auto start = event ? event->startDate() : std::nullopt;
    const auto end = event ? event->endDate() : std::nullopt;
    if (!start || !end || answer.sharedUID != event->sharedUID()
        || answer.range != ZebDateRange::rangeWithStartDate(*start, *end))
        return;
    for (const auto& [address, spans] : answer.addressToFreeBusySpanArrays)
        _updateFreeBusyWithArray(spans, address);
}

Ref<PnUIAttendeeFreeBusyInfo> PnUILocationGadget::_freeBusyInfoForAddress(const std::string& address)
{
    auto& info = _cachedFreeBusyInfo[address];
    if (!info)
        info = make<PnUIAttendeeFreeBusyInfo>();
    return info;
}

void PnUILocationGadget::_updateFreeBusyWithArray(const ZebFreeBusySpans& spans, const std::string& address)
{
    const auto info = _freeBusyInfoForAddress(address);
    const auto newType = ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(spans);
    const auto oldType = info->freeBusyType();
    if (newType != oldType) {
        if (newType == ZebFreeBusyType::NoAnswerYet && static_cast<int>(oldType) < 7) {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing,
                "~~ freebusy change %d --> %d deemed insignificant for: %@", static_cast<int>(oldType), 1, address);
        } else {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "New freebusy result %d (old: %d) for: %@",
                static_cast<int>(newType), static_cast<int>(oldType), address);
            info->setFreeBusyType(newType);
        }
        if (const auto& cell = info->cell())
            cell->markAsNeedsUpdate();
        _rebuildTokens();
    }
    if (const auto& row = info->locationView()) {
        row->setFreeBusyStatus(newType);
        row->updateFreeBusyStatusIconOnMainThread();
    }
}

void PnUILocationGadget::_rebuildTokens()
{
    const auto tokens = _roomTokenField->objectValue();
    _roomTokenField->setObjectValue({});
    _roomTokenField->setObjectValue(tokens);
}

void PnUILocationGadget::_sessionStatusChanged()
{
    _rebuildTokens();
}

}
