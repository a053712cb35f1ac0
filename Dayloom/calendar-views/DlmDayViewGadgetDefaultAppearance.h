/*
 * Answers the day widget's questions about its look. Metrics and formats are constants, while
 * three fonts and two colours come from fields that start with system values. The setters only
 * store a font and tell no view about it, so a new font shows once the widget asks for it again.
 */
#pragma once

#include "Dayloom/calendar-views/DlmDayViewGadgetAppearanceDelegate.h"
#include "basework/UxObject.h"

namespace dayloom {

/// The stock look of the day widget: fixed metrics, the system's colours and fonts that a host may change.
class DlmDayViewGadgetDefaultAppearance : public UxObject, public DlmDayViewGadgetAppearanceDelegate {
public:
    /// Bold 11 points for weight 5, else regular 12 points.
    UxFont fontForEventOccurrencesWithWeight(int weight) override;
    int backgroundStyle() override { return 1; }
    bool shouldShowTime() override { return true; }
    UxFont locationFont() override { return _locationFont; }
    UxFont titleFont() override { return _titleFont; }
    double heightBeforeFirstEvent() override { return 0; }
    double heightAfterLastEvent() override { return 0; }
    bool shouldDisplayTimeline() override { return true; }
    // The now label may use what the two outdents leave of this width, 76 - 5 - 2 = 69 points,
    // before it changes to the truncated format.
    double timelineWidth() override { return 76; }
    UxFont timelineFont() override { return _timelineFont; }
    // The window for a day without events is one hour longer than this: 2 gives three hours.
    unsigned numberOfEmptyHoursDisplayed() override { return 2; }
    // With a fixed hour height, a window of three hours is 3 * 44 = 132 points high.
    double hourHeight() override { return 44; }
    double hourLineOutdent() override { return 5; }
    // A box that ends on the hour loses this much height.
    double verticalOffset() override { return 1; }
    double horizontalOffset() override { return 1; }
    double hourLabelTopMargin() override { return 7.5; }
    double hourLabelWidth() override { return 25; }
    double hourLabelOutdent() override { return 2; }
    UxColor hourLineColor() override { return _hourLineColor; }
    std::string dateFormat() override { return "h a"; }
    UxColor nowLineColor() override { return _nowColor; }
    double nowLineHeight() override { return 1; }
    double nowCircleRadius() override { return 3; }
    std::string nowLabelFormat() override { return "h:mm a"; }
    std::string truncatedNowLabelFormat() override { return "h:mm"; }

    void setTimelineFont(const UxFont& font) { _timelineFont = font; }
    void setLocationFont(const UxFont& font) { _locationFont = font; }
    void setTitleFont(const UxFont& font) { _titleFont = font; }

    static constexpr UxTimeInterval numberOfSecondsBeforeFirstEvent() { return 3600; }
    static constexpr UxTimeInterval numberOfSecondsAfterLastEvent() { return 3600; }
    static UxFont _fontWithFontSize(double size, bool bold);

private:
    UxColor _nowColor = UxColor::systemRedColor();
    UxColor _hourLineColor = UxColor::quaternaryLabelColor();
    UxFont _timelineFont = UxFont::systemFontOfSize(11);
    UxFont _locationFont = UxFont::systemFontOfSize(11);
    UxFont _titleFont = UxFont::systemFontOfSize(12);
};

}
