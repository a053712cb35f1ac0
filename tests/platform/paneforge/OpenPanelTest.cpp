/*
 * Runs an open panel against a presenter that answers in place of a dialog, and checks which of
 * the answered URLs the panel keeps.
 */
#include "paneforge/windows/UxOpenPanel.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct OpenPanel : testing::Test {
    // The presenter belongs to the class and not to one panel, so without this it would outlive
    // the test whose local variable it refers to.
    ~OpenPanel() override { UxOpenPanel::setPresenter({}); }
};

TEST_F(OpenPanel, AnswersOnlyTheFilesThatItMayAndCancelsWithoutAny)
{
    const auto first = UxURL::fileURLWithPath("/tmp/first.txt");
    const auto second = UxURL::fileURLWithPath("/tmp/second.txt");
    // The web address stands first, so a panel that merely took the first entry would fail.
    std::optional<std::vector<UxURL>> answer = std::vector{*UxURL::withString("https://example.org/"), first, second};
    UxOpenPanel::setPresenter([&](const UxOpenPanel&) { return answer; });

    const auto panel = UxOpenPanel::openPanel();
    EXPECT_EQ(panel->runModal(), UxOpenPanelResponse::OK);
    EXPECT_THAT(panel->URLs(), ElementsAre(first)) << "one file unless several are allowed, and never a web page";
    panel->setAllowsMultipleSelection(true);
    EXPECT_EQ(panel->runModal(), UxOpenPanelResponse::OK);
    EXPECT_THAT(panel->URLs(), ElementsAre(first, second));

    // No list and an empty list both count as cancelling, and the files of the run before must not
    // linger.
    for (const auto& nothing : {std::optional<std::vector<UxURL>>(), std::optional(std::vector<UxURL>())}) {
        answer = nothing;
        EXPECT_EQ(panel->runModal(), UxOpenPanelResponse::Cancel);
        EXPECT_THAT(panel->URLs(), IsEmpty());
    }
}

}
}
