/*
 * Assembles a day widget from an all-day section, a separator and a timeline with hour lines,
 * event boxes and a marker for the current time. New data enters through dataChanged, which
 * refreshes the all-day section, settles the displayed time window and then rebuilds the
 * timeline's subviews from back to front. The geometry methods convert between dates and points
 * from the hour height, which is either fixed by the appearance or derived from that window. The
 * widget is also the content delegate of its boxes, answering their style questions from the
 * appearance in use. init has to run before the setters that forward to the all-day section.
 */
#include "Dayloom/calendar-views/DlmDayViewGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/calendar-views/DlmDayViewAllDayView.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetController.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetDefaultAppearance.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetOccurrence.h"
#include "Dayloom/calendar-views/DlmDayViewTimeLineView.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "Dayloom/calendar-views/DlmVibrantView.h"
#include "Dayloom/calendar-views/NowLabel.h"
#include "basework/UxFormat.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebDateLocalization.h"

#include <cmath>

namespace dayloom {

DlmDayViewGadget::DlmDayViewGadget() = default;
DlmDayViewGadget::~DlmDayViewGadget() = default;

void DlmDayViewGadget::init(UxRect frame, Ref<DlmDayViewGadgetAppearanceDelegate> appearanceDelegate)
{
    UxView::init(frame);
    _appearanceDelegate = std::move(appearanceDelegate);
    setTranslatesAutoresizingMaskIntoConstraints(false);

    _timelineView = make<DlmDayViewTimeLineView>();
    // Receives the delegate as given, possibly null. The all-day view then uses its own fallback
    // sizes, not the stock appearance that _appearance() supplies here.
    _allDayView = make<DlmDayViewAllDayView>(UxRect(), _appearanceDelegate);
    _allDayView->setController(_controller);
    // The all-day view stores this weakly, so parent and child do not keep each other alive.
    _allDayView->setBoxOccurrenceContentDelegate(
        std::static_pointer_cast<DlmBoxOccurrenceContentDelegate>(refTo(this)));
    _allDaySeparator = make<DlmLayerBackedView>(_appearance().allDaySeparatorColor(), true);
    addSubview(_timelineView);
    addSubview(_allDayView);
    addSubview(_allDaySeparator);

    // The keys must match the names in the format strings below, including the separator's, which
    // has no leading underscore.
    const UxLayoutViews views{
        {"_timelineView", _timelineView}, {"_allDayView", _allDayView}, {"allDaySeparator", _allDaySeparator}};
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[_timelineView]|", views);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[_allDayView]|", views);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[allDaySeparator]|", views);
    _allDaySeparatorHeightConstraint =
        _allDaySeparator->heightAnchor().constraintEqualToConstant(_allDaySeparatorHeight());
    addConstraint(_allDaySeparatorHeightConstraint);
    // The three views fill the height without gaps, so the widget's height is the sum of theirs.
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[_allDayView][allDaySeparator][_timelineView]|", views);

    _allDayView->layer()->setBackgroundColor(UxColor::withWhite(1, 0.1));
    // Created but not added at this point, so the 0 has no effect on the layout yet.
    _timeLineHeightConstraint = _timelineView->heightAnchor().constraintEqualToConstant(0);
}

void DlmDayViewGadget::setController(const Ref<DlmDayViewGadgetController>& controller)
{
    _controller = controller;
    // Dereferences the all-day view, so init must have run. Boxes take their mouse-down block
    // while being built, so existing ones change with the next dataChanged.
    _allDayView->setController(controller);
}

void DlmDayViewGadget::setDataSource(const Ref<DlmDayViewGadgetDataSource>& dataSource)
{
    _dataSource = dataSource;
    // Shows nothing new by itself; both sections read the source when dataChanged runs.
    _allDayView->setDataSource(dataSource);
}

void DlmDayViewGadget::setAppearanceDelegate(Ref<DlmDayViewGadgetAppearanceDelegate> appearanceDelegate)
{
    _appearanceDelegate = std::move(appearanceDelegate);
}

void DlmDayViewGadget::alignAllDayLabelToFirstOccurrence()
{
    _allDayView->alignAllDayLabelToFirstOccurrence();
}

std::optional<UxDate> DlmDayViewGadget::startOfDay() const
{
    const auto source = dataSource();
    return source ? source->startOfDay() : std::nullopt;
}

std::optional<UxDate> DlmDayViewGadget::endOfDay() const
{
    const auto source = dataSource();
    return source ? source->endOfDay() : std::nullopt;
}

// False without a source, without a list, with an empty list, or once the timed events have all
// finished. All-day events do not count.
bool DlmDayViewGadget::hasEventsToShow()
{
    const auto source = dataSource();
    const auto timed = source ? source->timedEvents() : std::nullopt;
    return timed && !timed->empty() && !_allTimedEventsHaveFinished;
}

void DlmDayViewGadget::dataChanged()
{
    _allDayView->dataChanged();
    // The bounds have to be settled first, since _rebuildGrid walks from _displayStart to
    // _displayEnd.
    _calculateDisplayBounds();
    _scheduleRefreshAfterDate(_nextRefreshDate);
    _scheduleNowIndicatorUpdate();

    // Subviews are taken out while the vectors still list them; the rebuild steps below clear
    // those vectors.
    for (const auto& box : _dayViewOccurrences)
        box->removeFromSuperview();
    for (const auto& line : _dayViewGridLines)
        line->removeFromSuperview();
    for (const auto& label : _dayViewGridLabels)
        label->removeFromSuperview();
    // The call creates line, circle and label if they do not exist yet, which makes the two
    // dereferences after it valid.
    nowLine()->removeFromSuperview();
    _nowCircle->removeFromSuperview();
    _nowLabel->removeFromSuperview();

    _rebuildGrid();
    _hideNowIndicator(!hasEventsToShow());
    _updateNowIndicator();
    // Added after the grid and before the boxes: subview order decides what covers what.
    _timelineView->addSubview(_nowLine);
    _rebuildBoxes();
    // Above the boxes, while the line lies beneath them.
    _timelineView->addSubview(_nowCircle);
    _timelineView->addSubview(_nowLabel);

    invalidateIntrinsicContentSize();
    setNeedsUpdateConstraints();
    setNeedsLayout();
}

void DlmDayViewGadget::_rebuildGrid()
{
    _dayViewGridLines.clear();
    _dayViewGridLabels.clear();
    // Without a window the grid stays empty, as both lists have already been cleared.
    if (!_displayStart || !_displayEnd)
        return;
    const auto showsLabels = hasEventsToShow();
    // Steps by 3600 seconds and leaves out both ends: a window from 9:00 to 12:00 gets lines at
    // 10:00 and 11:00.
    for (auto time = *_displayStart; *_displayEnd > time; time = time + 3600) {
        if (!(time > *_displayStart))
            continue;
        const auto line = make<DlmVibrantView>();
        line->setBackgroundColor(_appearance().hourLineColor());
        _timelineView->addSubview(line);
        _dayViewGridLines.push_back(line);

        const auto label = make<HourLabel>();
        label->setTime(time);
        label->setFont(_appearance().timelineFont());
        label->setTextColor(UxColor::labelColor());
        label->setStringValue(localizedStringWithFormat(
            time, ZebDateLocalization::formatKeyForHourString(), UxTimeZone::defaultTimeZone()));
        // Without events to show, the label is neither added nor sized, but it still goes into the
        // list, so lines and labels keep matching indexes.
        if (showsLabels) {
            _timelineView->addSubview(label);
            label->sizeToFit();
        }
        _dayViewGridLabels.push_back(label);
    }
}

void DlmDayViewGadget::_rebuildBoxes()
{
    _dayViewOccurrences.clear();
    const auto source = dataSource();
    if (!source)
        return;
    const auto controller = this->controller();
    // Taken once, so that the events are all judged against the same moment.
    const auto now = UxDate::now();
    const auto delegate = std::static_pointer_cast<DlmBoxOccurrenceContentDelegate>(refTo(this));
    for (const auto& event : source->timedEvents().value_or(DlmEventList())) {
        if (!_shouldDisplayEvent(*event, now))
            continue;
        const auto box = make<DlmDayViewGadgetOccurrence>(delegate);
        if (controller)
            box->setMouseDownBlock(controller->mouseDownBlock());
        box->updateWithEvent(event);
        _timelineView->addSubview(box);
        _dayViewOccurrences.push_back(box);
    }
}

const Ref<DlmLayerBackedView>& DlmDayViewGadget::nowLine()
{
    // Line, circle and label are made together, so a missing line means that all three are
    // missing.
    if (!_nowLine) {
        auto& appearance = _appearance();
        const auto color = appearance.nowLineColor();
        const auto lineHeight = appearance.nowLineHeight();
        const auto radius = appearance.nowCircleRadius();
        _nowLine = make<DlmLayerBackedView>(color, true);
        _nowLine->setFrameSize({0, lineHeight});
        _nowCircle = make<DlmLayerBackedView>(color, true);
        // Half the side length turns the square into a circle: a radius of 3 gives a 6 by 6 view
        // with corners of 3.
        _nowCircle->layer()->setCornerRadius(radius);
        _nowCircle->layer()->setBackgroundColor(color);
        _nowCircle->setFrameSize({2 * radius, 2 * radius});
        _timelineView->addSubview(_nowLine);
        _nowLabel = make<NowLabel>();
        _nowLabel->setFont(appearance.timelineFont());
        _nowLabel->setTextColor(color);
        _timelineView->addSubview(_nowLabel);
    }
    return _nowLine;
}

const Ref<DlmLayerBackedView>& DlmDayViewGadget::nowCircle()
{
    // Called for its side effect of creating the circle along with the line.
    nowLine();
    return _nowCircle;
}

const Ref<HourLabel>& DlmDayViewGadget::nowLabel()
{
    nowLine();
    return _nowLabel;
}

const Ref<UxTextField>& DlmDayViewGadget::noEventsLabel()
{
    if (!_noEventsLabel) {
        _noEventsLabel = make<UxTextField>();
        _noEventsLabel->setFont(_appearance().timelineFont());
        _noEventsLabel->setEditable(false);
        _noEventsLabel->setSelectable(false);
        _noEventsLabel->setBordered(false);
        _noEventsLabel->setBezeled(false);
        _noEventsLabel->setDrawsBackground(false);
        _noEventsLabel->setTextColor(UxColor::secondaryLabelColor());
        _noEventsLabel->setBackgroundColor(UxColor::withWhite(0, 0));
        _noEventsLabel->setAlignment(UxTextAlignment::Center);
        _noEventsLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
        _noEventsLabel->setStringValue(localizedString("No Events", "No Events"));
        // Must precede the two constraints, which need the label and the timeline to share an
        // ancestor.
        _timelineView->addSubview(_noEventsLabel);
        addConstraint(_noEventsLabel->centerXAnchor().constraintEqualTo(_timelineView->centerXAnchor()));
        addConstraint(_noEventsLabel->centerYAnchor().constraintEqualTo(_timelineView->centerYAnchor()));
    }
    return _noEventsLabel;
}

// Uses the label's current frame size, so the label has to be sized beforehand.
UxPoint DlmDayViewGadget::pointForHourLabel(const HourLabel& label)
{
    auto& appearance = _appearance();
    const auto size = label.frame().size();
    const auto time = label.time().value_or(_displayStart.value_or(UxDate()));
    // Centres the label on its hour. With 40 points an hour, a window from 9:00, 10 points of
    // padding and a label 12 high, 11:00 gives 440 - 360 + 10 - 6 = 84, and the middle lies at 90.
    const auto y = pointForDate(time).y - pointForDate(_displayStart.value_or(time)).y
        + appearance.heightBeforeFirstEvent() - size.height / 2;
    const auto leading =
        appearance.timelineWidth() - appearance.hourLineOutdent() - appearance.hourLabelOutdent() - size.width;
    // Mirrors the position for right-to-left text. In a frame 300 wide, a label 30 wide with a
    // leading distance of 12 goes to 300 - 12 - 30 = 258, leaving 12 points on the right.
    const auto x = ZebTextDirectionIsLeftToRight() ? leading : frame().width - leading - size.width;
    return {x, y};
}

// Geometry of the timeline

UxPoint DlmDayViewGadget::pointForDate(UxDate date)
{
    if (viewHeightInSeconds() == 0)
        return frame().origin();
    // Measured from midnight, not from the start of the window; pointForHourLabel subtracts the
    // window's start itself. At 40 points an hour, 90 minutes give 60 points.
    return {0, midnightOffsetMinutes(date, UxCalendar::currentCalendar()) * hourHeight() / 60};
}

UxDate DlmDayViewGadget::dateForPoint(UxPoint point)
{
    // Also catches an hour height of 0, which the division below could not take. The answer is
    // then the window's start, or the current time without one.
    if (std::abs(viewHeightInPoints()) < 0.00001)
        return _displayStart.value_or(UxDate::now());
    // At 60 points an hour, a point 90 below the frame's top gives 90 * 3600 / 60 = 5400 seconds,
    // an hour and a half into the day.
    return startOfDay().value_or(UxDate()) + (point.y - frame().y) * 3600 / hourHeight();
}

double DlmDayViewGadget::hourHeight()
{
    if (_appearance().isHourHeightFixed())
        return _appearance().hourHeight();
    // The displayed height is shared out over the window: 600 points for 8 hours make 75 an hour.
    // A missing bound counts as 0 hours.
    const auto hours = _displayStart && _displayEnd ? (*_displayEnd - *_displayStart) / 3600 : 0;
    // A window without length has no hour height.
    return hours > 0 ? _displayedRect.height / hours : 0;
}

double DlmDayViewGadget::topPadding()
{
    return _appearance().heightBeforeFirstEvent();
}

bool DlmDayViewGadget::shouldReverseLayoutDirection()
{
    return !ZebTextDirectionIsLeftToRight();
}

double DlmDayViewGadget::RoundToScreenScaleForFloat(double value)
{
    // The scale belongs to a screen, so the value stays unrounded until the view is in a window.
    if (!window())
        return value;
    const auto scale = backingScaleFactor();
    // Rounds to whole pixels rather than points: at scale 2, 10.3 becomes 20.6, then 21, then
    // 10.5.
    return std::round(value * scale) / scale;
}

UxRect DlmDayViewGadget::RoundRectToScreenScaleForRect(UxRect rect)
{
    // Position and size are rounded separately, so the far edge is the sum of two rounded values.
    return {RoundToScreenScaleForFloat(rect.x), RoundToScreenScaleForFloat(rect.y),
        RoundToScreenScaleForFloat(rect.width), RoundToScreenScaleForFloat(rect.height)};
}

double DlmDayViewGadget::viewHeightInSeconds()
{
    const auto start = startOfDay();
    const auto end = endOfDay();
    // 0 stands for an unknown day, and pointForDate and dateForPoint test for it before
    // converting.
    return start && end ? *start - *end : 0;
}

double DlmDayViewGadget::viewHeightInPoints()
{
    return viewHeightInSeconds() * hourHeight() / 3600;
}

// Answers to the boxes

DlmBoxBackgroundStyle DlmDayViewGadget::backgroundStyle()
{
    // All-day and timed boxes both receive this widget as their delegate, so one appearance
    // governs the two sections.
    return DlmBoxBackgroundStyle(_appearance().backgroundStyle());
}

bool DlmDayViewGadget::shouldShowTime()
{
    return _appearance().shouldShowTime();
}

std::optional<UxFont> DlmDayViewGadget::locationFont()
{
    return _appearance().locationFont();
}

std::optional<UxFont> DlmDayViewGadget::titleFont()
{
    return _appearance().titleFont();
}

UxFont DlmDayViewGadget::fontForEventOccurrencesWithWeight(int weight)
{
    return _appearance().fontForEventOccurrencesWithWeight(weight);
}

bool DlmDayViewGadget::shouldAlwaysShowColorBar()
{
    return _appearance().shouldAllDayEventsShowColorBar();
}

bool DlmDayViewGadget::_isPreviewEvent(const DlmBoxOccurrenceContentView& box)
{
    const auto source = dataSource();
    // Without a data source no box counts as a preview.
    return source && source->isPreviewEvent(box.event());
}

DlmDayViewGadgetAppearanceDelegate& DlmDayViewGadget::_appearance() const
{
    // Built on first use and shared by the widgets that have no delegate of their own. Callers get
    // a reference, so they should not hold it across a change of delegate.
    static const auto stock = make<DlmDayViewGadgetDefaultAppearance>();
    return _appearanceDelegate ? *_appearanceDelegate : *stock;
}

bool DlmDayViewGadget::occurrenceWantsTentativeAppearance(const DlmBoxOccurrenceContentView& box)
{
    // Takes both a preview event and an appearance that asks for the tentative look; the new dot
    // below depends on the preview test alone.
    return _isPreviewEvent(box) && _appearance().shouldDisplayPreviewEventsAsTentative();
}

bool DlmDayViewGadget::shouldShowNewDotForOccurrence(const DlmBoxOccurrenceContentView& box)
{
    return _isPreviewEvent(box);
}

}
