#include "SampleData.h"

#include "pendra/PnCalendar.h"
#include "pendra/PnSource.h"

#include <cstdio>

namespace dayloom::demo {
namespace {

std::vector<Ref<PnObject>> samples(const Ref<PnEventStore>& store)
{
    const auto account = PnSource::sourceWithEventStore(store, PnSourceType::VozDAV);
    account->setTitle("Personal");
    account->setOwnerName("Robin Ash");
    account->setOwnerAddresses({"mailto:robin@example.org"});
    std::vector<Ref<PnObject>> objects{account};

    const auto addCalendar = [&](const char* title, unsigned color, PnEntityType type) {
        const auto calendar = PnCalendar::calendarForEntityType(type, account);
        calendar->setTitle(title);
        calendar->setColor(RwColor::fromHex(color));
        objects.push_back(calendar);
    };
    addCalendar("Work", 0x2f7fe8, PnEntityType::Event);
    addCalendar("Home", 0x2fa852, PnEntityType::Event);
    addCalendar("Sport", 0xf08a1c, PnEntityType::Event);
    addCalendar("Errands", 0x9b55d6, PnEntityType::Reminder);
    return objects;
}

}

Ref<PnEventStore> openSampleStore(const std::optional<std::string>& path)
{
    std::optional<UxError> error;
    const auto store = path ? PnEventStore::open(*path, &error) : PnEventStore::inMemory();
    if (store && store->sources().empty())
        store->importObjects(samples(store), &error);
    if (error) {
        std::fprintf(stderr, "dayloom-demo: %s\n", error->localizedDescription.c_str());
        std::_Exit(EXIT_FAILURE);
    }
    return store;
}

}
