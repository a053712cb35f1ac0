/*
 * Checks that typing into the title field changes the shown event at once, while the stored event
 * follows only when the inspector commits.
 */
#include "PlainInspector.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct InspectorEditing : testing::Test, InspectorFixture {};

TEST_F(InspectorEditing, TypedTitleIsStoredOnlyByTheCommit)
{
    const auto event = storedEvent("Lunch");
    const auto inspector = showInspector<PlainInspector>(event);
    user.click(inspector->title->field);
    // Moves the caret behind the existing text, wherever the click put it.
    user.press(Key::End);
    user.type(" at noon");
    EXPECT_EQ(event->title(), "Lunch at noon");
    EXPECT_EQ(committed(event)->title(), "Lunch");

    inspector->commitObject();
    EXPECT_EQ(committed(event)->title(), "Lunch at noon");
}

}
}
