/*
 * Loads a small probe module by name and checks that threads share a single interface, and that a
 * failed load explains itself in the error text.
 */
#include "basework/UxModule.h"
#include "support/modules/ProbeModule.h"

#include <gmock/gmock.h>
#include <thread>

namespace dayloom {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Module, IsLoadedOnceForAllThreads)
{
    std::vector<ProbeModule*> seen(8);
    std::vector<std::thread> threads;
    // The vector has its full size beforehand, so each thread writes to a slot of its own and the
    // references stay valid.
    for (auto& interface : seen)
        threads.emplace_back([&interface] { interface = UxModule::load<ProbeModule>("probe"); });
    for (auto& thread : threads)
        thread.join();

    ASSERT_NE(seen.front(), nullptr);
    EXPECT_THAT(seen, testing::Each(seen.front()));
    // Eight loads at once must still ask the module for its interface only once.
    EXPECT_EQ(seen.front()->timesAsked(), 1);
    EXPECT_EQ(UxModule::load<ProbeModule>("probe"), seen.front());
}

TEST(Module, AMissingModuleOrAnotherVersionIsNamedInTheError)
{
    std::string error;
    EXPECT_EQ(UxModule::load<ProbeModule>("absent", &error), nullptr);
    EXPECT_THAT(error, AllOf(HasSubstr("libdayloom-absent.so"), HasSubstr("lib/dayloom")));

    error.clear();
    // This type asks for the same module under a different version.
    EXPECT_EQ(UxModule::load<LaterProbeModule>("probe", &error), nullptr);
    EXPECT_THAT(error, HasSubstr("another version"));
    // The version that it was built for still loads.
    EXPECT_NE(UxModule::load<ProbeModule>("probe"), nullptr);
}

}
}
