/*
 * Keeps one reminder date in step between a day scrubber and a time wheel, and tells the delegate
 * what the user changes. The scrubber shows a window of numberOfDays days in which originIndex
 * stands for _originDate; dateForIndex and indexForDate translate between the two. updateKeystrip
 * carries _reminderDate out to both controls and moves the window when the date lies outside it.
 * Input comes back through the wheel's and the scrubber's callbacks, which store the new date
 * before they notify, so the delegate can read it at once.
 */
#include "Dayloom/keystrip/DlmReminderDatePickerKeystrip.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/UxTextAdditions.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "Dayloom/keystrip/DlmReminderDateItemView.h"
#include "basework/UxClock.h"
#include "basework/UxQueue.h"
#include "basework/dates/UxDateComponents.h"

namespace dayloom {

void DlmReminderDatePickerKeystrip::init(Weak<DlmReminderDatePickerKeystripDelegate> delegate)
{
    _delegate = std::move(delegate);
    // The start of today, set before the scrubber is made, because both its views and the
    // measuring of its titles count from this day.
    _originDate = dateRemovingTimeComponentsInCalendar(UxClock::now(), _calendar);
    _makeDayScrubber();
    _timeWheel = make<DlmReminderTimeWheelViewController>(Ref<DlmReminderTimeWheelViewControllerDelegate>(refTo(this)));
    _timeWheelKeystripItem =
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierReminderDatePickerTimeWheel, _timeWheel->view());
    _timeWheelKeystripItem->setViewController(_timeWheel);

    _keystrip = make<UxKeystrip>();
    _keystrip->setTemplateItems({
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierReminderDatePickerDayScrubber, _dayScrubber),
        _timeWheelKeystripItem,
    });
    _keystrip->setDefaultItemIdentifiers({std::string(keystripIdentifierReminderDatePickerDayScrubber),
        std::string(keystripIdentifierReminderDatePickerTimeWheel)});
}

void DlmReminderDatePickerKeystrip::_makeDayScrubber()
{
    _dayScrubber = make<UxScrubber>();
    _dayScrubber->setTranslatesAutoresizingMaskIntoConstraints(false);
    _dayScrubber->setScrubberLayout(make<UxScrubberProportionalLayout>(1));
    _dayScrubber->setDataSource(Ref<UxScrubberDataSource>(refTo(this)));
    _dayScrubber->setDelegate(Ref<UxScrubberDelegate>(refTo(this)));
    _dayScrubber->setMode(UxScrubberMode::Free);
    _dayScrubber->setContinuous(true);
    _dayScrubber->setItemAlignment(UxScrubberAlignment::Center);
    _dayScrubber->setShowsArrowButtons(true);
    // The user steps from day to day with the arrows; the days themselves do not follow a finger.
    _dayScrubber->setIgnoresTouches(true);
    _dayScrubber->setBackgroundColor(UxColor::controlColor());
    _dayScrubber->reloadData();
    // Holds the least width until the measured one arrives. The constraint is kept so that its
    // constant can be changed, where a second width constraint would conflict with it.
    _dayScrubberWidth = _dayScrubber->widthAnchor().constraintEqualToConstant(leastDayScrubberWidth);
    _dayScrubberWidth->setActive(true);
    _measureTitleWidths();
    _dayScrubber->setSelectedIndex(originIndex);
}

void DlmReminderDatePickerKeystrip::_measureTitleWidths()
{
    // Views are made on the main thread, so the attributes are taken before the measuring starts.
    const auto attributes = zeb_baseAttributes<DlmReminderDateViewLabel>();
    // Formatting and measuring a year of titles is left to a background queue, which works on
    // captured copies and does not touch the strip. The strip is held weakly and locked only back
    // on the main queue, so a strip that is gone by then just drops the result. A widest title of
    // 80 points gives 80 + 72 = 152, or the least width if that is more.
    UxQueue::global(UxQualityOfService::UserInitiated)
        .async([strip = weak_from_this(), calendar = _calendar, origin = _originDate, attributes] {
            const auto titles = mapDatesFromDate(
                calendar, origin, UxCalendarUnit::Day, UxCalendarUnit::Year, &DlmReminderDateItemView::titleForDate);
            const double width = zeb_maximumWidthForStrings(titles, attributes);
            UxQueue::main().async([strip, width] {
                if (const auto self = std::static_pointer_cast<DlmReminderDatePickerKeystrip>(strip.lock()))
                    self->_dayScrubberWidth->setConstant(
                        std::max(width + keystripButtonWidthMedium, leastDayScrubberWidth));
            });
        });
}

double DlmReminderDatePickerKeystrip::dayScrubberWidth() const
{
    return _dayScrubberWidth->constant();
}

void DlmReminderDatePickerKeystrip::updateKeystrip()
{
    // During a turn the wheel is left alone, or an update would pull it away from the user's
    // finger. Without a reminder date it keeps the selection it has.
    if (!_timeWheelIsLiveScrolling && _reminderDate)
        _timeWheel->setSelectionDate(*_reminderDate);
    // While this is set, scrubberDidSelectItemAtIndex returns at once, so a selection made here is
    // not reported as the user's choice.
    _isUpdatingDayScrubber = true;
    auto index = indexForDate(_reminderDate);
    // Once the day scrubber is on screen it moves to each new day at once, not through the days between.
    if (_dayScrubber->itemViewForItemAtIndex(originIndex))
        _dayScrubber->setCanAnimateScrolls(false);
    // The window is moved so that the reminder's day becomes its origin, and the index then comes
    // out as originIndex. Index 0 already counts as outside, which leaves earlier days to step
    // back to. This has to come before the reload, since the views take their days from
    // _originDate.
    if (_reminderDate && (index <= 0 || index >= numberOfDays)) {
        _originDate = dateRemovingTimeComponentsInCalendar(*_reminderDate, _calendar);
        index = indexForDate(_reminderDate);
    }
    _dayScrubber->reloadData();
    _dayScrubber->setSelectedIndex(index);
    _isUpdatingDayScrubber = false;
}

// The turn goes on storing its dates in _reminderDate; just the calls to the delegate stop, until
// the turn ends or another begins.
void DlmReminderDatePickerKeystrip::cancelRemainingScrollDateChangeUpdates()
{
    // Only the turn under way is silenced: a tap or a turn that starts later is the user's new choice.
    if (_timeWheelIsLiveScrolling)
        _suppressScrollingDateChangeUpdates = true;
}

void DlmReminderDatePickerKeystrip::timeWheelWillBeginScroll(DlmReminderTimeWheelViewController&)
{
    _timeWheelIsLiveScrolling = true;
    _suppressScrollingDateChangeUpdates = false;
}

void DlmReminderDatePickerKeystrip::timeWheelDidSelectDate(
    DlmReminderTimeWheelViewController&, UxDate date, bool finalized)
{
    // Keeps the strip alive through the callback, in which the delegate may let go of it.
    const auto self = refTo(this);
    _reminderDate = date;
    const auto delegate = this->delegate();
    if (!delegate || _suppressScrollingDateChangeUpdates)
        return;
    if (finalized)
        delegate->reminderDateChanged();
    else
        delegate->reminderDateIsChanging();
}

// The delegate hears of the final date while the turn still counts as live, so an updateKeystrip
// from within its callback does not set the wheel again. Both flags are cleared afterwards, also
// when the turn was silenced, so that the next choice is heard.
void DlmReminderDatePickerKeystrip::timeWheelDidEndScroll(DlmReminderTimeWheelViewController& wheel)
{
    const auto self = refTo(this);
    _reminderDate = wheel.selectionDate();
    const auto delegate = this->delegate();
    if (delegate && !_suppressScrollingDateChangeUpdates)
        delegate->reminderDateChanged();
    _timeWheelIsLiveScrolling = false;
    _suppressScrollingDateChangeUpdates = false;
}

long DlmReminderDatePickerKeystrip::numberOfItemsForScrubber(UxScrubber&)
{
    return numberOfDays;
}

Ref<UxScrubberItemView> DlmReminderDatePickerKeystrip::scrubberViewForItemAtIndex(UxScrubber&, long index)
{
    return make<DlmReminderDateItemView>(dateForIndex(index));
}

void DlmReminderDatePickerKeystrip::scrubberDidSelectItemAtIndex(UxScrubber&, long index)
{
    if (_isUpdatingDayScrubber)
        return;
    const auto self = refTo(this);
    // The picked day at the old time of day; a reminder without one starts at midnight.
    const auto date =
        _reminderDate ? dateWithDatePartFromDate(dateForIndex(index), *_reminderDate, _calendar) : dateForIndex(index);
    // No step leaves the years that date fields take: the scrubber goes back to the reminder's day.
    const auto [first, last] = offeredDateRangeInCalendar(_calendar);
    // _reminderDate still has its old value here, so the update selects the old day again and the
    // delegate hears nothing.
    if (date < first || date > last)
        return updateKeystrip();
    _reminderDate = date;
    if (const auto delegate = this->delegate())
        delegate->reminderDateChanged();
}

// With 1 May as the origin, originIndex + 2 gives the start of 3 May, and originIndex - 1 that of
// 30 April.
UxDate DlmReminderDatePickerKeystrip::dateForIndex(long index) const
{
    return dateByAddingDays(_originDate, static_cast<int>(index - originIndex), _calendar);
}

// The time of day is removed first, so with 1 May as the origin any time on 3 May gives
// originIndex + 2. The result is not clamped: a distant date gives a negative index or one past
// the end, by which updateKeystrip knows that it must move the window. No date gives the origin's
// index.
long DlmReminderDatePickerKeystrip::indexForDate(std::optional<UxDate> date) const
{
    if (!date)
        return originIndex;
    const auto day = dateRemovingTimeComponentsInCalendar(*date, _calendar);
    return _calendar.components(UxCalendarUnit::Day, _originDate, day).day.value_or(0) + originIndex;
}

}
