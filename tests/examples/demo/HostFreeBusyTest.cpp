#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIParticipantDisplayState.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "SampleData.h"
#include "SamplePeople.h"
#include "basework/UxRunLoop.h"
#include "host/HostWindow.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"
#include "zeblink/ZebAgentLink.h"

#include <gtest/gtest.h>

namespace dayloom::demo {
namespace {

struct HostFreeBusy : testing::Test, WindowFixture {
    HostFreeBusy()
    {
        host = make<HostWindow>(store);
        host->window()->makeKeyAndOrderFront();
        // As the program does once the window shows.
        feedSamplePeople((scratchFolder() / "contacts").string());
    }
    ~HostFreeBusy() override { ZebAgentLink::agent()->setDirectory(nullptr); }

    /// What the invitee's token says of them, once the directory has answered where it is asked.
    std::string shownStatus(const Ref<PnEvent>& event, const std::string& name)
    {
        const auto inspector = as<PnEventViewController>(host->inspector());
        const auto attendees = event->attendees();
        const auto found = std::ranges::find(attendees, name, &PnAttendee::nameUsingAddressAsBackup);
        if (!inspector || found == attendees.end())
            return "not shown";
        const auto type = [&] { return inspector->attendeesGadget()->freeBusyForAttendee(**found); };
        // Free/busy is asked only for those who have not replied.
        if ((*found)->participantStatus() <= PnParticipantStatus::Pending)
            UxRunLoop::runUntil([&] { return type() != ZebFreeBusyType::NoAnswerYet; }, 5);
        return PnUIParticipantDisplayState::displayImageForParticipant(**found, event, type(), false)
            ->accessibilityDescription();
    }

    Ref<PnEventStore> store = openSampleStore(std::nullopt);
    Ref<HostWindow> host;
};

TEST_F(HostFreeBusy, InviteesWhoHaveNotRepliedShowTheDirectorysFreeBusy)
{
    // Lena has not replied to the review, and the directory has her busy for most of it.
    const auto review = sampleEvent(*store, "Design review");
    host->show(review);
    EXPECT_EQ(shownStatus(review, "Lena Park"), "Busy");
    EXPECT_EQ(shownStatus(review, "Mira Okafor"), "Accepted");

    // Someone just invited reads as the directory has them too, not as unknown.
    host->createNewPnCalendarItem();
    const auto event = as<PnEvent>(host->inspector()->object());
    ASSERT_TRUE(event);
    event->addAttendee(PnAttendee::attendeeWithNameEmailAddress("Sam Rivera", "sam.rivera@example.net"));
    host->show(event);
    EXPECT_EQ(shownStatus(event, "Sam Rivera"), "Free");
}

}
}
