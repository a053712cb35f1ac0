#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxTimeZone.h"

#include <array>

namespace dayloom {

class PnEvent;

/// An offset in points for each whole font size from 8 to 16.
struct DlmFontSizeOffsets {
    /// 0 for any other size.
    int forFontSize(double pointSize) const;

    std::array<int, 9> offsets;
};

/// What the views that show events share.
class DlmOccurrenceUtilities {
public:
    /// The nudge that makes a day number look centred; 0 for most.
    static double horizontalStringAdjustment(std::string_view number);

    /// From the bottom of a line of text to the bottom of a small icon beside it.
    static constexpr DlmFontSizeOffsets dotIconTextDifferencesForFontSize()
    {
        return {{-2, -2, -3, -3, -3, -3, -3, -4, -4}};
    }
    /// Between the line of the time and that of the title.
    static constexpr DlmFontSizeOffsets timeTitleDifferenceForFontSize() { return {{0, 0, -1, -1, 0, 0, 0, -1, -1}}; }
    static constexpr DlmFontSizeOffsets lineHeightPaddingForFontSize() { return {{1, 1, 0, 0, 1, 1, 1, 1, 1}}; }

    /// Whether the zone is a place whose clocks differ from those of the active zone. Main thread only.
    static bool shouldClarifyTimeZone(const std::optional<UxTimeZone>& zone);
    static bool shouldEventClarifyTimeZoneTime(const PnEvent& event);

    /// The time in the active zone, or in the event's own if it has one.
    static std::string stringForEvent(const PnEvent& event, UxDate time, bool inEventTimeZone);
};

/// How far to move a day number such as "17" to the right for it to look centred, to whole pixels of the screen.
double ZebOffsetToCenterNumberWithFont(std::string_view number);

/// Whether the host is one of the applications that show the day widget.
bool DlmIsRunningInWidgetApplication();

}
