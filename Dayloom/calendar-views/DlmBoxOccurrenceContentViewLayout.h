#pragma once

#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"

#include <map>

namespace dayloom {

/// The constraints of a box: those it keeps by name, those of its present arrangement, and every one it has made
/// from a visual format, so that each is made once and installed again when its views come back.
struct DlmBoxOccurrenceContentView::Layout {
    explicit Layout(DlmBoxOccurrenceContentView& box);

    const UxLayoutConstraints& constraintsWithVisualFormat(
        std::string_view format, UxLayoutFormatOptions options = UxLayoutFormatOptions::None);
    void addConstraintsWithVisualFormat(
        std::string_view format, UxLayoutFormatOptions options = UxLayoutFormatOptions::None);

    void addTitleConstraints(const UxLayoutConstraints& constraints);
    void removeExistingTitleFieldConstraints();
    /// These join the title's list but wait for the next `addTitleConstraints` to be installed.
    void addAccountConstraintsInvolvingTitle(const UxLayoutConstraints& constraints);
    void addStatusConstraintsInvolvingTitle(const UxLayoutConstraints& constraints);
    /// The account dot before the title and the icon row after it, for those that are shown.
    void tieShownIconsToTitle();
    /// They leave the title's list; their views take them out of the box.
    void removeAccountConstraintsInvolvingTitle();
    void removeStatusConstraintsInvolvingTitle();
    void addLocationConstraints(const UxLayoutConstraints& constraints);
    void removeExistingLocationFieldConstraints();
    void addTitleFieldIfNeeded();
    /// Each makes the constraints that tie the view, once there is one.
    void adoptAccountView(UxView& account);
    void adoptStatusView(UxView& status);
    void adoptTravelBand(DlmBoxOccurrenceTravelTimeView& band);

    /// The sizes that decide an arrangement.
    struct Measures {
        UxRect inner;
        double accountWidth = 0;
        double statusWidth = 0;
        double rowHeight = 0;
        double available = 0;
    };
    /// What an arrangement hides because it does not fit.
    struct Hiding {
        bool time = false;
        bool title = false;
        bool location = false;
        /// Not even one line fits: the tile alone is left.
        bool everything = false;
    };
    /// The title centred on one line, with no time above it.
    Hiding arrangeOneRow(const Measures& measures);
    /// An optional time above a title that may wrap, and the location beside or beneath it.
    Hiding arrangeRows(const Measures& measures);
    void removeStartAndEndTimes();
    /// The room that the account view and the status row take beside a line of text.
    double widthBesideText(const Measures& measures) const;

    DlmBoxOccurrenceContentView& box;
    UxLayoutViews views;
    const UxLayoutMetrics& metrics;
    std::map<std::string, std::map<unsigned, UxLayoutConstraints>, std::less<>> cachedConstraints;

    Ref<UxLayoutConstraint> centeringTitle;
    Ref<UxLayoutConstraint> centeringAccount;
    Ref<UxLayoutConstraint> centeringStatus;
    Ref<UxLayoutConstraint> travelTimePosition;
    Ref<UxLayoutConstraint> accountVerticalOffsetFromTime;
    Ref<UxLayoutConstraint> accountVerticalOffsetFromTitle;
    Ref<UxLayoutConstraint> accountVerticalOffsetFromTop;
    Ref<UxLayoutConstraint> pinningTopAlignmentViewToTop;
    Ref<UxLayoutConstraint> pinningTopAlignmentViewToTravel;
    Ref<UxLayoutConstraint> pushingDownTopAlignmentView;
    Ref<UxLayoutConstraint> titleInset;
    Ref<UxLayoutConstraint> accountInset;
    Ref<UxLayoutConstraint> statusInset;
    Ref<UxLayoutConstraint> minTitleHeight;
    Ref<UxLayoutConstraint> maxTitleHeight;
    Ref<UxLayoutConstraint> maxLocationHeight;

    UxLayoutConstraints titleFieldConstraints;
    UxLayoutConstraints locationFieldConstraints;
    UxLayoutConstraints statusViewConstraintsInvolvingTitleField;
    UxLayoutConstraints accountViewConstraintsInvolvingTitleField;
};

inline bool isSubviewOf(const Ref<UxView>& view, const UxView& superview)
{
    return view && view->superview().get() == &superview;
}

}
