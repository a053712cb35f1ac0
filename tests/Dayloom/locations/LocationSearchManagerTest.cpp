/*
 * Drives a search manager through registered and ended requests, under a clock that the test moves
 * by hand, and checks what its delegate is told. The delegate notes each call as a word, and
 * reading the notes empties them, so an expectation covers just the calls since the reading before
 * it. Which key ends first, and how much time passes afterwards, decides whether and when the
 * results are shown.
 */
#include "Dayloom/locations/DlmLocationSearchManager.h"
#include "basework/UxClock.h"
#include "support/Surroundings.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct Host : DlmLocationSearchManagerDelegate {
    void startProgressIndicatorFromSearchManager(DlmLocationSearchManager&) override { told.push_back("start"); }
    void stopProgressIndicatorFromSearchManager(DlmLocationSearchManager&) override { told.push_back("stop"); }
    void searchResultsShouldDisplayFromSearchManager(DlmLocationSearchManager&) override { told.push_back("show"); }

    std::vector<std::string> told;
};

class LocationSearchManager : public testing::Test {
protected:
    std::vector<std::string> told() { return std::exchange(host->told, {}); }

    // Members are initialised in the order they are declared, so the host has to stand before the
    // manager that is made with it.
    std::shared_ptr<Host> host = std::make_shared<Host>();
    Ref<DlmLocationSearchManager> manager = make<DlmLocationSearchManager>(host);
};

TEST_F(LocationSearchManager, ShowsResultsTenSecondsAfterTheLocalSearchUnlessTheServerEndsFirst)
{
    manager->registerPendingRequestWithKey(DlmLocationSearchLocalAutocomplete);
    manager->registerPendingRequestWithKey(DlmLocationSearchVozDAV);
    manager->unregisterPendingRequestWithKey(DlmLocationSearchLocalAutocomplete);
    EXPECT_THAT(told(), ElementsAre("start", "start"));
    UxClock::advance(9.9);
    EXPECT_THAT(told(), testing::IsEmpty());
    UxClock::advance(0.1);
    EXPECT_THAT(told(), ElementsAre("stop", "show"));
    EXPECT_TRUE(manager->resultsDisplayed());

    manager->registerPendingRequestWithKey(DlmLocationSearchLocalAutocomplete);
    manager->registerPendingRequestWithKey(DlmLocationSearchVozDAV);
    manager->unregisterPendingRequestWithKey(DlmLocationSearchLocalAutocomplete);
    UxClock::advance(3);
    manager->unregisterPendingRequestWithKey(DlmLocationSearchVozDAV);
    EXPECT_THAT(told(), ElementsAre("start", "start", "stop", "show"));
    // The wait begun when the local search ended has run for 3 seconds here and still runs out
    // after the server's end: it brings one more stop, but no second show.
    UxClock::advance(20);
    EXPECT_THAT(told(), ElementsAre("stop"));
}

TEST_F(LocationSearchManager, TheServerEndingFirstShowsAtOnceAndOtherKeysShowNothing)
{
    manager->registerPendingRequestWithKey(DlmLocationSearchVozDAV);
    manager->registerPendingRequestWithKey(DlmLocationSearchLocalAutocomplete);
    manager->unregisterPendingRequestWithKey(DlmLocationSearchVozDAV);
    EXPECT_THAT(told(), ElementsAre("start", "start", "show"));

    manager->cancelAllPendingRequests();
    EXPECT_THAT(told(), ElementsAre("stop"));
    // This key was never registered, yet ending it still tells the host to stop; a matching start
    // is not a precondition.
    manager->unregisterPendingRequestWithKey("other");
    EXPECT_THAT(told(), ElementsAre("stop"));
    manager->registerPendingRequestWithKey("other");
    manager->unregisterPendingRequestWithKey("other");
    EXPECT_THAT(told(), ElementsAre("start", "stop"));
    UxClock::advance(20);
    EXPECT_THAT(told(), ElementsAre("stop"));
    EXPECT_FALSE(manager->resultsDisplayed());
}

}
}
