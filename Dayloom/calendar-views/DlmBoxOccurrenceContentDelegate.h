#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "paneforge/drawing/UxFont.h"
#include "pendra/PnForward.h"

namespace dayloom {

class DlmBoxOccurrenceContentView;
class UxImage;
class UxView;

/// The ground an event box stands on.
enum class DlmBoxBackgroundStyle { Light = 0, Dark = 1 };

/// What an event box asks of the grid that shows it. Every answer is asked for afresh when it is needed; the bodies
/// give the answers of a grid that has no opinion.
class DlmBoxOccurrenceContentDelegate {
public:
    virtual ~DlmBoxOccurrenceContentDelegate() = default;

    /// The grid's y of the moment, in the coordinates of the box's frame.
    virtual double yValueInDayGridForDate(UxDate date) = 0;
    virtual Ref<UxView> dayGridView() = 0;

    /// None for the event's own.
    virtual std::optional<UxDate> startDateForOccurrence(const DlmBoxOccurrenceContentView&) { return {}; }
    virtual std::optional<UxDate> endDateForOccurrence(const DlmBoxOccurrenceContentView&) { return {}; }
    virtual bool shouldOccurrenceDrawSelected(const DlmBoxOccurrenceContentView&) { return false; }
    virtual bool shouldOccurrenceDrawDimmed(const DlmBoxOccurrenceContentView&) { return false; }
    virtual bool shouldOccurrenceShowTravelTime(const DlmBoxOccurrenceContentView&) { return true; }
    /// Start and end on the title's line, when the box has room for one line only.
    virtual bool shouldOccurrenceShowStartEndTime(const DlmBoxOccurrenceContentView&) { return false; }
    /// Keeps the text in the part of the box that the enclosing scroll view shows.
    virtual bool shouldOccurrenceInsetForEnclosingScrollView(const DlmBoxOccurrenceContentView&) { return false; }
    /// False while the box shows a later day of an event that began earlier.
    virtual bool occurrenceBeginsOnThisDate() { return true; }
    virtual bool shouldDragCompletionProposeNewTime() { return false; }
    /// None for the y of the box's frame.
    virtual std::optional<double> properYInDayGridForOccurrence(const DlmBoxOccurrenceContentView&) { return {}; }
    virtual std::optional<double> currentYInDayGridForOccurrence(const DlmBoxOccurrenceContentView&) { return {}; }
    virtual DlmBoxBackgroundStyle backgroundStyle() { return DlmBoxBackgroundStyle::Light; }
    virtual bool shouldShowTime() { return true; }
    virtual bool shouldAlwaysShowColorBar() { return false; }
    virtual bool isProposal() { return false; }
    /// None for the standard look of event text.
    virtual std::optional<UxFont> locationFont() { return {}; }
    virtual std::optional<UxFont> titleFont() { return {}; }
    virtual std::optional<UxFont> timeFont() { return {}; }
    virtual std::optional<UxFont> timeZoneFont() { return {}; }
    /// None for the reply of the event's own attendee.
    virtual std::optional<PnParticipantStatus> myParticipantStatus() { return {}; }
    virtual bool shouldShowNewDotForOccurrence(const DlmBoxOccurrenceContentView&) { return false; }
    /// Null for the standard blue dot.
    virtual Ref<UxImage> customImageForNewDot() { return nullptr; }
    virtual bool occurrenceWantsTentativeAppearance(const DlmBoxOccurrenceContentView&) { return false; }
};

}
