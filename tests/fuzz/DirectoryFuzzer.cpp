/*
 * Loads the input into a local directory and then asks it everything a client could build on: its
 * records, busy times, group members and a search. The answers that arrive through callbacks are
 * awaited by waitFor(), so one input is finished before the next begins.
 */
#include "Outcomes.h"
#include "zeblink/ZebLocalDirectory.h"

#include <cstddef>
#include <cstdint>
#include <future>

namespace {

using namespace dayloom;
using fuzz::mark;
using fuzz::require;

// Turns a call that answers through a callback into one that returns the answer. The promise is
// shared so that a callback can be copied and still reach it. It must be fulfilled exactly once:
// without an answer get() waits forever, and a second set_value() throws.
template<class Answer, class Ask>
Answer waitFor(Ask ask)
{
    auto promise = std::make_shared<std::promise<Answer>>();
    auto answer = promise->get_future();
    ask(promise);
    return answer.get();
}

}

// A file of the directory's folder: vCards of people, groups, rooms and devices, and busy times in iCalendar.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto directory = make<ZebLocalDirectory>();
    // The directory is kept from input to input, so it is emptied first; otherwise an outcome
    // would depend on earlier inputs.
    directory->removeAllRecords();
    const auto taken = directory->addContentsOfData({reinterpret_cast<const char*>(data), size});
    mark(0, taken);
    const auto records = directory->records();
    mark(1, records.size());
    for (const auto& record : records) {
        require(!record.uid.empty());
        mark(2, std::size_t(record.kind));
        mark(3, record.members.size());
        const auto address = record.preferredCUAddress();
        mark(4, directory->busySpansForAddress(address).size());
        if (record.kind != ZebDirectoryRecordKind::Group)
            continue;
        // Groups may hold each other, and themselves; expanding one ends all the same.
        const auto members = waitFor<std::size_t>([&](auto promise) {
            // A group without an address is asked for by its uid, which was required above not to
            // be empty.
            directory->expandGroup(address.empty() ? record.uid : address,
                [promise](auto members, auto) { promise->set_value(members ? members->size() + 1 : 0); });
        });
        mark(5, members);
    }
    const auto found = waitFor<std::size_t>([&](auto promise) {
        // Searches for the start of a name that is known to be there, so that the matching has
        // something to find. Without records the text is empty.
        ZebDirectoryQuery query{records.empty() ? "" : records.front().displayName.substr(0, 2),
            {ZebDirectoryRecordKind::Individual, ZebDirectoryRecordKind::Group, ZebDirectoryRecordKind::Location,
                ZebDirectoryRecordKind::Device}};
        directory->searchRecords(query, [promise](auto records) { promise->set_value(records ? records->size() : 0); });
    });
    mark(6, found);
    return 0;
}
