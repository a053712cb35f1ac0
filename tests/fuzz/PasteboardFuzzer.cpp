/*
 * Puts the input on a pasteboard under one of the known types and lets each reader of such loads
 * have it: the drops on an event, the attendees row and the sharees row. The store, the calendar
 * and the two inspectors are made once at the start and serve every input, so a run attaches its
 * objects to the inspectors and detaches them at the end. Counts of what was read become outcomes
 * that steer the engine.
 */
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewControllerSettings.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnEventDrops.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "Dayloom/people/PnUIShareesGadget.h"
#include "contacts/WqRecord.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSharee.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace dayloom;

Ref<PnEventStore> store;
Ref<PnCalendar> calendar;
Ref<PnEventViewController> inspector;
Ref<PnCalendarViewController> calendarInspector;

// The first byte of an input is an index into this list, modulo its 11 entries: 15 leads to 4,
// UxURLPboardType. Reordering or extending the list changes what saved inputs mean.
const std::string_view types[] = {UxVCardPboardType, ZEBGroupPboardType, ZEBLocationPboardType, ZEBResourcePboardType,
    UxURLPboardType, UxFilenamesPboardType, DlmPasteboardTypeEvent, PnUIAttendeePasteboardType, UxStringPboardType,
    WqGroupsUIDsPboardType, WqPeopleDictPboardType};

// The library is not instrumented for coverage here, so the outcomes steer the engine instead: an input that leads
// to an outcome not seen before joins the corpus.
constexpr std::size_t outcomesPerType = 80;
// libFuzzer finds its extra counters by the name of this section, so the name must stay exactly as
// it is.
__attribute__((section("__libfuzzer_extra_counters"), used))
std::uint8_t outcomes[std::size(types) * outcomesPerType] = {};

// Each type has a row of 80 counters, and callers add an offset for what they count. Two URLs in a
// load of type 4 land at 4 * 80 + 2 = 322. The remainder keeps an outcome from running into the
// row of the next type.
void mark(std::size_t type, std::size_t outcome)
{
    ++outcomes[type * outcomesPerType + outcome % outcomesPerType];
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Away from the user's own address book and calendars.
    auto folder = (std::filesystem::temp_directory_path() / "dayloom-fuzz-XXXXXX").string();
    // mkdtemp() writes the real name over the X's in the string itself. If it fails the program
    // stops, rather than go on without a folder of its own.
    if (!mkdtemp(folder.data()))
        std::abort();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        setenv(name, folder.c_str(), true);
    // Has to be set before QApplication is made, which picks its platform then.
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    static QApplication application(*argc, *argv);

    // The path comes before the store, which is made without one and so takes the default.
    PnEventStore::setDefaultPath(folder + "/Calendar.sqlite");
    store = make<PnEventStore>();
    calendar = store->acquireDefaultCalendarForNewEvents();
    inspector = make<PnEventViewController>(make<PnViewControllerSettings>());
    calendarInspector = make<PnCalendarViewController>(make<PnViewControllerSettings>());
    return 0;
}

// Searches the tree of items depth first and returns the first sharees row, or null if there is
// none. The item itself must not be null.
Ref<PnUIShareesGadget> shareesRow(const Ref<PnUILayoutItem>& item)
{
    if (auto row = as<PnUIShareesGadget>(item))
        return row;
    for (const auto& inner : item->subItems()) {
        if (auto row = shareesRow(inner))
            return row;
    }
    return nullptr;
}

// The first byte chooses the type of the load, the rest is its data: what another application may put there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t type = data[0] % std::size(types);
    const auto load = make<UxPasteboard>();
    // The bytes are offered under a single type, so the type byte decides which readers find
    // something to do.
    load->setData(bytes, types[type]);

    const auto event = PnEvent::eventWithEventStore(store);
    event->setCalendar(calendar);
    // Large counts share the last slot, so a load with 7 URLs and one with 70 are the same
    // outcome.
    mark(type, std::min<std::size_t>(load->URLs().size(), 7));
    mark(type, 8 + std::min<std::size_t>(load->fileNames().size(), 7));
    // These calls work on one event in turn, so the attendees counted afterwards are the sum of
    // what they added.
    mark(type, 16 + draggedWqPeople(*event, *load));
    mark(type, 18 + draggedWqGroup(*event, *load));
    mark(type, 20 + addAttachmentsFromDraggingPasteboard(*event, *load));
    mark(type, 24 + std::min<std::size_t>(event->attendees().size(), 31));
    // Lengths are grouped by eights: an address of 20 characters marks 56 + 2 = 58.
    for (const auto& attendee : event->attendees())
        mark(type, 56 + std::min<std::size_t>(attendee->emailAddress().value_or("").size() / 8, 7));

    // The invitees row reads the same loads, and more kinds, on an event of its own.
    const auto invited = PnEvent::eventWithEventStore(store);
    invited->setCalendar(calendar);
    // The row works on the object of its inspector, so the event is set before the row is used.
    inspector->setObject(invited);
    const auto& row = *inspector->attendeesGadget();
    mark(type, 32 + std::min<std::size_t>(row.representedObjectsFromPasteboard(*load).size(), 7));
    mark(type, 40 + inspector->attendeesGadget()->updateAttendeesFromPasteboard(*load));
    mark(type, 42 + std::min<std::size_t>(invited->attendees().size(), 13));
    // Lets go of this input's event, as the inspector lives on.
    inspector->setObject(nullptr);

    // So does the sharees row, on a calendar that has nobody yet.
    for (const auto& sharee : calendar->sharees())
        calendar->removeSharee(sharee);
    // Unlike the events, the calendar is the same for every input. That is why its sharees are
    // removed before the row is used on it.
    calendarInspector->setObject(calendar);
    const auto sharees = shareesRow(calendarInspector->bodyContainer());
    // Without the row this part would test nothing, so its absence ends the run instead of being
    // skipped.
    if (!sharees)
        std::abort();
    const auto read = sharees->representedObjectsFromPasteboard(*load);
    mark(type, 64 + std::min<std::size_t>(read.size(), 7));
    for (const auto& sharee : read) {
        // A sharee with neither an e-mail address nor a phone number could not be reached, so a
        // reader must not return one.
        if (!sharee->emailAddress() && !sharee->phoneNumber())
            std::abort();
    }
    mark(type, 72 + sharees->updateShareesFromPasteboard(*load));
    // The cap of 5 makes 79 the highest outcome, the last slot of the row. A higher cap would wrap
    // round to slot 0.
    mark(type, 74 + std::min<std::size_t>(calendar->sharees().size(), 5));
    calendarInspector->setObject(nullptr);
    return 0;
}
