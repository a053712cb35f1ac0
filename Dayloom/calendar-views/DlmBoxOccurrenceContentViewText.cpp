/*
 * Builds the strings of a box from its event and gives them to the title, location, time and
 * travel fields. A single set of attributes runs through the rebuild and is altered on the way, so
 * a font or colour set for one field carries into the next unless it is replaced. Each text is
 * compared with the one held before it is stored, and a difference asks for a new layout. The text
 * colour goes back to the caller, which tints the icons with it.
 */
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentViewLayout.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTextField.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTravelTimeView.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "basework/UxFormat.h"
#include "basework/UxStringComparison.h"
#include "pendra/PnEvent.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebStringAdditions.h"
#include "zebdraw/ZebDrawOccurrence.h"

namespace dayloom {
namespace {

/// The text of events that wait for a reply, were declined or were called off. On dark paper the grey is lighter,
/// so that it stays as far from the ground as on light paper.
UxColor tentativeGrey()
{
    // The first colour serves light paper, the second dark.
    return UxColor::adaptive(RwColor{100.0 / 255, 100.0 / 255, 100.0 / 255, 1}, RwColor{0.7, 0.7, 0.7, 1});
}

/// What is shown of the location: nothing when the title says it already.
std::string shownLocation(const PnEvent& event, const std::string& title)
{
    // The title of the structured location goes before the plain location, which is used when the
    // event has no such title.
    const auto structured = event.structuredLocation();
    auto location = structured && structured->title() ? structured->title() : event.location();
    if (!location)
        return {};
    auto trimmed = stringByTrimmingWhitespaceAndRemovingNewlines(*location);
    // Letter case is ignored: for the title "Lunch at Harbour Hall", the location "harbour hall"
    // gives an empty string.
    if (trimmed.empty() || rangeOfString(title, trimmed, UxCompareOptions::CaseInsensitive))
        return {};
    return trimmed;
}

/// Gives the first occurrence of the part the attributes, when the part is there.
void restyle(UxAttributedString& text, const std::string& part, const UxTextAttributes& attributes)
{
    if (const auto range = rangeOfString(text.string(), part))
        text.setAttributes(attributes, *range);
}

}

UxColor DlmBoxOccurrenceContentView::newCurrentTextColor() const
{
    // The order of the tests sets the precedence: a selected box has white text even when its
    // event is declined or cancelled.
    if (isSelected())
        return UxColor::whiteColor();
    const bool isCanceled = _event && _event->status() == PnEventStatus::Canceled;
    // These states give up the calendar's colour for grey; dimming then lowers only the opacity,
    // to 0.75 here and to 0.7 for the calendar's colour below.
    if (isCanceled || myParticipantStatus() == PnParticipantStatus::Declined || wantsTentativeAppearance())
        return isDimmed() ? tentativeGrey().colorWithAlphaComponent(0.75) : tentativeGrey();
    const auto color = _color.value_or(ZebDrawOccurrenceColor::colorForRwColor(UxColor::grayColor()));
    if (isDimmed())
        return color.foregroundColor().colorWithAlphaComponent(0.7);
    return color.foregroundColor();
}

void DlmBoxOccurrenceContentView::rebuildString()
{
    _updateIconPictures(_rebuildText());
}

UxColor DlmBoxOccurrenceContentView::_rebuildText()
{
    const auto titleFont = this->titleFont();
    const bool isDark = backgroundStyle() == DlmBoxBackgroundStyle::Dark;
    // A missing font counts as size 0, so that losing or gaining one is also seen as a change.
    const double fontSize = titleFont ? titleFont->pointSize : 0;
    const bool hasNewFontSize = fontSize != _currentFontSize;
    if (hasNewFontSize) {
        _currentFontSize = fontSize;
        setNeedsLayout();
    }

    const auto color = newCurrentTextColor();
    const auto lineBreakMode = _titleIsMultiLine ? UxLineBreakMode::WordWrapping : UxLineBreakMode::TruncatingTail;
    // No font is passed here, because each field sets its own below when it has one.
    auto attributes = ZebDrawOccurrence::attributeDictionaryForFontRef(
        std::nullopt, lineBreakMode, color, _event && _event->status() == PnEventStatus::Canceled);
    if (isDark)
        attributes.foregroundColor = UxColor::labelColor();

    const auto title = stringByTrimmingWhitespaceAndRemovingNewlines(_event ? _event->title().value_or("") : "");
    if (titleFont)
        attributes.font = titleFont;
    // This has to be read before the field takes the new string, or the old title could no longer
    // be told from the new.
    const bool hasNewTitle = title != _titleField->stringValue();
    _titleField->setAttributedStringValue(UxAttributedString(title, attributes));
    if (hasNewFontSize || hasNewTitle) {
        // The preferred width is cleared before measuring, so that an earlier wrapping width does
        // not make the one-line size too tall.
        _titleField->setPreferredMaxLayoutWidth(0);
        _singleLineTitleSize = _titleField->intrinsicContentSize();
        // The maximum is raised before the minimum, so that the two never contradict each other.
        // If the maximum is 14 and a line now needs 18, the maximum becomes 18 first and the
        // minimum follows; a maximum that is already larger stays.
        if (_layout->maxTitleHeight->constant() < _singleLineTitleSize.height)
            _layout->maxTitleHeight->setConstant(_singleLineTitleSize.height);
        _layout->minTitleHeight->setConstant(_singleLineTitleSize.height);
        setNeedsLayout();
    }

    const auto location = _event ? shownLocation(*_event, title) : std::string();
    if (location != _locationField->stringValue())
        setNeedsLayout();
    if (const auto font = locationFont())
        attributes.font = font;
    if (isDark)
        attributes.foregroundColor = UxColor::secondaryLabelColor();
    _locationField->setAttributedStringValue(UxAttributedString(location, attributes));

    const auto start = startDate();
    const auto end = endDate();
    const auto activeZone = ZebChronometry::activeTimeZone();
    auto startText = localizedStringForEventTimeInTimeZone(start, activeZone);
    const auto endText = localizedStringForEventTimeInTimeZone(end, activeZone);
    // The prefix goes into `startText`, so it also reaches the clarified form and the comparison
    // that asks for layout.
    if (isProposal() && shouldDragCompletionProposeNewTime())
        startText = stringWithFormat(localizedString("PROPOSED: %@"), startText);

    const bool clarifies = _event && DlmOccurrenceUtilities::shouldEventClarifyTimeZoneTime(*_event);
    std::string startClarifier;
    std::string endClarifier;
    std::string timeText = startText;
    std::string endTimeText = endText;
    if (clarifies) {
        // Across a change of the clocks the end has another abbreviation than the start.
        const auto zone = *_event->timeZone();
        const auto clarifier = [&](UxDate date) {
            // With the formats as written, an event at 15:00 in the active zone whose own zone is
            // two hours behind gets "(13:00 GMT)", and the whole line reads "15:00 (13:00 GMT)".
            return stringWithFormat(localizedString("(%@ %@)"), localizedStringForEventTimeInTimeZone(date, zone),
                zone.abbreviationForDate(date));
        };
        startClarifier = clarifier(start);
        endClarifier = clarifier(end);
        const auto format = localizedString("time zone clarifier format %@ %@", "%@ %@");
        timeText = stringWithFormat(format, startText, startClarifier);
        endTimeText = stringWithFormat(format, endText, endClarifier);
    }
    // An empty end time gives an empty string, not a lone "ends".
    const auto endString =
        endTimeText.empty() ? std::string() : stringWithFormat(localizedString("ends %@", "ends %@"), endTimeText);
    if (const auto font = timeFont())
        attributes.font = font;

    if (_showsTravelTime) {
        // The colours come last: `setTravelType` puts in a new picture, and
        // `updateTravelTimeColors` has it tinted with the attributes set here.
        _travelTimeView->setStringAttributes(attributes);
        _travelTimeView->setTravelDuration(_event->travelDuration());
        const auto origin = _event->travelStartLocation();
        _travelTimeView->setTravelType(origin ? origin->routeType() : std::nullopt);
        updateTravelTimeColors();
    }

    UxAttributedString timeString(timeText, attributes);
    UxAttributedString endTimeString(endString, attributes);
    // The clarifiers are looked up in the finished strings, because a translated format may place
    // them anywhere. Only the font differs from the rest of the line.
    if (const auto zoneFont = timeZoneFont(); clarifies && zoneFont) {
        auto zoneAttributes = attributes;
        zoneAttributes.font = zoneFont;
        restyle(timeString, startClarifier, zoneAttributes);
        restyle(endTimeString, endClarifier, zoneAttributes);
    }
    // The end text is checked by itself, as it can change while the start stays the same.
    if (timeText != _timeField->stringValue() || timeText != _startTimeText.string()
        || endString != _endTimeText.string())
        setNeedsLayout();
    _timeField->setAttributedStringValue(timeString);
    // Both strings are kept even when the two optional fields are absent, and the next rebuild
    // compares against them.
    _startTimeText = timeString;
    _endTimeText = endTimeString;
    if (_startTimeField)
        _startTimeField->setAttributedStringValue(timeString);
    if (_endTimeField)
        _endTimeField->setAttributedStringValue(endTimeString);
    // This is the colour from before dark paper replaced it in the attributes, so the icons keep
    // the event's own colour there.
    return color;
}

}
