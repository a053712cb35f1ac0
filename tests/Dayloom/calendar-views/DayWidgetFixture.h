#pragma once

#include "Dayloom/calendar-views/DlmDayViewAllDayView.h"
#include "Dayloom/calendar-views/DlmDayViewGadget.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetController.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetDefaultAppearance.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetOccurrence.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendarPreferences.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {

/// The stock appearance, with the optional answers that a test sets.
struct TestAppearance : DlmDayViewGadgetDefaultAppearance {
    double timelineWidth() override { return timeColumn; }
    bool isHourHeightFixed() override { return hourHeightIsFixed; }
    double allDayEventHeight() override { return allDayHeight; }
    double allDayTopInset() override { return allDayTop; }
    DlmDayViewDisplayType displayType() override { return type; }
    std::optional<UxDate> displayStart() override { return givenStart; }
    std::optional<UxDate> displayEnd() override { return givenEnd; }
    bool shouldDrawAllDaySeparator() override { return drawsSeparator; }
    bool shouldAlwaysDrawAllDayArea() override { return alwaysDrawsAllDayArea; }
    bool shouldDisplayPreviewEventsAsTentative() override { return previewsAreTentative; }
    bool shouldAllDayEventsShowColorBar() override { return showsColorBar; }

    double timeColumn = 76;
    bool hourHeightIsFixed = true;
    double allDayHeight = 20;
    double allDayTop = 2;
    DlmDayViewDisplayType type = DlmDayViewDisplayType::UpcomingEvents;
    std::optional<UxDate> givenStart;
    std::optional<UxDate> givenEnd;
    bool drawsSeparator = true;
    bool alwaysDrawsAllDayArea = false;
    bool previewsAreTentative = false;
    bool showsColorBar = false;
};

/// A widget on the fixture's store file, through a connection of its own, in a real window.
class DayWidgetFixture : public testing::Test, public WindowFixture, public StoreFixture {
protected:
    /// Sets the clock, then makes and shows the widget for that day, with its first fetch in.
    void showAt(std::string_view now, UxSize size = {320, 400})
    {
        UxClock::stopAt(dateAt(now));
        controller = DlmDayViewGadgetController::controllerWithAppearanceDelegate(appearance, [this] { ++mouseDowns; });
        gadget = controller->dayViewGadget();
        settle();
        gadget->addConstraint(gadget->widthAnchor().constraintEqualToConstant(size.width));
        showLoose(gadget, size);
        window->displayIfNeeded();
    }

    /// Lets the fetches finish and their lists reach the view, and lays it out.
    void settle()
    {
        UxRunLoop::runUntilIdle();
        if (window)
            window->displayIfNeeded();
    }

    /// Moves the clock on, firing what timers are due, and lays out.
    void advance(UxTimeInterval seconds)
    {
        UxClock::advance(seconds);
        settle();
    }

    std::vector<std::string> titles(const std::optional<DlmEventList>& events) const
    {
        std::vector<std::string> result;
        for (const auto& event : events.value_or(DlmEventList()))
            result.push_back(event->title().value_or(""));
        return result;
    }

    std::vector<std::string> boxTitles() const
    {
        std::vector<std::string> result;
        for (const auto& box : gadget->dayViewOccurrences())
            result.push_back(box->event()->title().value_or(""));
        return result;
    }

    std::string shownWindow() const
    {
        return clockText(*gadget->displayStart()) + " to " + clockText(*gadget->displayEnd());
    }

    Ref<TestAppearance> appearance = make<TestAppearance>();
    Ref<DlmDayViewGadgetController> controller;
    Ref<DlmDayViewGadget> gadget;
    int mouseDowns = 0;
};

}
