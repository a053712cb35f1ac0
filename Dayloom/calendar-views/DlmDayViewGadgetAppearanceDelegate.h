#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxFont.h"

#include <optional>
#include <string>

namespace dayloom {

/// How the day widget shows a window of the day.
enum class DlmDayViewDisplayType {
    /// From the events still to come, showing those that have not ended.
    UpcomingEvents = 0,
    /// From `displayStart` to `displayEnd`, showing the events that start or end inside.
    GivenWindow = 1,
    /// As for upcoming events, but showing every timed event.
    AllEvents = 2,
};

/// Every metric, colour, font and format of the day widget. The operations with a body may be left out; their body
/// gives what the widget then uses. Sizes are in points.
class DlmDayViewGadgetAppearanceDelegate {
public:
    virtual ~DlmDayViewGadgetAppearanceDelegate() = default;

    /// For event text; no view of the library asks for it.
    virtual UxFont fontForEventOccurrencesWithWeight(int weight) = 0;
    /// The event boxes' background; 1 is dark.
    virtual int backgroundStyle() = 0;
    virtual bool shouldShowTime() = 0;
    virtual UxFont locationFont() = 0;
    virtual UxFont titleFont() = 0;
    /// Space above the window's first hour.
    virtual double heightBeforeFirstEvent() = 0;
    /// Space below the window's last hour.
    virtual double heightAfterLastEvent() = 0;
    virtual bool shouldDisplayTimeline() = 0;
    /// The time column at the leading side: boxes begin after it.
    virtual double timelineWidth() = 0;
    /// Of hour labels, the now label and the empty day's text.
    virtual UxFont timelineFont() = 0;
    /// How many hours an empty day shows after the start of the current one.
    virtual unsigned numberOfEmptyHoursDisplayed() = 0;
    /// Of one hour, while the hour height is fixed.
    virtual double hourHeight() = 0;
    /// How far hour lines and the now line reach into the time column.
    virtual double hourLineOutdent() = 0;
    /// Taken off boxes at whole hours and where two touch.
    virtual double verticalOffset() = 0;
    /// Inset of boxes at both sides.
    virtual double horizontalOffset() = 0;
    virtual double hourLabelTopMargin() = 0;
    virtual double hourLabelWidth() = 0;
    /// Between an hour label's trailing edge and the start of the hour lines.
    virtual double hourLabelOutdent() = 0;
    virtual UxColor hourLineColor() = 0;
    virtual std::string dateFormat() = 0;
    /// Of the now line, its circle and its label.
    virtual UxColor nowLineColor() = 0;
    virtual double nowLineHeight() = 0;
    virtual double nowCircleRadius() = 0;
    virtual std::string nowLabelFormat() = 0;
    /// The now label's format when the full one would reach the now line.
    virtual std::string truncatedNowLabelFormat() = 0;

    virtual double allDayEventHeight() { return 20; }
    virtual double allDayInsetBetweenEvents() { return 2; }
    virtual double allDayTopInset() { return 2; }
    virtual double allDayBottomInset() { return 2; }
    virtual DlmDayViewDisplayType displayType() { return DlmDayViewDisplayType::UpcomingEvents; }
    /// Only for the given window; it is brought to a whole hour. None stands for now.
    virtual std::optional<UxDate> displayStart() { return std::nullopt; }
    /// Only for the given window; it is brought to a whole hour. None stands for the window's start.
    virtual std::optional<UxDate> displayEnd() { return std::nullopt; }
    /// Otherwise the window is stretched over the height that the widget has.
    virtual bool isHourHeightFixed() { return true; }
    virtual bool shouldDrawAllDaySeparator() { return true; }
    virtual double allDaySeparatorHeight() { return 3; }
    /// Asked once, when the widget is made.
    virtual UxColor allDaySeparatorColor() { return UxColor::lightGrayColor(); }
    /// Keeps the separator when there are no all-day events.
    virtual bool shouldAlwaysDrawAllDayArea() { return false; }
    /// Shows the now indicator, and hides hour labels within 15 minutes of now.
    virtual bool shouldDisplayCurrentTime() { return true; }
    virtual bool shouldDisplayPreviewEventsAsTentative() { return false; }
    /// For every box of the widget, timed or all-day.
    virtual bool shouldAllDayEventsShowColorBar() { return false; }
};

}
