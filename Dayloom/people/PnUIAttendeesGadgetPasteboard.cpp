/*
 * Moves invitees between the row and the pasteboard, for copy, paste and drag and drop. Reading
 * gathers people from the formats on offer into a Reading and turns to plain text only when these
 * gave nobody. Pastes and drops then add the result to the event through _addAttendeesRead, which
 * saves once at the end. A paste into the token field is first copied and applied in a later turn
 * of the main queue. Writing offers the same invitees in several formats, including one that the
 * row reads back itself.
 */
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "Dayloom/people/PnUIAutocompleteAttendeeImporter.h"
#include "basework/UxFiles.h"
#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "contacts/MzEmailAddressLists.h"
#include "contacts/WqBookAccess.h"
#include "contacts/WqDivivuvOdor.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebAddresses.h"

#include <algorithm>
#include <filesystem>

namespace dayloom {
namespace {

UxPropertyList propertyList(const UxPasteboard& pasteboard, std::string_view type)
{
    return UxPropertyList::withSerialized(pasteboard.dataForType(type).value_or(""));
}

// The case of the extension does not matter, so "CARD.VCF" passes. A file named just ".vcf" does
// not, since the standard library sees no extension in it.
bool hasVCardExtension(std::string_view path)
{
    return lowercased(std::filesystem::path(path).extension().string()) == ".vcf";
}

/// Collects invitees once each, in the order they were read.
struct Reading {
    // This is a reference, so the event handle passed in must outlive the Reading.
    const Ref<PnEvent>& event;
    std::vector<Ref<PnAttendee>> attendees;

    void add(Ref<PnAttendee> attendee)
    {
        if (attendee && std::ranges::find(attendees, attendee) == attendees.end())
            attendees.push_back(std::move(attendee));
    }

    /// A card without any address, as a damaged one may be, would give an invitee nobody can reach. A calendar
    /// address alone will do: it is all the card of a copied phone invitee holds.
    void addPerson(const Ref<WqPerson>& person)
    {
        // This check needs the card and the event, so it comes before an invitee is made from the
        // card.
        if (!person || !DlmPnIdentityUtils::canAddIdentityFromWqPerson(*person, event))
            return;
        auto attendee = attendeeFromPerson(*person);
        if (attendee && attendee->URL() && *attendee->URL() != URLForNoMail())
            add(std::move(attendee));
    }

    void addVCards(std::string_view data)
    {
        for (const auto& person : WqPerson::peopleFromVCardData(data))
            addPerson(person);
    }

    void addPeopleWithIdentifiers(const WqDivivuvOdor& book, const std::vector<std::string>& identifiers)
    {
        for (const auto& identifier : identifiers)
            addPerson(as<WqPerson>(book.recordForUniqueId(identifier)));
    }
};

// A record needs an identifier that parses as a URL, while its display name may be missing. The
// group type is what later lets expandedAttendeesFromGroupAttendee look up its members.
Ref<PnAttendee> serverGroup(const UxPropertyList& record)
{
    const auto identifier = record["GroupIdentifier"].string();
    const auto URL = identifier && !identifier->empty() ? UxURL::withString(*identifier) : std::nullopt;
    if (!URL)
        return nullptr;
    const auto group = PnAttendee::attendeeWithNameURL(record["DisplayName"].string(), URL);
    group->setParticipantType(PnParticipantType::Group);
    return group;
}

/// The invitee's card in the shared address book, by its e-mail address or phone number.
Ref<WqPerson> personInWqbook(const PnAttendee& attendee)
{
    const auto book = sharedWqbookIfAllowed();
    if (!book)
        return nullptr;
    // The number is tried only if the e-mail address is missing or has no card.
    if (const auto email = attendee.emailAddress()) {
        if (const auto people = book->peopleWithValue(*email, WqProperty::Email); !people.empty())
            return people.front();
    }
    if (const auto phone = attendee.phoneNumber()) {
        if (const auto people = book->peopleWithValue(*phone, WqProperty::Phone); !people.empty())
            return people.front();
    }
    return nullptr;
}

}

std::vector<std::string> PnUIAttendeesGadget::claimedPboardTypes() const
{
    static const std::vector<std::string> types{std::string(WqPeopleUIDsPboardType), std::string(UxVCardPboardType),
        std::string(WqGroupsUIDsPboardType), std::string(ZEBResourcePboardType), std::string(ZEBGroupPboardType),
        std::string(UxStringPboardType), std::string(PnUIAttendeePasteboardType), std::string(UxURLPboardType),
        std::string(UxFilenamesPboardType)};
    return types;
}

// Gives the people found without changing the event, and an empty list if there are none. Address
// book groups, cards on disk and server records are read in addition to the people formats, but
// plain text is only a last resort.
std::vector<Ref<PnAttendee>> PnUIAttendeesGadget::representedObjectsFromPasteboard(const UxPasteboard& pasteboard) const
{
    const auto event = as<PnEvent>(item());
    Reading reading{event, {}};
    // While the user denies access to the address book, nothing is looked up in it.
    const auto book = sharedWqbookIfAllowed();
    if (book && pasteboard.hasType(WqGroupsUIDsPboardType)) {
        // Groups are resolved to their members here, so it is single people who get invited. An
        // identifier without a group in the book is skipped.
        for (const auto& identifier : propertyList(pasteboard, WqGroupsUIDsPboardType).strings()) {
            if (const auto group = as<WqGroup>(book->recordForUniqueId(identifier))) {
                for (const auto& person : group->members())
                    reading.addPerson(person);
            }
        }
    }

    // One copy often offers the same people in several formats;
    // tokenFieldWriteRepresentedObjectsToPasteboard, for one, writes both dictionaries and cards.
    // Only the first format present is read, or each person could be added twice. The row's own
    // format comes first because it describes the invitee directly and not by way of a card.
    if (pasteboard.hasType(PnUIAttendeePasteboardType)) {
        for (const auto& dictionary : propertyList(pasteboard, PnUIAttendeePasteboardType).array())
            reading.add(attendeeFromDictionary(dictionary));
    } else if (pasteboard.hasType(UxVCardPboardType)) {
        // Some programs leave the card type empty and give the cards as text.
        auto cards = pasteboard.dataForType(UxVCardPboardType).value_or("");
        if (cards.empty())
            cards = pasteboard.string().value_or("");
        reading.addVCards(cards);
    } else if (pasteboard.hasType(WqPeopleUIDsPboardType)) {
        if (book)
            reading.addPeopleWithIdentifiers(*book, propertyList(pasteboard, WqPeopleUIDsPboardType).strings());
    } else if (book && pasteboard.hasType(WqPeopleDictPboardType)) {
        std::vector<std::string> identifiers;
        // The keys are the identifiers. The values are ignored, and the cards are read from the
        // book.
        for (const auto& [identifier, value] : propertyList(pasteboard, WqPeopleDictPboardType).dictionary())
            identifiers.push_back(identifier);
        reading.addPeopleWithIdentifiers(*book, identifiers);
    }

    // Only cards on this computer are read: a URL of a server would have the row fetch from it.
    std::vector<std::string> cardFiles;
    for (const auto& URL : pasteboard.URLs()) {
        if (URL.isFileURL())
            cardFiles.push_back(URL.path());
    }
    for (const auto& path : pasteboard.fileNames())
        cardFiles.push_back(path);
    // A file can be offered both as a URL and as a file name. std::unique drops only neighbouring
    // duplicates, so the paths must be sorted first. As a result, cards are read in the order of
    // their paths.
    std::ranges::sort(cardFiles);
    cardFiles.erase(std::unique(cardFiles.begin(), cardFiles.end()), cardFiles.end());
    for (const auto& path : cardFiles) {
        if (hasVCardExtension(path))
            reading.addVCards(contentsOfFile(path).value_or(""));
    }
    for (const auto& record : propertyList(pasteboard, ZEBResourcePboardType).array())
        reading.add(attendeeFromAttendeeRep(record.data().value_or(UxData())));
    for (const auto& record : propertyList(pasteboard, ZEBGroupPboardType).array())
        reading.add(serverGroup(record));

    // Text often just repeats the names of people already read above, so it is used only when they
    // gave nobody.
    if (reading.attendees.empty() && pasteboard.hasType(UxStringPboardType)) {
        const auto text = pasteboard.string().value_or("");
        auto pieces = MzEmailAddressLists::addressesSeparatedByCommas(text);
        // One piece means that no comma separated the text, so it may be a list with one address
        // per line. "a, b" stays split at the comma, while "a" and "b" on two lines come out as
        // one piece and are split again.
        if (pieces.size() == 1)
            pieces = MzEmailAddressLists::addressesSeparatedByLineBreaks(text);
        for (const auto& piece : pieces) {
            // With access to the address book, a piece can be matched to a card. Without it, the
            // invitee is made from the text alone.
            const auto attendee = book ? PnUIAutocompleteAttendeeImporter::attendeeForString(piece, book)
                                       : as<PnAttendee>(DlmPnIdentityUtils::identityFromWqString(
                                           trimWhiteSpace(piece), DlmIdentityKind::Attendee));
            // Ordinary words can also yield an identity. Without an e-mail address or a number it
            // is dropped, so pasted prose does not turn into invitees.
            const bool hasAddress = attendee && (attendee->emailAddress() || attendee->phoneNumber());
            if (hasAddress && DlmPnIdentityUtils::canAddIdentity(*attendee, event)) {
                attendee->setParticipantType(PnParticipantType::Person);
                reading.add(attendee);
            }
        }
    }
    return reading.attendees;
}

// A row without an event, or one that cannot be edited, refuses before the pasteboard is read.
bool PnUIAttendeesGadget::updateAttendeesFromPasteboard(const UxPasteboard& pasteboard)
{
    if (!event() || !isEditable())
        return false;
    return _addAttendeesRead(representedObjectsFromPasteboard(pasteboard));
}

bool PnUIAttendeesGadget::_addAttendeesRead(const std::vector<Ref<PnAttendee>>& attendees)
{
    const auto event = this->event();
    if (!event || attendees.empty())
        return false;
    // The count is taken before the additions, because the result tells whether the event's list
    // changed and not whether people were read. Pasting only people who are already invited can
    // thus return false.
    const auto count = event->attendees().size();
    for (const auto& attendee : attendees)
        addPotentialAttendeeToEvent(attendee);
    saveCompleteChange();
    return event->attendees().size() != count;
}

bool PnUIAttendeesGadget::performDragOperation(const UxDraggingInfo& info)
{
    // People read from the drop are this row's, whether or not they were new to the event: passed on, their text
    // would replace the notes.
    if (event() && isEditable()) {
        if (const auto attendees = representedObjectsFromPasteboard(*info.draggingPasteboard); !attendees.empty()) {
            _addAttendeesRead(attendees);
            return true;
        }
    }
    return PnUISingleViewGadget::performDragOperation(info);
}

bool PnUIAttendeesGadget::readPasteboard(UxPasteboard& pasteboard)
{
    return updateAttendeesFromPasteboard(pasteboard);
}

std::optional<UxTokenObjects> PnUIAttendeesGadget::tokenFieldReadFromPasteboard(UxTokenField&, UxPasteboard& pasteboard)
{
    // The tokens come from the event once the pasted people are in it; the field inserts nothing itself.
    const auto copy = make<UxPasteboard>();
    // The copy keeps the data as it is now, since the pasteboard may hold something else by the
    // time the paste is applied.
    for (const auto& type : pasteboard.types())
        copy->setData(pasteboard.dataForType(type).value_or(""), type);
    _pendingPastes.push_back(copy);
    // Only the first waiting paste schedules a turn. Later ones join the list and are applied in
    // that same turn, in the order they came.
    if (_pendingPastes.size() == 1)
        _pendingPasteTurn = UxQueue::main().after(0.0, weakly(this, &PnUIAttendeesGadget::_applyPendingPastes));
    return std::nullopt;
}

void PnUIAttendeesGadget::_applyPendingPastes()
{
    // The handle is cleared and the list emptied before the pastes are applied. A paste that
    // arrives during the loop then finds an empty list and schedules a turn of its own, and does
    // not change the list being walked.
    _pendingPasteTurn = {};
    for (const auto& pasteboard : std::exchange(_pendingPastes, {}))
        updateAttendeesFromPasteboard(*pasteboard);
}

bool PnUIAttendeesGadget::tokenFieldWriteRepresentedObjectsToPasteboard(
    UxTokenField&, const UxTokenObjects& objects, UxPasteboard& pasteboard)
{
    std::string text;
    UxPropertyList::Array dictionaries;
    std::string vCards;
    std::vector<std::string> addresses;
    for (const auto& object : objects) {
        if (!text.empty())
            text += '\n';
        auto attendee = as<PnAttendee>(object);
        // An organizer is turned into an invitee with the same name, URL, e-mail address and
        // number, so the formats below can treat both alike.
        if (const auto organizer = as<PnOrganizer>(object)) {
            attendee = PnAttendee::attendeeWithNameURL(organizer->name(), organizer->URL());
            attendee->setEmailAddress(organizer->emailAddress());
            attendee->setPhoneNumber(organizer->phoneNumber());
        }
        if (!attendee)
            continue;
        dictionaries.push_back(dictionaryRepresentation(*attendee));
        text += JvkAttendeeDescriptionGenerator::displayNameForIdentity(*attendee);
        // Someone without a card in the address book gets a new one made from the invitee, so that
        // other programs can still take the person as a card.
        auto person = personInWqbook(*attendee);
        if (!person)
            person = newPersonWithWqbook(*attendee);
        if (person)
            vCards += person->vCardRepresentation();
        if (const auto address = DlmPnIdentityUtils::tokenFieldFormattedAddressForIdentity(*attendee); !address.empty())
            addresses.push_back(address);
    }
    // If none of the objects was an invitee or organizer, the pasteboard is left untouched and the
    // caller is told so.
    if (dictionaries.empty())
        return false;
    pasteboard.setData(vCards, UxVCardPboardType);
    pasteboard.setString(text);
    pasteboard.setData(UxPropertyList(std::move(dictionaries)).serialized(), PnUIAttendeePasteboardType);
    // The address format is offered only if at least one invitee has an address to put in it.
    if (!addresses.empty())
        pasteboard.setData(UxPropertyList(addresses).serialized(), IkpAddressPasteboardType);
    return true;
}

}
