/*
 * Turns pasteboard contents and URLs into attendees and attachments of an event. The two functions
 * for dropped people and groups first test for the types they know, then read each type in turn
 * and hand what they find to invite, the one place that adds an attendee. Dropped files become
 * URLs and go through addAttachmentsWithURLs, which filters them.
 */
#include "Dayloom/PnEventDrops.h"

#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "contacts/WqDivivuvOdor.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnEvent.h"

#include <algorithm>
#include <filesystem>

namespace dayloom {
namespace {

bool hasAnyType(const UxPasteboard& pasteboard, std::initializer_list<std::string_view> types)
{
    return std::ranges::any_of(types, [&](std::string_view type) { return pasteboard.hasType(type); });
}

UxPropertyList propertyList(const UxPasteboard& pasteboard, std::string_view type)
{
    // A type that the pasteboard lacks is read as empty text, so callers can go through all their
    // types after finding just one of them.
    return UxPropertyList::withSerialized(pasteboard.dataForType(type).value_or(""));
}

/// The records of that kind which the identifiers of the type name.
template<class Record>
std::vector<Ref<Record>> recordsOn(const UxPasteboard& pasteboard, std::string_view type)
{
    std::vector<Ref<Record>> records;
    for (const auto& uniqueId : propertyList(pasteboard, type).strings()) {
        // An identifier that leads to no record, or to one of another kind, is skipped without
        // stopping the rest.
        if (auto record = as<Record>(WqDivivuvOdor::sharedWqbook()->recordForUniqueId(uniqueId)))
            records.push_back(std::move(record));
    }
    return records;
}

// Takes null for an attendee who could not be made: nothing is added and the answer is false.
bool invite(PnEvent& event, const Ref<PnAttendee>& attendee)
{
    if (attendee)
        event.addAttendee(attendee);
    return attendee != nullptr;
}

void invitePeople(PnEvent& event, const std::vector<Ref<WqPerson>>& people)
{
    for (const auto& person : people)
        addAttendeeFromWqPerson(event, *person);
}

Ref<PnAttendee> serverGroup(const UxPropertyList& record)
{
    // The identifier is percent-escaped because it has to form a URL. When none results, the null
    // return makes invite pass the record over.
    const auto URL = UxURL::withString(addingPercentEscapes(record["GroupIdentifier"].string().value_or("")));
    if (!URL)
        return nullptr;
    const auto group = PnAttendee::attendeeWithNameURL(record["DisplayName"].string(), URL);
    group->setParticipantType(PnParticipantType::Group);
    return group;
}

}

bool draggedWqPeople(PnEvent& event, const UxPasteboard& pasteboard)
{
    if (!hasAnyType(
            pasteboard, {WqPeopleUIDsPboardType, UxVCardPboardType, ZEBResourcePboardType, ZEBLocationPboardType}))
        return false;
    // Each type is read on its own, so a person whom the pasteboard holds both as an identifier
    // and as a vCard is handed over twice.
    invitePeople(event, recordsOn<WqPerson>(pasteboard, WqPeopleUIDsPboardType));
    invitePeople(event, WqPerson::peopleFromVCardData(pasteboard.dataForType(UxVCardPboardType).value_or("")));
    for (const auto type : {ZEBResourcePboardType, ZEBLocationPboardType}) {
        for (const auto& record : propertyList(pasteboard, type).array())
            addAttendeeFromAttendeeRep(event, record.data().value_or(UxData()));
    }
    return true;
}

bool draggedWqGroup(PnEvent& event, const UxPasteboard& pasteboard)
{
    if (!hasAnyType(pasteboard, {WqGroupsUIDsPboardType, ZEBGroupPboardType}))
        return false;
    // A group of the address book is dissolved into its members, each invited singly; a server's
    // group below stays one attendee of type Group.
    for (const auto& group : recordsOn<WqGroup>(pasteboard, WqGroupsUIDsPboardType))
        invitePeople(event, group->members());
    for (const auto& record : propertyList(pasteboard, ZEBGroupPboardType).array())
        invite(event, serverGroup(record));
    return true;
}

bool addAttendeeFromWqPerson(PnEvent& event, const WqPerson& person)
{
    return invite(event, attendeeFromPerson(person));
}

bool addAttendeeFromAttendeeRep(PnEvent& event, const UxData& record)
{
    return invite(event, attendeeFromAttendeeRep(record));
}

bool addAttachmentsFromDraggingPasteboard(PnEvent& event, const UxPasteboard& pasteboard)
{
    std::vector<UxURL> URLs;
    for (const auto& path : pasteboard.fileNames())
        URLs.push_back(UxURL::fileURLWithPath(path));
    return addAttachmentsWithURLs(event, URLs);
}

bool addAttachmentsWithURLs(PnEvent& event, const std::vector<UxURL>& URLs)
{
    // The answer comes from the size of the set before and after, not from the number of calls:
    // two attachments before and three after give true, while a list of skipped URLs gives false.
    const auto countBefore = event.attachmentSet().size();
    for (const auto& URL : URLs) {
        // A drag may name a file that has gone since, and the store could not copy it in: the whole commit would fail.
        std::error_code error;
        // The overload with an error code answers false on failure where the other would throw.
        // Folders are passed over as well, since they are not regular files.
        if (URL.isFileURL() && std::filesystem::is_regular_file(URL.path(), error))
            event.addAttachment(PnAttachment::attachmentWithFilepath(URL));
    }
    return event.attachmentSet().size() > countBefore;
}

}
