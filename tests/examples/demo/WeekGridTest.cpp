/*
 * Tests a week grid with two events on neighbouring days, by arrow keys and by clicks. The fixture
 * plays the owner of the grid: its handlers feed a chosen event back as the selection and count
 * the requests to open. Results are read from the box views, either from the accessibility
 * attribute that tells whether a box is selected or from the colour drawn at one point of it.
 */
#include "host/WeekGrid.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"
#include "paneforge/windows/UxApplication.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <cmath>
#include <cstdio>
#include <gmock/gmock.h>

namespace dayloom::demo {
namespace {

struct WeekGridTest : testing::Test, WindowFixture, StoreFixture {
    WeekGridTest()
    {
        lunch = storedEvent("Lunch", "2026-06-10 12:00", "2026-06-10 14:00");
        review = storedEvent("Review", "2026-06-11 15:00", "2026-06-11 17:00");
        // The handlers read the members when they are called, not when they are built. That lets
        // them name the grid before it has been assigned, as long as nothing is selected during
        // construction.
        grid = make<WeekGrid>(store,
            WeekGrid::Actions{.select = [this](const Ref<PnEvent>& event) { grid->setSelectedEvent(event); },
                .open = [this] { ++opened; }});
        grid->showWeekContaining(dateAt("2026-06-10"));
        showInWindow(grid, {900, 760});
        window->layoutIfNeeded();
    }

    // Boxes are matched by title, so the events of a test need different titles.
    Ref<DlmBoxOccurrenceContentView> boxOf(const Ref<PnEvent>& event) const
    {
        for (const auto& box : findViews<DlmBoxOccurrenceContentView>(grid)) {
            if (box->event()->title() == event->title())
                return box;
        }
        return nullptr;
    }

    /// The ground of the box, below its text and clear of its colour bar, as "#rrggbb".
    std::string groundOf(const Ref<PnEvent>& event) const
    {
        // The box must exist, which the test asserts before its first call.
        const auto box = boxOf(event);
        const auto bounds = box->bounds();
        // Picks the same spot on the screen whichever way the y axis runs. In a box 80 high that
        // starts at 0, it is y = 77 if flipped and y = 3 if not.
        const auto color = colorAt(box, {bounds.midX(), box->isFlipped() ? bounds.maxY() - 3 : bounds.y + 3});
        // Room for "#", six digits and the closing null. A channel of 0.5 becomes 127.5, is
        // rounded to 128 and printed as "80".
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(color.red * 255)),
            int(std::lround(color.green * 255)), int(std::lround(color.blue * 255)));
        return text;
    }

    std::string selectedTitle() const
    {
        for (const auto& box : findViews<DlmBoxOccurrenceContentView>(grid)) {
            const auto selected = box->accessibilityAttributeValue(UxAccessibilityAttribute::Selected);
            // The attribute's value can hold several types; anything but a bool that is true
            // counts as not selected.
            if (const auto* isSelected = std::get_if<bool>(&selected); isSelected && *isSelected)
                return box->event()->title().value_or("");
        }
        return "none";
    }

    Ref<WeekGrid> grid;
    Ref<PnEvent> lunch;
    Ref<PnEvent> review;
    int opened = 0;
};

TEST_F(WeekGridTest, ArrowsMoveTheSelectionFromBoxToBoxAcrossTheScreenAndReturnOpensIt)
{
    storedEvent("Stand-up", "2026-06-10 09:00", "2026-06-10 09:15");
    storedEvent("Long lunch", "2026-06-12 12:00", "2026-06-12 15:00");
    // The two events above were stored after the grid was filled, so it has to load again and lay
    // out their boxes before the keys can reach them.
    grid->reload();
    window->layoutIfNeeded();
    window->makeFirstResponder(grid);
    user.press(Key::Return);
    EXPECT_EQ(opened, 0) << "nothing is selected yet";

    struct Step {
        Key key;
        const char* selected;
    };
    // The steps build on each other, each starting from the selection the last one left. Left from
    // Review at 15:00 picks Lunch at 12:00 over Stand-up at 09:00, as it is nearer in time. A key
    // with no box further on, such as the second Down on Lunch, keeps the selection.
    const auto walk = [&](std::initializer_list<Step> steps) {
        for (const auto& [key, selected] : steps) {
            user.press(key);
            EXPECT_EQ(selectedTitle(), selected);
        }
    };
    // Up and down keep to the day; across, the nearest box in time of the next day that has one.
    walk({{Key::Down, "Stand-up"}, {Key::Down, "Lunch"}, {Key::Down, "Lunch"}, {Key::Right, "Review"},
        {Key::Left, "Lunch"}, {Key::Up, "Stand-up"}, {Key::Right, "Review"}, {Key::Right, "Long lunch"},
        {Key::Right, "Long lunch"}});
    user.press(Key::Return);
    EXPECT_EQ(opened, 1);

    UxApplication::setRightToLeft(true);
    // Marked by hand so that layoutIfNeeded() does lay out again in the new direction. Arrows
    // follow the screen, so Right now leads from the 12th back to the 11th.
    grid->setNeedsLayout(true);
    window->layoutIfNeeded();
    walk({{Key::Right, "Review"}, {Key::Left, "Long lunch"}});
    EXPECT_EQ(window->firstResponder(), grid);
}

TEST_F(WeekGridTest, SelectingAnotherBoxRedrawsBothTheOneThatLosesTheSelectionAndTheOneThatGainsIt)
{
    ASSERT_TRUE(boxOf(lunch) && boxOf(review));
    const auto unselected = groundOf(lunch);
    // The two boxes must look alike at first, or the later comparisons between them would prove
    // nothing.
    ASSERT_EQ(groundOf(review), unselected) << "both lie in one calendar";

    user.click(boxOf(lunch));
    const auto selected = groundOf(lunch);
    EXPECT_NE(selected, unselected);
    EXPECT_EQ(groundOf(review), unselected);

    user.click(boxOf(review));
    // The box that lost the selection must return to its first colour; checking just the new one
    // would miss a box left as it was.
    EXPECT_EQ(groundOf(lunch), unselected);
    EXPECT_EQ(groundOf(review), selected);
}

}
}
