/*
 * Checks a directory that is filled from vCard and iCalendar text: what it keeps, how it searches,
 * how it expands groups, and how its busy times reach the free/busy cache through the shared
 * agent. Two constants hold the input, in which sound entries are mixed with ones that must be
 * skipped. The fixture's helpers turn replies that come later into return values by running the
 * loop until the reply is there, for at most ten seconds. Tests that install a directory in the
 * agent take it out again, because the agent is shared by the whole process.
 */
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxRunLoop.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "zeblink/ZebAgentLink.h"
#include "zeblink/ZebLocalDirectory.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Eight cards, of which six are kept: the spaceship has an unknown kind and Nobody has no address.
// Line ends are mixed on purpose of the input, and the groups core and team contain each other, so
// expanding either one meets a cycle.
constexpr std::string_view people =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:ann\r\nFN:Ann Lee\r\nEMAIL:ann@x.org\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\nFN:Bob Ray\nEMAIL:bob@x.org\nEMAIL;TYPE=pref:robert@x.org\nEND:VCARD\n"
    "BEGIN:VCARD\nKIND:location\nFN:Room Ada\nEMAIL:ada@rooms.x.org\nEND:VCARD\n"
    "BEGIN:VCARD\nKIND:device\nFN:Projector\nEMAIL:projector@x.org\nEND:VCARD\n"
    "BEGIN:VCARD\nKIND:group\nUID:core\nFN:Core\nMEMBER:urn:uuid:ann\n"
    "MEMBER:mailto:eve@y.org\nMEMBER:urn:uuid:team\nEND:VCARD\n"
    "BEGIN:VCARD\nKIND:group\nUID:team\nFN:Team\nMEMBER:urn:uuid:core\n"
    "MEMBER:mailto:robert@X.org\nMEMBER:mailto:ann@x.org\nEND:VCARD\n"
    "BEGIN:VCARD\nKIND:spaceship\nFN:Odd\nEMAIL:odd@x.org\nEND:VCARD\n"
    "BEGIN:VCARD\nFN:Nobody\nEND:VCARD\n";

// Four spans are usable: two on the first line, one unavailable and one tentative. The quoted name
// contains a colon that does not end the parameters, and the folded line joins to
// 20260611T100000Z. Free time, an end before its start, malformed dates and the block without an
// attendee add nothing.
constexpr std::string_view busyTimes =
    "BEGIN:VCALENDAR\r\nBEGIN:VFREEBUSY\r\nATTENDEE;CN=\"Lee: A\":mailto:Ann@x.org\r\n"
    "FREEBUSY:20260610T100000Z/20260610T110000Z,20260610T140000Z/PT30M\r\n"
    "FREEBUSY;FBTYPE=BUSY-UNAVAILABLE:20260611T090000Z/20260611T1\r\n 00000Z\r\n"
    "FREEBUSY;FBTYPE=BUSY-TENTATIVE:20260612T090000Z/P1D\r\n"
    "FREEBUSY;FBTYPE=FREE:20260613T090000Z/PT1H\r\n"
    "FREEBUSY:20260613T110000Z/20260613T100000Z,garbage/PT1H,20260614T1/PT1H\r\n"
    "END:VFREEBUSY\r\nBEGIN:VFREEBUSY\r\nFREEBUSY:20260610T100000Z/PT1H\r\n"
    "END:VFREEBUSY\r\nEND:VCALENDAR\r\n";

struct Directory : testing::Test {
    // Looks at the optional without a lock, so it suits replies delivered on the thread that runs
    // the loop. The value is returned as a copy, which lets a caller reset the optional
    // afterwards.
    template<class Reply>
    static auto waitFor(Reply& reply)
    {
        UxRunLoop::runUntil([&] { return reply.has_value(); }, 10);
        return *reply;
    }

    // Returns the names in the order the directory gave them. A reply without records counts as an
    // empty list, so a failed search and one without matches look the same here.
    std::vector<std::string> search(std::string text, std::set<ZebDirectoryRecordKind> kinds)
    {
        std::optional<std::vector<std::string>> names;
        std::mutex mutex;
        directory->searchRecords({std::move(text), std::move(kinds)}, [&](auto records) {
            std::vector<std::string> found;
            for (const auto& record : records.value_or(std::vector<ZebDirectoryRecord>()))
                found.push_back(record.displayName);
            // The names are collected in a local first, so the lock covers just the assignment
            // that the waiting predicate looks for.
            const std::lock_guard lock(mutex);
            names = found;
        });
        UxRunLoop::runUntil(
            [&] {
                const std::lock_guard lock(mutex);
                return names.has_value();
            },
            10);
        return *names;
    }

    std::pair<std::vector<std::string>, std::optional<UxError>> expand(const std::string& address)
    {
        std::atomic<bool> done = false;
        std::pair<std::vector<std::string>, std::optional<UxError>> result;
        directory->expandGroup(address, [&](auto members, auto error) {
            for (const auto& member : members.value_or(std::vector<ZebGroupMember>()))
                result.first.push_back(member.displayName + " " + member.preferredCUAddress);
            result.second = error;
            // Set last: once the waiting thread sees true, both halves of `result` have been
            // written and can be read without a lock.
            done = true;
        });
        UxRunLoop::runUntil([&] { return done.load(); }, 10);
        return result;
    }

    Ref<ZebLocalDirectory> directory = make<ZebLocalDirectory>();
};

TEST_F(Directory, ReadsAFolderOfCardsAndBusyTimesSkippingWhatMakesNoSense)
{
    const auto folder = scratchFolder();
    // The extension in capitals still counts as a card file, while the valid card in notes.txt is
    // ignored for its extension.
    writeToFileAtomically(people, folder / "people.VCF");
    writeToFileAtomically(busyTimes, folder / "busy.ics");
    writeToFileAtomically("BEGIN:VCARD\nFN:Ignored\nEMAIL:i@x.org\nEND:VCARD\n", folder / "notes.txt");
    writeToFileAtomically("\xff\xfe\x00garbage", folder / "broken.ics");
    // The count adds records and busy spans: six cards and four spans.
    EXPECT_EQ(directory->addContentsOfFolder(folder), 6u + 4u);

    std::vector<std::string> names;
    for (const auto& record : directory->records())
        names.push_back(record.displayName + " " + record.preferredCUAddress());
    // Bob's second address wins because it is marked as preferred. The groups have no address,
    // which leaves just the space after their names.
    EXPECT_THAT(names,
        ElementsAre("Ann Lee mailto:ann@x.org", "Bob Ray mailto:robert@x.org", "Room Ada mailto:ada@rooms.x.org",
            "Projector mailto:projector@x.org", "Core ", "Team "));

    const auto spans = directory->busySpansForAddress("mailto:ANN@x.org");
    ASSERT_EQ(spans.size(), 4u);
    using enum ZebFreeBusyType;
    EXPECT_EQ(spans[0],
        (ZebFreeBusySpan{
            {dateAt("2026-06-10 10:00", UxTimeZone::utc()), dateAt("2026-06-10 11:00", UxTimeZone::utc())}, Busy}));
    // The end is given as the duration PT30M, which is 30 * 60 = 1800 seconds.
    EXPECT_EQ(spans[1].range.duration(), 1800);
    EXPECT_EQ(spans[2],
        (ZebFreeBusySpan{{dateAt("2026-06-11 09:00", UxTimeZone::utc()), dateAt("2026-06-11 10:00", UxTimeZone::utc())},
            Unavailable}));
    EXPECT_EQ(spans[3].type, Tentative);
    // P1D comes out as 24 * 3600 = 86400 seconds.
    EXPECT_EQ(spans[3].range.duration(), 86400);
    // A folder that does not exist counts as nothing added.
    EXPECT_EQ(directory->addContentsOfFolder((folder / "missing").string()), 0u);
}

TEST_F(Directory, SearchesByWordsOfTheNameAndByAddressAmongTheKindsAsked)
{
    directory->addContentsOfData(people);
    using enum ZebDirectoryRecordKind;
    EXPECT_THAT(search("lee", {Individual}), ElementsAre("Ann Lee"));
    EXPECT_THAT(search("ROB", {Individual, Group}), ElementsAre("Bob Ray"));
    // Room Ada comes first although Bob's card precedes it in the data, so the order is not that
    // of insertion. Its first word matches, whereas Bob's name matches by its second.
    EXPECT_THAT(search("r", {Individual, Location}), ElementsAre("Room Ada", "Bob Ray"));
    // The one match is a location, which is not among the kinds asked for.
    EXPECT_THAT(search("ada", {Individual, Device}), ElementsAre());
    // An empty text matches each record of the kinds asked for.
    EXPECT_THAT(search("", {Group}), ElementsAre("Core", "Team"));
}

TEST_F(Directory, ExpandsNestedGroupsOnceEachAndRefusesWhatIsNoGroup)
{
    directory->addContentsOfData(people);
    const auto [members, error] = expand("urn:uuid:core");
    EXPECT_THAT(members, ElementsAre("Ann Lee mailto:ann@x.org", " mailto:eve@y.org", "Bob Ray mailto:robert@x.org"));
    EXPECT_FALSE(error);
    // A person's address is refused just as an unknown one is: both replies carry an error.
    EXPECT_TRUE(expand("mailto:ann@x.org").second);
    EXPECT_TRUE(expand("mailto:nobody@x.org").second);
}

TEST_F(Directory, ServesFreeBusyThroughTheCachesOnceTheAgentHasIt)
{
    directory->addContentsOfData(people);
    directory->addContentsOfData(busyTimes);
    ZebAgentLink::agent()->setDirectory(directory);
    // Clears the shared agent when the scope ends, by whichever way the test is left.
    const UxHandle reset([] { ZebAgentLink::agent()->setDirectory(nullptr); });

    const auto cache = ZebFreeBusyCache::cacheForSourceIdentifier("cloud");
    const auto range = ZebDateRange::rangeWithStartDate(
        dateAt("2026-06-10 10:30", UxTimeZone::utc()), dateAt("2026-06-10 12:00", UxTimeZone::utc()));
    std::optional<ZebFreeBusyAnswer> later;
    cache->freeBusyAndEventDetailsForCUAddresses({"mailto:ann@x.org", "mailto:bob@x.org", "mailto:who@x.org"}, "E",
        range, [&](const ZebFreeBusyAnswer& answer) { later = answer; });
    const auto answer = waitFor(later).addressToFreeBusySpanArrays;
    using enum ZebFreeBusyType;
    // Ann's span from 10:00 to 11:00 overlaps the range that starts at 10:30. Bob has a card but
    // no spans and counts as free, while an address without a card is an error.
    EXPECT_EQ(ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(answer.at("mailto:ann@x.org")), Busy);
    EXPECT_EQ(ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(answer.at("mailto:bob@x.org")), Free);
    EXPECT_EQ(ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(answer.at("mailto:who@x.org")), Error);

    int notices = 0;
    const auto observer = UxNotificationCenter::defaultCenter().addObserver(
        ZebSessionStatusChangedNotification, nullptr, [&](const UxNotification&) { ++notices; });
    directory->addBusySpans("bob@x.org", {{range, Tentative}});
    // The notification is posted before `addBusySpans` returns, since the loop has not run in
    // between.
    EXPECT_EQ(notices, 1);
    // Without this, `waitFor` would find the first answer still in place and return it at once.
    later.reset();
    const auto known = cache->freeBusyAndEventDetailsForCUAddresses(
        {"mailto:bob@x.org"}, "E", range, [&](const auto& a) { later = a; });
    // The cached answer for Bob was dropped by the change, so he is unknown again until the
    // directory has been asked anew.
    EXPECT_EQ(known.addressToFreeBusySpanArrays.at("mailto:bob@x.org")[0].type, NoAnswerYet);
    EXPECT_EQ(waitFor(later).addressToFreeBusySpanArrays.at("mailto:bob@x.org")[0].type, Tentative);
}

TEST(AgentLink, ExpandsGroupsFromItsDirectoryOrFailsWithoutOne)
{
    const auto agent = ZebAgentLink::agent();
    std::atomic<bool> done = false;
    std::optional<UxError> error;
    // Relies on no directory being installed at this point, which is why the other tests remove
    // theirs.
    agent->expandGroupForVozDAVprincipalWithObjectIDString("store://source/1", "mailto:team@x.org", [&](auto, auto e) {
        error = e;
        done = true;
    });
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return done.load(); }, 10));
    EXPECT_EQ(error->domain, ZebDirectoryErrorDomain);

    const auto directory = make<ZebLocalDirectory>();
    directory->addContentsOfData(people);
    agent->setDirectory(directory);
    const UxHandle reset([] { ZebAgentLink::agent()->setDirectory(nullptr); });
    // Has to be cleared before the second request, or the wait below would end before its reply.
    done = false;
    std::vector<ZebGroupMember> members;
    agent->expandGroupForVozDAVprincipalWithObjectIDString("store://source/1", "urn:uuid:team", [&](auto found, auto) {
        members = found.value_or(members);
        done = true;
    });
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return done.load(); }, 10));
    // Team lists core, robert and ann. Core brings Ann and eve, and the second mention of Ann adds
    // nothing, which leaves three.
    EXPECT_EQ(members.size(), 3u);
}

}
}
