/*
 * Builds one row of an event list from labels in columns, ties them together with layout
 * constraints and fills them from an event. The init without arguments creates the views, and the
 * methods that fill or colour the row write straight to them, so it has to run first. The start
 * time shares a baseline with the title, and the end time with the location. Selecting changes
 * only the background and dimming only the text colours, so the two can be combined freely.
 */
#include "Dayloom/calendar-views/DlmDayViewListView.h"

#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/views/LxLayer.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

// Both the fixed width of the column and the limit beyond which an all-day date loses its year.
constexpr double timeColumnWidth = 50;

Ref<DlmLabel> label(UxFont font, UxTextAlignment alignment)
{
    auto label = make<DlmLabel>();
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

// A clear container; the calendar bar is one too and gets its colour through its layer.
Ref<DlmLayerBackedView> column()
{
    return make<DlmLayerBackedView>(UxColor::clearColor(), false);
}

/// White 0.9 on light paper, and as faint a line on dark.
UxColor dividerColor()
{
    return UxColor::adaptive(RwColor{0.9, 0.9, 0.9, 1}, RwColor{0.22, 0.22, 0.22, 1});
}

}

Ref<DlmDayViewListView> DlmDayViewListView::viewWithEvent(const Ref<PnEvent>& event)
{
    return make<DlmDayViewListView>(event);
}

void DlmDayViewListView::init()
{
    UxView::init();
    // The row is placed by constraints, and ones made from its autoresizing mask would conflict
    // with them. The same holds for the columns below.
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // Digits of equal width keep the times of neighbouring rows in line.
    const auto timeFont = UxFont{.pointSize = 9, .hasMonospacedDigits = true};
    // Times stand against the bar, so on the side that their column ends on.
    _startTimeField = label(timeFont, UxTextAlignment::Trailing);
    _endTimeField = label(timeFont, UxTextAlignment::Trailing);
    _titleField = label(UxFont::systemFontOfSize(11), UxTextAlignment::Natural);
    _locationField = label(UxFont::systemFontOfSize(9), UxTextAlignment::Natural);

    _timeView = column();
    _calendarColorView = column();
    _eventView = column();
    const auto divider = make<DlmLayerBackedView>(dividerColor(), false);
    for (const auto& view : std::initializer_list<Ref<UxView>>{_timeView, _calendarColorView, _eventView, divider}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    _timeView->addSubview(_startTimeField);
    _timeView->addSubview(_endTimeField);
    _eventView->addSubview(_titleField);
    _eventView->addSubview(_locationField);

    // The labels have no text yet, so these sizes reflect their fonts and not an event's words.
    const auto start = _startTimeField->intrinsicContentSize();
    const auto end = _endTimeField->intrinsicContentSize();
    _timeView->setIntrinsicContentSize({std::max(start.width, end.width), start.height + end.height});
    // The bar has no height of its own; the vertical constraints stretch it.
    _calendarColorView->setIntrinsicContentSize({2, UxViewNoIntrinsicMetric});
    const auto title = _titleField->intrinsicContentSize();
    const auto location = _locationField->intrinsicContentSize();
    _eventView->setIntrinsicContentSize({std::max(title.width, location.width), title.height + location.height});

    // The keys are the names used in the format strings below, so a renamed view must change in
    // both places.
    const UxLayoutViews views{{"_startTimeField", _startTimeField.get()}, {"_endTimeField", _endTimeField.get()},
        {"_timeView", _timeView.get()}, {"_calendarColorView", _calendarColorView.get()},
        {"_titleField", _titleField.get()}, {"_locationField", _locationField.get()}, {"_eventView", _eventView.get()},
        {"divider", divider.get()}};
    // The constraints go on the view that is passed, which must contain the views that the format
    // names.
    const auto install = [&](UxView& view, std::string_view format, UxLayoutFormatOptions options = {}) {
        view.addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
            format, options, {{"timeColumnWidth", timeColumnWidth}}, views));
    };
    // A free gap on the leading side and none on the trailing one hold the time against the bar,
    // however short it is.
    install(*_timeView, "H:|-(>=0)-[_startTimeField]|");
    install(*_timeView, "H:|-(>=0)-[_endTimeField]|");
    install(*_timeView, "V:|[_startTimeField]-(>=0)-[_endTimeField]|", UxLayoutFormatOptions::AlignAllTrailing);
    install(*_eventView, "H:|[_titleField]-(>=0)-|");
    install(*_eventView, "H:|[_locationField]-(>=0)-|");
    install(*_eventView, "V:|[_titleField]-(>=0)-[_locationField]|", UxLayoutFormatOptions::AlignAllLeading);
    // The event column starts 50 + 4 + 2 + 4 = 60 points in and may end short of the trailing
    // edge, but never closer than 1 point.
    install(*this, "H:|[_timeView(==timeColumnWidth)]-4-[_calendarColorView(==2)]-4-[_eventView]-(>=1)-|");
    install(*this, "H:|[divider]|");
    // The gaps are minimums, because the baselines below decide where the times sit.
    install(*this, "V:|-(>=2)-[_timeView]-(>=2)-[divider]|");
    // Aligned by baseline, a time of 9 points stands on the same line as a title of 11.
    addConstraint(_startTimeField->lastBaselineAnchor().constraintEqualTo(_titleField->lastBaselineAnchor()));
    addConstraint(_endTimeField->lastBaselineAnchor().constraintEqualTo(_locationField->lastBaselineAnchor()));
    install(*this, "V:|-2-[_calendarColorView]-2-[divider(==1)]|");
    // Fixed gaps make this column set the row's height: 3 + 4 and the divider's 1 add 8 points to
    // it.
    install(*this, "V:|-3-[_eventView]-4-[divider]|");
    // Gives the labels their first colours, so it has to come after they are made.
    setDimmed(false);
}

void DlmDayViewListView::init(const Ref<PnEvent>& event)
{
    init();
    if (event)
        updateWithEvent(event);
}

void DlmDayViewListView::init(const Ref<PnEvent>& event, bool, bool, bool)
{
    init(event);
}

// Replaces every text and the bar's colour, so that nothing of an earlier event is left when a row
// is used again.
void DlmDayViewListView::updateWithEvent(const Ref<PnEvent>& event)
{
    _event = event;
    if (!event)
        return;
    const auto start = event->startDate().value_or(UxDate());
    const auto time = [](UxDate date) {
        return UxDateFormatter::localizedStringFromDate(date, UxDateFormatterStyle::None, UxDateFormatterStyle::Short);
    };
    if (event->isAllDay()) {
        _startTimeField->setStringValue(localizedString("all-day label", "all-day"));
        _endTimeField->setStringValue(
            UxDateFormatter::localizedStringFromDate(start, UxDateFormatterStyle::Short, UxDateFormatterStyle::None));
        // Where the locale's short date is wider than the time column (a four-digit year first), the day's list
        // needs no year to tell the day.
        if (_endTimeField->intrinsicContentSize().width > timeColumnWidth) {
            UxDateFormatter formatter;
            // The template names only the parts, month and day; their order and separator come
            // from the locale, such as 3/14 or 14.3.
            formatter.setLocalizedDateFormatFromTemplate("Md");
            _endTimeField->setStringValue(formatter.stringFromDate(start));
        }
    } else {
        _startTimeField->setStringValue(time(start));
        // Without an end the start is shown twice.
        _endTimeField->setStringValue(time(event->endDate().value_or(start)));
    }
    const auto calendar = event->calendar();
    _calendarColorView->layer()->setBackgroundColor(calendar ? UxColor(calendar->color()) : UxColor::clearColor());
    const auto title = event->title().value_or("");
    // A space stands in for a missing or empty title, so this label always has a line of text.
    _titleField->setStringValue(title.empty() ? " " : title);
    const auto location = event->location();
    // With "Room 4" on the first line and a street on the second, only "Room 4" is shown. Without
    // a line break, find returns npos and substr keeps the whole text.
    _locationField->setStringValue(location ? location->substr(0, location->find('\n')) : " ");
}

void DlmDayViewListView::setSelected(bool selected)
{
    _selected = selected;
    layer()->setBackgroundColor(selected ? UxColor::secondarySelectedControlColor() : UxColor::clearColor());
}

// Moves each text down one level, so the title and start time stay stronger than the location and
// end time in both states.
void DlmDayViewListView::setDimmed(bool dimmed)
{
    _dimmed = dimmed;
    const auto strong = dimmed ? UxColor::secondaryLabelColor() : UxColor::labelColor();
    const auto faint = dimmed ? UxColor::tertiaryLabelColor() : UxColor::secondaryLabelColor();
    _titleField->setTextColor(strong);
    _startTimeField->setTextColor(strong);
    _locationField->setTextColor(faint);
    _endTimeField->setTextColor(faint);
}

UxSize DlmDayViewListView::intrinsicContentSize() const
{
    const auto time = _timeView->intrinsicContentSize();
    const auto events = _eventView->intrinsicContentSize();
    // A column without an intrinsic width counts as the metric itself, as its constraints make up for it.
    const double width = time.width + _calendarColorView->intrinsicContentSize().width + events.width;
    // NaN is tested first, because std::max returns its first argument when that is NaN, and the
    // height of the event column would be lost.
    return {width, std::isnan(time.height) ? events.height : std::max(time.height, events.height)};
}

}
