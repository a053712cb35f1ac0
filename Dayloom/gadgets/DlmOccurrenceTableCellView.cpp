/*
 * Builds a list row for one event and words its details. init stores the event, makes the title
 * line with its dot, then stacks one label for each detail line; the strings are computed from the
 * event at that moment and are not refreshed later. The date and time lines share effectiveEndDate
 * and isMultiDayEvent, so they agree on whether the event spans days. Selection only swaps fonts,
 * colours and one of two dot images made in advance.
 */
#include "Dayloom/gadgets/DlmOccurrenceTableCellView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/dates/UxDateFormatter.h"
#include "jvkit/JvkEventSuggestionGenerator.h"
#include "jvkit/JvkSuggestionDescriptionGenerator.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/ZebAddresses.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebSuggestedEventMonitor.h"
#include "zebdraw/ZebDrawImageRendering.h"

namespace dayloom {
namespace {

using Zone = std::optional<UxTimeZone>;

constexpr double dotMargin = 8;
constexpr double verticalMargin = 9;
constexpr double dotSize = 10;

// A birthday calendar has one fixed image, whether selected or not. An event without a calendar
// gets a grey dot.
Ref<UxImage> makeDot(const Ref<PnCalendar>& calendar, bool isSelected)
{
    if (calendar && calendar->type() == PnCalendarType::Birthday)
        return ZebDrawImageRendering::birthdayDotImage();
    const auto color = ZebDrawOccurrenceColor::colorForRwColor(calendar ? calendar->color() : UxColor::grayColor());
    // The dot is asked for at 10 when selected and 8 otherwise, then centred on a canvas of 10 by
    // 10 in both cases, so the title does not shift when the selection changes.
    const auto dot = ZebDrawImageRendering::dotImageForOccurrenceColor(
        color, isSelected ? dotSize : dotSize - 2, 1, {.selected = isSelected});
    return make<UxImage>(UxSize{dotSize, dotSize},
        [dot](UxGraphicsContext& context, UxRect rect) { context.drawImage(*dot, rect.centering(dot->size())); });
}

Ref<UxTextField> makeLabel(std::string text, double fontSize)
{
    const auto label = make<DlmLabel>();
    label->setStringValue(std::move(text));
    label->setFont(UxFont::systemFontOfSize(fontSize));
    label->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    return label;
}

std::string dateString(UxDate date, const Zone& zone = {})
{
    UxDateFormatter formatter;
    formatter.setTimeZone(zone.value_or(ZebChronometry::activeTimeZone()));
    formatter.setDateStyle(UxDateFormatterStyle::Full);
    // Lets days close to the present read as words such as "Today" instead of a full date.
    formatter.setDoesRelativeDateFormatting(true);
    formatter.setFormattingContext(UxFormattingContext::Standalone);
    return formatter.stringFromDate(date);
}

std::string timeString(UxDate date, const Zone& zone)
{
    return localizedStringForEventTimeInTimeZone(date, zone.value_or(ZebChronometry::activeTimeZone()));
}

std::string clarified(const std::string& text, const UxTimeZone& zone, UxDate date)
{
    // The abbreviation is looked up for the date in question, since a zone can have a different
    // one in summer.
    return stringWithFormat(
        localizedString("Date format with timezone %@ (%@)", "%@ (%@)"), text, zone.abbreviationForDate(date));
}

std::string clarifiedIfNecessary(const std::string& text, const Zone& zone, UxDate date)
{
    // The test is false for a missing zone, so the zone is dereferenced only when there is one.
    return DlmOccurrenceUtilities::shouldClarifyTimeZone(zone) ? clarified(text, *zone, date) : text;
}

std::string dateAndTimeString(UxDate date, const Zone& zone)
{
    return clarifiedIfNecessary(
        stringWithFormat(localizedString("%@  %@"), dateString(date, zone), timeString(date, zone)), zone, date);
}

std::string locationLine(const PnEvent& event)
{
    const auto place = event.structuredLocation();
    // The title of the structured place is preferred; the plain location text fills in when the
    // place is missing or its title is empty.
    auto text = place ? place->title().value_or("") : "";
    if (text.empty())
        text = event.location().value_or("");
    // The pair must be replaced first: otherwise "a\r\nb" would become "a, , b" instead of "a, b".
    for (const auto lineBreak : {"\r\n", "\n", "\r"})
        text = replacingOccurrences(text, lineBreak, ", ");
    return text;
}

std::string inviteesLine(const PnEvent& event)
{
    auto others = event.attendees();
    std::erase_if(others, [](const auto& attendee) { return attendee->isCurrentUser(); });
    // The current user does not count. Three attendees including the user give the count 2, and
    // zero others also take this form; only a single other person is named.
    if (others.size() != 1) {
        return stringWithFormat(localizedString("%@ Invitees"),
            UxNumberFormatter::localizedStringFromNumberInText(static_cast<double>(others.size())));
    }
    auto name = DlmPnIdentityUtils::displayNameForIdentity(*others.front()).value_or("");
    // Without a display name, the address from the participant's URL stands in, with its mailto
    // prefix removed.
    if (const auto url = others.front()->URL(); url && name.empty())
        name = stringRemovingMailto(url->absoluteString());
    return stringWithFormat(localizedString("Invitees: %@"), name);
}

}

void DlmOccurrenceTableCellView::init(Ref<PnEvent> event, DlmOccurrenceHiddenFields hidden, DlmOccurrenceType type)
{
    UxTableCellView::init();
    // The event has to be stored before the title and detail lines are made, as both read it.
    _event = std::move(event);
    _buildTitleLine(type);

    auto above = _titleField;
    for (auto& line : _detailLines(hidden)) {
        const auto label = makeLabel(std::move(line), 11);
        addSubview(label);
        // Each label hangs from the one above: 4 points below the title, then 1 point between
        // details.
        addConstraints({label->leadingAnchor().constraintEqualTo(_titleField->leadingAnchor()),
            label->trailingAnchor().constraintEqualTo(_titleField->trailingAnchor()),
            label->topAnchor().constraintEqualTo(above->bottomAnchor(), above == _titleField ? 4 : 1)});
        _detailsFields.push_back(above = label);
    }
    // Closes the vertical chain, so the content determines the cell's height. With no details, the
    // title itself is the last line.
    addConstraint(bottomAnchor().constraintEqualTo(above->bottomAnchor(), verticalMargin));
    // Applies the initial fonts and colours. It comes last because it touches the title, the dot
    // and the detail labels.
    setBackgroundStyle(UxBackgroundStyle::Normal);
}

std::string DlmOccurrenceTableCellView::topTimeFieldString() const
{
    const auto start = _event->startDate();
    // Without a start the line is empty. An event within one day, or without an end, shows just
    // its start date, in the active zone.
    if (!start || !isMultiDayEvent())
        return start ? dateString(*start) : std::string();
    // All-day dates are formatted without the event's zone, while timed ones include the time and
    // use that zone.
    return stringWithFormat(localizedString("%@ to"),
        _event->isAllDay() ? dateString(*start) : dateAndTimeString(*start, _event->timeZone()));
}

std::string DlmOccurrenceTableCellView::bottomTimeFieldString() const
{
    const auto start = _event->startDate();
    const auto end = effectiveEndDate();
    if (!start || !end)
        return {};
    const auto startZone = _event->timeZone();
    // An event with no end zone of its own is taken to end in the zone where it starts.
    const auto endZone = _event->endTimeZone() ? _event->endTimeZone() : startZone;
    // A timed event with an end location skips this branch, so it shows its two times even across
    // several days.
    if (isMultiDayEvent() && !_event->endLocation())
        return _event->isAllDay() ? dateString(*end) : dateAndTimeString(*end, endZone);
    if (_event->isAllDay())
        return localizedString("all-day");

    const auto format = localizedString("%@ to %@");
    const auto from = timeString(*start, startZone);
    const auto to = timeString(*end, endZone);
    // When the zones differ, both times carry their own abbreviation, as in "9:00 (GMT) to 12:00
    // (CET)", whatever the active zone is.
    if (startZone && endZone && !startZone->isEquivalentTo(*endZone))
        return stringWithFormat(format, clarified(from, *startZone, *start), clarified(to, *endZone, *end));
    // With a common zone, one abbreviation after the whole range is enough, and only if the zone
    // needs clarifying.
    return clarifiedIfNecessary(stringWithFormat(format, from, to), startZone, *start);
}

std::string DlmOccurrenceTableCellView::suggestionString() const
{
    const auto origin = _event->localCustomObjectForKey(JvkSuggestionsOriginBundleIdKey);
    // An event with no recorded origin still gets a description, made without an application name.
    return JvkSuggestionDescriptionGenerator::brandedOriginDescriptionStringWithAppName(
        origin ? ZebSuggestedEventMonitor::appNameForBundleID(*origin) : std::nullopt);
}

bool DlmOccurrenceTableCellView::isSuggestedEvent() const
{
    return _event->suggestionInfo().has_value();
}

std::optional<UxDate> DlmOccurrenceTableCellView::effectiveEndDate() const
{
    const auto end = _event->endDate();
    // If an all-day event on 3 May ends at 4 May 00:00, stepping back by 1 puts the end on 3 May,
    // so the event counts as one day. The end of a timed event is used as it is.
    return end && _event->isAllDay() ? *end - 1 : end;
}

bool DlmOccurrenceTableCellView::isMultiDayEvent() const
{
    const auto start = _event->startDate();
    const auto end = effectiveEndDate();
    // An event that lacks either date counts as a single day.
    return start && end && !isSameDayAsDate(*start, *end);
}

// Needs the title field and the dot view, so it can run only after _buildTitleLine.
void DlmOccurrenceTableCellView::setBackgroundStyle(UxBackgroundStyle style)
{
    const bool isSelected = style == UxBackgroundStyle::Emphasized;
    _titleField->setFont(UxFont::systemFontOfSize(13, isSelected ? UxFontWeight::Medium : UxFontWeight::Regular));
    _titleField->setTextColor(isSelected ? UxColor::whiteColor() : UxColor::labelColor());
    for (const auto& label : _detailsFields)
        label->setTextColor(isSelected ? UxColor::whiteColor() : UxColor::secondaryLabelColor());
    _dotImageView->setImage(isSelected ? _selectedDotImage : _dotImage);
    UxTableCellView::setBackgroundStyle(style);
}

void DlmOccurrenceTableCellView::_buildTitleLine(DlmOccurrenceType type)
{
    // The default applies to an absent title only; an empty one stays empty.
    auto title = _event->title().value_or(localizedString("New Event"));
    if (type == DlmOccurrenceType::Tentative)
        title = stringWithFormat(localizedString("Maybe: %@"), title);
    _titleField = makeLabel(std::move(title), 13);

    _dotImage = makeDot(_event->calendar(), false);
    _selectedDotImage = makeDot(_event->calendar(), true);
    _dotImageView = UxImageView::withImage(_dotImage);
    ZebAutoLayoutBeIntrinsicWidth(*_dotImageView);

    addSubview(_dotImageView);
    addSubview(_titleField);
    // Aligning the baselines ties the dot vertically to the title, so only the title needs a top
    // constraint. With a dot 10 points wide, the title starts at 8 + 10 + 7 = 25.
    DlmAutoLayout::installConstraintsWithVisualFormat("H:[dotView]-(7)-[titleField]-(12)-|",
        {{"dotView", _dotImageView}, {"titleField", _titleField}}, {}, UxLayoutFormatOptions::AlignAllLastBaseline);
    // The top constraint is one step below required, so it can give way when a height imposed on
    // the cell conflicts with it.
    addConstraints({_dotImageView->leadingAnchor().constraintEqualTo(leadingAnchor(), dotMargin),
        _titleField->topAnchor().constraintEqualTo(topAnchor(), verticalMargin, UxLayoutPriorityRequired - 1)});
}

std::vector<std::string> DlmOccurrenceTableCellView::_detailLines(DlmOccurrenceHiddenFields hidden) const
{
    std::vector<std::string> lines;
    // The plain location decides whether there is a line at all, although locationLine prefers the
    // structured place for its text.
    if (!hidden.location && !_event->location().value_or("").empty())
        lines.push_back(locationLine(*_event));
    // The date and time lines are hidden independently and are added even when their text is
    // empty, as for an event without dates.
    if (!hidden.date)
        lines.push_back(topTimeFieldString());
    if (!hidden.time)
        lines.push_back(bottomTimeFieldString());
    if (!hidden.attendees && _event->hasAttendees())
        lines.push_back(inviteesLine(*_event));
    if (isSuggestedEvent())
        lines.push_back(suggestionString());
    return lines;
}

}
