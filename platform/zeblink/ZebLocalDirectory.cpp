/*
 * Keeps people, groups, rooms, devices and busy times in memory, filled from vCard and iCalendar
 * text or by direct calls, and answers directory questions from them. Changes run on the caller's
 * thread under a mutex and are announced after it is released. Searches, group expansion and
 * free-busy requests run on a serial queue, read under the same mutex, and call the reply on that
 * queue without holding it. Queued work shares ownership of the state, so it doesn't depend on the
 * directory object staying alive.
 */
#include "zeblink/ZebLocalDirectory.h"

#include "basework/UxFiles.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "contacts/VCardPrivate.h"
#include "zebcore/ZebAddresses.h"
#include "zeblink/ZebICalendarPrivate.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace dayloom {
namespace {

/// E-mail addresses in lower case, without "mailto:"; phone numbers as they are, without "tel:".
std::string comparable(std::string_view address)
{
    if (hasTel(address))
        return stringRemovingTel(address);
    return lowercased(trimWhiteSpace(stringRemovingMailto(address)));
}

// A card without a kind is an individual. An unknown kind gives none, and recordFromCard then
// leaves the card out.
std::optional<ZebDirectoryRecordKind> kindNamed(std::string_view name)
{
    const auto kind = lowercased(name);
    if (kind.empty() || kind == "individual")
        return ZebDirectoryRecordKind::Individual;
    if (kind == "group")
        return ZebDirectoryRecordKind::Group;
    if (kind == "location")
        return ZebDirectoryRecordKind::Location;
    if (kind == "device")
        return ZebDirectoryRecordKind::Device;
    return std::nullopt;
}

/// None for a card that names nothing the directory could offer.
std::optional<ZebDirectoryRecord> recordFromCard(const vcard::Card& card)
{
    ZebDirectoryRecord record;
    std::string kind;
    std::string structuredName;
    // Properties may come in any order, so the kind and the structured name are kept aside until
    // all are read. N has the family name first: "Lee;Anna" becomes "Anna Lee". A preferred e-mail
    // address goes to the front, where preferredCUAddress looks; of two preferred ones the later
    // ends up first.
    for (const auto& property : card) {
        const auto text = property.text();
        if (property.name == "KIND" || property.name == "X-ADDRESSBOOKSERVER-KIND")
            kind = text;
        else if (property.name == "UID")
            record.uid = text;
        else if (property.name == "FN")
            record.displayName = text;
        else if (property.name == "N" && property.components.size() > 1)
            structuredName = trimWhiteSpace(property.components[1] + ' ' + property.components[0]);
        else if (property.name == "EMAIL" && resemblesEmailAddress(text))
            record.emailAddresses.insert(
                property.isPreferred ? record.emailAddresses.begin() : record.emailAddresses.end(),
                stringRemovingMailto(text));
        else if (property.name == "TEL" && isPhoneNumber(text))
            record.phoneNumbers.push_back(stringRemovingTel(text));
        else if ((property.name == "MEMBER" || property.name == "X-ADDRESSBOOKSERVER-MEMBER") && !text.empty())
            record.members.push_back(text);
    }
    const auto recordKind = kindNamed(kind);
    if (!recordKind)
        return std::nullopt;
    record.kind = *recordKind;
    if (record.displayName.empty())
        record.displayName = structuredName;
    // Anything but a group needs an e-mail address or a phone number; a group needs a name
    // instead. So there is something to make a missing uid from below.
    if (record.kind != ZebDirectoryRecordKind::Group && record.emailAddresses.empty() && record.phoneNumbers.empty())
        return std::nullopt;
    if (record.displayName.empty() && record.kind == ZebDirectoryRecordKind::Group)
        return std::nullopt;
    // A uid made from the card's own address or name comes out the same when the card is read
    // again, so the second reading replaces the first instead of doubling it.
    if (record.uid.empty())
        record.uid = record.preferredCUAddress().empty() ? record.displayName : record.preferredCUAddress();
    return record;
}

// Both texts have to be folded already, since the comparison is exact. In "anne-marie o'neil",
// "marie" and "neil" match, and "arie" doesn't.
bool beginsAWordOf(std::string_view name, std::string_view text)
{
    if (name.starts_with(text))
        return true;
    for (std::size_t index = name.find_first_of(" -.'"); index != name.npos;
         index = name.find_first_of(" -.'", index + 1)) {
        if (name.substr(index + 1).starts_with(text))
            return true;
    }
    return false;
}

}

std::string ZebDirectoryRecord::preferredCUAddress() const
{
    if (!emailAddresses.empty())
        return URLForMail(emailAddresses.front()).absoluteString();
    if (!phoneNumbers.empty())
        return URLForTel(phoneNumbers.front()).absoluteString();
    return {};
}

struct ZebLocalDirectory::State {
    mutable std::mutex mutex;
    std::vector<ZebDirectoryRecord> records;
    std::map<std::string, ZebFreeBusySpans> busyTimes;
    UxQueue queue = UxQueue::serial();

    /// Needs the mutex.
    const ZebDirectoryRecord* recordForReference(std::string_view reference) const
    {
        // The result points into the records, so it is valid only while the mutex stays locked and
        // the list is unchanged. The nine characters of the prefix are cut off, and the rest has
        // to equal a uid exactly.
        if (reference.starts_with("urn:uuid:")) {
            const auto uid = reference.substr(9);
            const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.uid == uid; });
            return found == records.end() ? nullptr : &*found;
        }
        const auto address = comparable(reference);
        const auto found = std::ranges::find_if(records, [&](const ZebDirectoryRecord& record) {
            return std::ranges::any_of(
                       record.emailAddresses, [&](const auto& mail) { return comparable(mail) == address; })
                || std::ranges::any_of(record.phoneNumbers, [&](const auto& phone) { return phone == address; })
                || record.uid == reference;
        });
        return found == records.end() ? nullptr : &*found;
    }

    /// Needs the mutex.
    void addMembers(const ZebDirectoryRecord& group, std::vector<ZebGroupMember>& members,
        std::vector<const ZebDirectoryRecord*>& visited) const
    {
        // Groups already entered are remembered by their place in memory, so two groups that
        // contain each other end the walk instead of recursing for ever.
        visited.push_back(&group);
        for (const auto& reference : group.members) {
            const auto* member = recordForReference(reference);
            if (member && member->kind == ZebDirectoryRecordKind::Group) {
                if (std::ranges::find(visited, member) == visited.end())
                    addMembers(*member, members, visited);
                continue;
            }
            // A known record gives its preferred address and its name, whichever address the group
            // listed. An unknown "mailto:" or "tel:" URL is kept without a name; any other unknown
            // reference leaves the entry empty, and it is dropped below.
            ZebGroupMember entry;
            if (member) {
                entry = {member->preferredCUAddress(), member->displayName};
            } else if (hasMailto(reference) || hasTel(reference)) {
                entry.preferredCUAddress = reference;
            }
            // Someone reached through two groups is listed once, at the first place. E-mail
            // addresses that differ only in case count as the same.
            const bool isKnown = std::ranges::any_of(members, [&](const ZebGroupMember& other) {
                return comparable(other.preferredCUAddress) == comparable(entry.preferredCUAddress);
            });
            if (!entry.preferredCUAddress.empty() && !isKnown)
                members.push_back(std::move(entry));
        }
    }
};

void ZebLocalDirectory::init()
{
    // Has to run before the other methods, which use the state without checking for it.
    _state = std::make_shared<State>();
}

void ZebLocalDirectory::addRecord(ZebDirectoryRecord record)
{
    {
        const std::lock_guard lock(_state->mutex);
        // A record with the same uid is replaced, and the new one goes to the end of the list. Two
        // empty uids count as equal, so callers should set one.
        std::erase_if(_state->records, [&](const auto& other) { return other.uid == record.uid; });
        _state->records.push_back(std::move(record));
    }
    // The mutex has to be free by now: an observer may read the directory during the post, and one
    // thread can't lock a std::mutex twice.
    _changed();
}

void ZebLocalDirectory::addBusySpans(const std::string& address, const ZebFreeBusySpans& spans)
{
    {
        const std::lock_guard lock(_state->mutex);
        auto& kept = _state->busyTimes[comparable(address)];
        kept.insert(kept.end(), spans.begin(), spans.end());
    }
    _changed();
}

void ZebLocalDirectory::removeAllRecords()
{
    {
        const std::lock_guard lock(_state->mutex);
        _state->records.clear();
        _state->busyTimes.clear();
    }
    _changed();
}

std::size_t ZebLocalDirectory::addContentsOfFolder(const std::string& folder)
{
    // With the error code, a folder that can't be opened gives an empty listing instead of an
    // exception. Subfolders aren't entered.
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto extension = lowercased(entry.path().extension().string());
        if ((extension == ".vcf" || extension == ".ics") && entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    // The file system lists files in no fixed order, while a later card replaces an earlier one
    // with the same uid. Sorting makes the outcome repeatable.
    std::ranges::sort(files);
    std::size_t count = 0;
    for (const auto& file : files) {
        if (const auto contents = contentsOfFile(file.string()))
            count += addContentsOfData(*contents);
    }
    return count;
}

std::size_t ZebLocalDirectory::addContentsOfData(std::string_view data)
{
    // Counts records and spans together: two usable cards and a component with three busy periods
    // give 5. A card that replaces another counts too.
    std::size_t count = 0;
    {
        const std::lock_guard lock(_state->mutex);
        for (const auto& card : vcard::parse(data)) {
            auto record = recordFromCard(card);
            if (!record)
                continue;
            std::erase_if(_state->records, [&](const auto& other) { return other.uid == record->uid; });
            _state->records.push_back(std::move(*record));
            ++count;
        }
        for (const auto& [address, spans] : ical::busyTimesInCalendarData(data)) {
            // The keys already have the form that comparable gives e-mail addresses. An empty list
            // still makes an entry, by which requestFreeBusy tells someone who is free from
            // someone unknown.
            auto& kept = _state->busyTimes[address];
            kept.insert(kept.end(), spans.begin(), spans.end());
            count += spans.size();
        }
    }
    if (count)
        _changed();
    return count;
}

std::vector<ZebDirectoryRecord> ZebLocalDirectory::records() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->records;
}

ZebFreeBusySpans ZebLocalDirectory::busySpansForAddress(const std::string& address) const
{
    const std::lock_guard lock(_state->mutex);
    // An unknown address and one without busy times both give an empty list here; requestFreeBusy
    // tells them apart.
    const auto found = _state->busyTimes.find(comparable(address));
    return found == _state->busyTimes.end() ? ZebFreeBusySpans() : found->second;
}

void ZebLocalDirectory::searchRecords(ZebDirectoryQuery query, SearchReply reply)
{
    _state->queue.async([state = _state, query = std::move(query), reply = std::move(reply)] {
        const auto text = folded(trimWhiteSpace(query.text));
        std::vector<std::pair<int, ZebDirectoryRecord>> matches;
        {
            const std::lock_guard lock(state->mutex);
            for (const auto& record : state->records) {
                if (!query.kinds.contains(record.kind))
                    continue;
                const auto name = folded(record.displayName);
                const auto byAddress = std::ranges::any_of(
                    record.emailAddresses, [&](const auto& address) { return folded(address).starts_with(text); });
                // Rank 0 goes to names that begin with the text, rank 1 to a match at a later word
                // or in an address: for "an", "Anna Lee" gets 0 and "Lee Anders" gets 1. An empty
                // text matches every record of the wanted kinds.
                if (text.empty() || name.starts_with(text))
                    matches.emplace_back(0, record);
                else if (beginsAWordOf(name, text) || byAddress)
                    matches.emplace_back(1, record);
            }
        }
        std::ranges::stable_sort(matches, [](const auto& a, const auto& b) {
            if (a.first != b.first)
                return a.first < b.first;
            return localizedStandardCompare(a.second.displayName, b.second.displayName) < 0;
        });
        std::vector<ZebDirectoryRecord> records;
        for (auto& [rank, record] : matches) {
            // The limit comes after sorting, so the best matches stay and groups beyond it aren't
            // expanded.
            if (records.size() == query.limit)
                break;
            if (record.kind == ZebDirectoryRecordKind::Group) {
                // Locked anew, since the walk looks up other records, which may have changed since
                // the matching. The group is a copy here, so visited doesn't recognise the stored
                // one: a group that contains itself is walked once more, then the walk stops, and
                // repeated members are dropped as known.
                const std::lock_guard lock(state->mutex);
                std::vector<const ZebDirectoryRecord*> visited;
                state->addMembers(record, record.expandedMembers, visited);
            }
            records.push_back(std::move(record));
        }
        reply(std::move(records));
    });
}

void ZebLocalDirectory::expandGroup(const std::string& groupAddress, GroupReply reply)
{
    _state->queue.async([state = _state, groupAddress, reply = std::move(reply)] {
        std::vector<ZebGroupMember> members;
        // Declared outside the locked block, so that the reply runs after the mutex is released. A
        // group without members answers with an empty list, not with the error.
        bool isGroup = false;
        {
            const std::lock_guard lock(state->mutex);
            const auto* group = state->recordForReference(groupAddress);
            isGroup = group && group->kind == ZebDirectoryRecordKind::Group;
            std::vector<const ZebDirectoryRecord*> visited;
            if (isGroup)
                state->addMembers(*group, members, visited);
        }
        if (!isGroup) {
            reply(std::nullopt, UxError{std::string(ZebDirectoryErrorDomain), 404, "No such group."});
            return;
        }
        reply(std::move(members), std::nullopt);
    });
}

void ZebLocalDirectory::requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange range,
    std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply)
{
    _state->queue.async([state = _state, addresses, range, reply = std::move(reply)] {
        std::map<std::string, ZebFreeBusySpans> answer;
        {
            const std::lock_guard lock(state->mutex);
            for (const auto& address : addresses) {
                const auto times = state->busyTimes.find(comparable(address));
                // Keyed by the address as the caller wrote it. Stored spans are given whole, not
                // cut to the range; a known record without busy times gets an empty list; an
                // address that finds neither gets one Error span over the whole range.
                auto& spans = answer[address];
                if (times != state->busyTimes.end())
                    spans = times->second;
                else if (!state->recordForReference(address))
                    spans.push_back({range, ZebFreeBusyType::Error});
            }
        }
        reply(std::move(answer));
    });
}

void ZebLocalDirectory::_changed()
{
    // Comes before the post, so that an observer who asks for busy times again isn't answered from
    // outdated caches.
    ZebFreeBusyCache::invalidateAllCaches();
    UxNotificationCenter::defaultCenter().post(ZebSessionStatusChangedNotification, this);
}

}
