/*
 * Runs a strip with a Today button and four scrubbers, for days, weeks, months and years, of which
 * at most one is in view. All four count their items from one origin date, which stands at
 * originIndex; dateForIndex and indexForDate convert between the two. The host's view and date
 * come in through updateKeystrip, and a finished scroll goes out through
 * _activeScrubberEndedAtIndex; both end in setSelectedDate, which moves the origin and reloads the
 * scrubbers when the selection nears either end. Calendar and origin are read under _originLock. A
 * background task measures the week titles on a snapshot to fit the number of weeks shown.
 */
#include "Dayloom/DlmDateScrubberKeystrip.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/UxTextAdditions.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "basework/UxClock.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/dates/UxDayChange.h"
#include "paneforge/views/UxScrollView.h"
#include "zebcore/ZebDateLocalization.h"
#include "zebcore/ZebLog.h"

namespace dayloom {
namespace {

using Unit = UxCalendarUnit;

// Also the number of months and of years in view.
constexpr long dailyItems = 7;
// The number to start with; _measureWeekTitles lowers it when the titles are wide.
constexpr long weeklyItems = 5;
/// Re-basing keeps the selection this many items from either end.
constexpr long endMargin = 8;

/// The days to go back from the day to the start of its week: weekdays are counted round the seven days whatever the
/// length of the host's week, which sets only how long an item lasts.
int daysBackToWeekStart(int weekday, long firstDayOfWeek)
{
    // Weekdays count from 1 and the first day of the week from 0, both from Sunday. With weeks
    // from Monday (1), Wednesday (4) gives 4 - 1 - 1 = 2 days back.
    const long back = (weekday - 1 - firstDayOfWeek) % 7;
    // In C++ the remainder keeps the sign, so Sunday (1) in a week from Monday gives -1, which
    // becomes 6 days back.
    return static_cast<int>(back < 0 ? back + 7 : back);
}

/// A week of at least one day; a host that answers less is logged and gets seven.
long sensibleDaysPerWeek(long days)
{
    // With 0 days, the range that dateRangeForDate builds would end before it starts.
    if (days >= 1)
        return days;
    ZebLog(DlmSharedUx_Log, ZebLogLevel::Error, "A week of %@ days makes no sense; counting 7", std::to_string(days));
    return 7;
}

/// The strip's week as it is when the measuring starts, for a thread that must not touch the strip.
struct WeekSnapshot : DlmDateItemViewDelegate {
    WeekSnapshot(UxCalendar calendar, long days, long first)
        : _calendar(std::move(calendar))
        , _days(days)
        , _first(first)
    {
    }
    // The fields are set once in the constructor and never changed, so they are read without a
    // lock.
    UxCalendar calendar() const override { return _calendar; }
    long daysPerWeek() const override { return _days; }
    long firstDayOfWeek() const override { return _first; }

private:
    UxCalendar _calendar;
    long _days;
    long _first;
};

}

// The label and the item

void DlmDateViewLabel::init()
{
    UxTextField::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setSelectable(false);
    setEditable(false);
    setBezeled(false);
    setDrawsBackground(false);
    // The week titles are measured with this label's attributes, so a change here also affects how
    // many weeks are shown.
    setFont(UxFont::systemFontOfSize(15));
    setTextColor(UxColor::labelColor());
}

UxSize DlmDateViewLabel::intrinsicContentSize() const
{
    auto size = UxTextField::intrinsicContentSize();
    size.width += 1;
    return size;
}

// The delegate is stored first because `owner` is read back from it, and `owner` then keeps it
// alive until the item is built. If it is already gone, the item has an empty title and no range,
// and finds today by the current calendar.
void DlmDateItemView::init(Weak<DlmDateItemViewDelegate> delegate, UxDate date, UxCalendarUnit unit)
{
    UxScrubberItemView::init();
    _delegate = std::move(delegate);
    _date = date;
    _unit = unit;
    const auto owner = this->delegate();
    const auto calendar = owner ? owner->calendar() : UxCalendar::currentCalendar();
    _dateRange = owner ? dateRangeForDate(date, unit, *owner) : std::nullopt;
    const auto today = calendar.startOfDayForDate(UxClock::now());
    // A week is tested by its own range, since the host's week may start on another day or have
    // another length than the calendar's. The other units have no range and are compared by the
    // calendar.
    _containsToday = _dateRange ? _dateRange->containsDate(today) : calendar.isDateEqualToDate(date, today, unit);

    const auto title = owner ? titleForDelegate(*owner, date, unit) : std::string();
    _dateText = make<DlmDateViewLabel>();
    _dateText->setStringValue(title);
    if (_containsToday) {
        _dateText->setTextColor(UxColor::systemRedColor());
        _dateText->setFont(UxFont::systemFontOfSize(15, UxFontWeight::Semibold));
        // The colour and weight that mark today cannot be heard, so the label says it in words,
        // such as "2026 This Year".
        _dateText->setAccessibilityLabel(title + " " + accessibilityTodayDescriptionForUnit(unit));
    }
    addSubview(_dateText);
    DlmAutoLayout::centerView(_dateText, this);
    setSelected(false);
}

// Everything it needs comes in as arguments, so items can call it with the strip and the measuring
// task with its snapshot.
std::string DlmDateItemView::titleForDelegate(const DlmDateItemViewDelegate& delegate, UxDate date, UxCalendarUnit unit)
{
    switch (unit) {
    case Unit::Year: return localizedYear(date);
    case Unit::Month: return localizedAbbrevStandaloneMonth(date);
    case Unit::Day:
        return ZebShouldUseAbbreviatedDayNames(UxLocale::currentLocale())
            ? localizedAbbrevWeekdayWithDayOfMonthPreferWeekdayFirstForEnglish(date)
            : localizedFullWeekdayWithDayOfMonth(date);
    case Unit::WeekOfYear:
        if (const auto range = dateRangeForDate(date, unit, delegate))
            return localizedAbbrevMonthWithDayRangeToDate(range->startDate, range->endDate);
        return {};
    default: ZebLog(DlmSharedUx_Log, ZebLogLevel::Error, "Not a valid UxCalendarUnit for date text"); return {};
    }
}

std::optional<ZebDateRange> DlmDateItemView::dateRangeForDate(
    UxDate date, UxCalendarUnit unit, const DlmDateItemViewDelegate& delegate)
{
    if (unit != Unit::WeekOfYear)
        return std::nullopt;
    const auto calendar = delegate.calendar();
    // With weeks from Monday, Wednesday 10 June goes back 2 days to Monday 8 June.
    const auto back = daysBackToWeekStart(weekdayInCalendar(date, calendar), delegate.firstDayOfWeek());
    const auto start = dateByAddingDays(date, -back, calendar);
    const auto days = static_cast<int>(sensibleDaysPerWeek(delegate.daysPerWeek()));
    // Seven days on from 8 June is 15 June, and the 1 taken off puts the end within 14 June, so
    // the title reads "Jun 8 – 14"; a week of five days ends on 12 June. The start keeps the time
    // of day of `date`, so whole days need a date at the start of its day.
    return ZebDateRange::rangeWithStartDate(start, dateByAddingDays(start, days, calendar) - 1);
}

std::string DlmDateItemView::accessibilityTodayDescriptionForUnit(UxCalendarUnit unit)
{
    switch (unit) {
    case Unit::Year: return localizedString("This Year");
    case Unit::Month: return localizedString("This Month");
    case Unit::Weekday:
    case Unit::WeekdayOrdinal:
    case Unit::WeekOfMonth:
    case Unit::WeekOfYear: return localizedString("This Week");
    // Day items land here.
    default: return localizedString("Today");
    }
}

// The strip

DlmDateScrubberKeystrip::DlmDateScrubberKeystrip()
    : _calendar(UxCalendar::autoupdatingCurrentCalendar())
{
}

DlmDateScrubberKeystrip::~DlmDateScrubberKeystrip() = default;

void DlmDateScrubberKeystrip::init(Weak<DlmDateScrubberKeystripDelegate> delegate)
{
    _delegate = std::move(delegate);
    // The origin is set before the scrubbers exist, because the date of each item is counted from
    // it.
    _originDate = dateRemovingTimeComponentsInCalendar(UxClock::now(), _calendar);
    // The week's shape is taken before _measureWeekTitles, which copies it into its snapshot.
    if (const auto host = keystripDelegate()) {
        _daysPerWeek = _hostDaysPerWeek(host);
        _firstDayOfWeek = host->firstDayOfWeek();
    }

    _daily = _makeScrubber(dailyItems);
    _weekly = _makeScrubber(weeklyItems);
    _monthly = _makeScrubber(dailyItems);
    _yearly = _makeScrubber(dailyItems);
    // Has to follow the making of _weekly, to which the measuring task holds a weak reference.
    _measureWeekTitles();

    _scrubberContainer = make<UxView>();
    _scrubberContainer->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto container =
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierDateScrubber, _scrubberContainer);
    const auto today = DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierDateScrubberTodayButton,
        DlmKeystripUtilities::expandingButtonWithTitle(localizedString("Today"), nullptr,
            weakly(this, &DlmDateScrubberKeystrip::goToToday), keystripButtonWidthMedium));

    _keystrip = make<UxKeystrip>();
    _keystrip->setDefaultItemIdentifiers(
        {std::string(keystripIdentifierDateScrubberTodayButton), std::string(keystripIdentifierDateScrubber)});
    _keystrip->setTemplateItems({today, container});

    // Which item is marked as today is settled when the item is built, so a new day calls for a
    // reload. The news can arrive on another thread, while the views belong to the main one; the
    // second weak binding covers a strip that goes away before the main queue gets to it.
    own(addDayChangedObserver(weakly(this, [this] {
        if (UxRunLoop::isMainThread())
            return reload();
        UxQueue::main().async(weakly(this, &DlmDateScrubberKeystrip::reload));
    })));
}

Ref<UxScrubber> DlmDateScrubberKeystrip::_makeScrubber(long numberOfVisibleItems)
{
    auto scrubber = make<UxScrubber>();
    scrubber->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrubber->setScrubberLayout(make<UxScrubberProportionalLayout>(numberOfVisibleItems));
    const auto self = std::static_pointer_cast<DlmDateScrubberKeystrip>(refTo(this));
    // Both links back are weak, because the strip holds the scrubbers and strong ones would keep
    // each side alive through the other.
    scrubber->setDataSource(Weak<UxScrubberDataSource>(self));
    scrubber->setDelegate(Weak<UxScrubberDelegate>(self));
    scrubber->setMode(UxScrubberMode::Free);
    scrubber->setContinuous(true);
    scrubber->setFloatsSelectionViews(true);
    scrubber->setSelectionBackgroundStyle(
        UxScrubberSelectionStyle::roundedBackgroundStyleWithTintColor(UxColor::controlColor()));
    scrubber->setSelectionOverlayStyle(UxScrubberSelectionStyle::nonHighlightingOutlineOverlayStyle());
    scrubber->setItemAlignment(UxScrubberAlignment::Center);
    scrubber->setBackgroundColor(UxScrubber::texturedBackgroundColor());
    scrubber->setShowsAdditionalContentIndicators(true);

    // The observers only compare this pointer to tell whether their scrubber is the active one;
    // they never follow it.
    const auto* sender = scrubber.get();
    observe(this, UxScrollViewWillStartLiveScrollNotification, sender, [this, sender] {
        if (sender == _activeScrubber.get())
            _activeScrubberIsScrolling = true;
    });
    observe(this, UxScrollViewDidEndLiveScrollNotification, sender, [this, sender] {
        if (sender != _activeScrubber.get())
            return;
        // didFinishInteractingWithScrubber leaves the selection to this handler while the flag is
        // set, so a coasting scroll is handled when it comes to rest.
        _activeScrubberIsScrolling = false;
        _activeScrubberEndedAtIndex(_activeScrubber->selectedIndex());
    });
    return scrubber;
}

void DlmDateScrubberKeystrip::_measureWeekTitles()
{
    // Views are made on the main thread only, so the label's attributes are taken before the work leaves it.
    const auto attributes = zeb_baseAttributes<DlmDateViewLabel>();
    // Later changes to the strip's calendar or week do not reach the task, which sees only these
    // copies.
    const auto week = std::make_shared<WeekSnapshot>(calendar(), _daysPerWeek.load(), _firstDayOfWeek.load());
    const auto origin = originDate();
    UxQueue::global(UxQualityOfService::UserInitiated)
        .async([self = weak_from_this(), weekly = Weak<UxScrubber>(_weekly), week, origin, attributes] {
            // Steps week by week until a full year has passed. As 52 weeks are 364 days, a year of
            // 365 or 366 days yields 53 titles, starting with the week after the origin.
            const auto titles = mapDatesFromDate(week->calendar(), origin, Unit::WeekOfYear, Unit::Year,
                [&](UxDate date) { return DlmDateItemView::titleForDelegate(*week, date, Unit::WeekOfYear); });
            const double widest = zeb_maximumWidthForStrings(titles, attributes);
            // A widest title of 150 shows 3 weeks, 125 shows 4, and 110 or less leaves 5.
            const long count = widest > 140 ? 3 : widest > 110 ? 4 : weeklyItems;
            // The layout belongs to a view, so it is changed on the main queue, and only if strip
            // and scrubber both still exist by then.
            UxQueue::main().async([self, weekly, count] {
                if (const auto scrubber = weekly.lock(); scrubber && !self.expired())
                    scrubber->scrubberLayout()->setNumberOfVisibleItems(count);
            });
        });
}

UxCalendar DlmDateScrubberKeystrip::calendar() const
{
    // The lock covers just the copying; callers go on with a calendar of their own.
    const std::scoped_lock lock(_originLock);
    return _calendar;
}

UxDate DlmDateScrubberKeystrip::originDate() const
{
    const std::scoped_lock lock(_originLock);
    return _originDate;
}

long DlmDateScrubberKeystrip::_hostDaysPerWeek(const Ref<DlmDateScrubberKeystripDelegate>& delegate) const
{
    return delegate ? sensibleDaysPerWeek(delegate->daysPerWeek()) : _daysPerWeek.load();
}

void DlmDateScrubberKeystrip::updateKeystrip()
{
    // The first update loads all four scrubbers; later ones only move the selection, and reload
    // does the rest.
    if (!_scrubbersLoaded) {
        _reloadScrubbers();
        _scrubbersLoaded = true;
    }
    const auto host = keystripDelegate();
    if (!host)
        return;
    const auto unit = unitForViewString(host->currentViewName());
    // An unknown view name leaves the present scrubber in place. The switch comes before the date
    // is set, because setSelectedDate judges the distance from the origin in the active scrubber's
    // unit.
    if (unit != Unit::None && unit != unitForScrubber(_activeScrubber))
        setActiveScrubber(scrubberForUnit(unit));
    setSelectedDate(host->titleDateInCanvas());
}

void DlmDateScrubberKeystrip::reload()
{
    // The week is read from the host again before the items are rebuilt; without a host the last
    // known values stay.
    if (const auto host = keystripDelegate()) {
        _daysPerWeek = _hostDaysPerWeek(host);
        _firstDayOfWeek = host->firstDayOfWeek();
    }
    _reloadScrubbers();
    updateKeystrip();
}

void DlmDateScrubberKeystrip::_reloadScrubbers()
{
    for (const auto& scrubber : {_daily, _weekly, _monthly, _yearly})
        scrubber->reloadData();
}

void DlmDateScrubberKeystrip::setActiveScrubber(const Ref<UxScrubber>& scrubber)
{
    if (scrubber == _activeScrubber)
        return;
    if (_activeScrubber)
        _activeScrubber->removeFromSuperview();
    // A null scrubber leaves the container empty.
    _activeScrubber = scrubber;
    if (scrubber) {
        // The scrubber has to be inside the container before constraints can tie the two together.
        _scrubberContainer->addSubview(scrubber);
        DlmAutoLayout::fillView(_scrubberContainer, scrubber);
    }
    _activeScrubberHasInteraction = false;
}

void DlmDateScrubberKeystrip::setSelectedDate(std::optional<UxDate> date)
{
    if (!date)
        return;
    const auto index = indexForDate(date, unitForScrubber(_activeScrubber));
    // If there were 100 items, indexes 8 to 92 would stay as they are, while 7 or 93 would move
    // the origin to the chosen date, which then stands at originIndex.
    if (index < endMargin || index >= numberOfItems - endMargin + 1) {
        {
            // The calendar is used directly, since calendar() would take this same lock again. The
            // block ends before the reload, because building items reads originDate(), which locks
            // too.
            const std::scoped_lock lock(_originLock);
            _originDate = dateRemovingTimeComponentsInCalendar(*date, _calendar);
        }
        // Every item of every scrubber stands for another date now, not only those of the one in view.
        _reloadScrubbers();
    }
    // Stored before the loop, which reads the date from here.
    _selectedDate = date;
    for (const auto unit : {Unit::Day, Unit::WeekOfYear, Unit::Month, Unit::Year})
        _selectDateForScrubberWithUnit(unit);
}

void DlmDateScrubberKeystrip::_selectDateForScrubberWithUnit(UxCalendarUnit unit)
{
    const auto scrubber = scrubberForUnit(unit);
    const auto index = indexForDate(_selectedDate, unit);
    // A date a few years from the origin may be too many days away for the day scrubber, which is
    // then left as it was. Once that scrubber is active, setSelectedDate checks the distance in
    // days and moves the origin.
    if (!scrubber || index < 0 || index >= numberOfItems)
        return;
    // Only the scrubber in view glides; the hidden ones jump.
    if (scrubber == _activeScrubber)
        scrubber->setSelectedIndexAnimated(index);
    else
        scrubber->setSelectedIndex(index);
}

void DlmDateScrubberKeystrip::goToToday()
{
    const auto today = dateRemovingTimeComponentsInCalendar(UxClock::now(), calendar());
    if (const auto host = keystripDelegate())
        host->goToDate(today);
    // The strip moves by itself, so the button works even when there is no host.
    setSelectedDate(today);
}

void DlmDateScrubberKeystrip::_activeScrubberEndedAtIndex(long index)
{
    if (!_activeScrubber || index < 0)
        return;
    // Items beyond the years that date fields take lead to the nearest of them, and the scrubber glides back.
    const auto unit = unitForScrubber(_activeScrubber);
    const auto [first, last] = offeredDateRangeInCalendar(calendar());
    // The upper bound is the start of the last unit, so a year beyond 9999 leads to 1 January 9999
    // and not to the last minute of its December.
    const auto date = std::clamp(dateForIndex(index, unit), first, startDateInUnit(unit, last));
    setSelectedDate(date);
    if (const auto host = keystripDelegate())
        host->goToDate(date);
}

// Dates and indexes

UxDate DlmDateScrubberKeystrip::startDateInUnit(UxCalendarUnit unit, UxDate date) const
{
    const auto calendar = this->calendar();
    const auto day = dateRemovingTimeComponentsInCalendar(date, calendar);
    switch (unit) {
    case Unit::Year:
    case Unit::Month: return calendar.startOfUnit(unit, day);
    case Unit::Day: return day;
    case Unit::WeekOfYear: {
        const auto host = keystripDelegate();
        // The host is asked afresh; the stored day serves only once the host is gone.
        const long first = host ? host->firstDayOfWeek() : _firstDayOfWeek.load();
        return dateByAddingDays(day, -daysBackToWeekStart(weekdayInCalendar(day, calendar), first), calendar);
    }
    default: return date;
    }
}

UxCalendarUnit DlmDateScrubberKeystrip::unitForViewString(std::string_view name)
{
    if (name == "Daily")
        return Unit::Day;
    if (name == "Weekly")
        return Unit::WeekOfYear;
    if (name == "Monthly")
        return Unit::Month;
    if (name == "Yearly")
        return Unit::Year;
    // None tells updateKeystrip to keep the scrubber that is in view.
    return Unit::None;
}

UxCalendarUnit DlmDateScrubberKeystrip::unitForScrubber(const Ref<UxScrubber>& scrubber) const
{
    // Without this test a null scrubber would match _daily for as long as that is itself null.
    if (!scrubber)
        return Unit::None;
    return scrubber == _daily  ? Unit::Day
        : scrubber == _weekly  ? Unit::WeekOfYear
        : scrubber == _monthly ? Unit::Month
        : scrubber == _yearly  ? Unit::Year
                               : Unit::None;
}

Ref<UxScrubber> DlmDateScrubberKeystrip::scrubberForUnit(UxCalendarUnit unit) const
{
    switch (unit) {
    case Unit::Day: return _daily;
    case Unit::WeekOfYear: return _weekly;
    case Unit::Month: return _monthly;
    case Unit::Year: return _yearly;
    default: return nullptr;
    }
}

UxDate DlmDateScrubberKeystrip::dateForIndex(long index, UxCalendarUnit unit) const
{
    const auto start = startDateInUnit(unit, originDate());
    // Counting from the start of the unit keeps the steps even: with the origin on 10 June,
    // originIndex + 3 in months goes from 1 June to 1 September.
    return calendar().dateByAddingUnit(unit, static_cast<int>(index - originIndex), start);
}

long DlmDateScrubberKeystrip::indexForDate(std::optional<UxDate> date, UxCalendarUnit unit) const
{
    // No date stands for the origin itself.
    if (!date)
        return originIndex;
    const auto from = startDateInUnit(unit, originDate());
    const auto to = startDateInUnit(unit, *date);
    // Both ends are starts of their units, so part units cannot be lost: from 10 June to 1 July is
    // no full month, but from 1 June to 1 July is one, giving originIndex + 1.
    return calendar().components(unit, from, to).valueForComponent(unit).value_or(0) + originIndex;
}

// As the scrubbers' data source and delegate

long DlmDateScrubberKeystrip::numberOfItemsForScrubber(UxScrubber&)
{
    // The number is the same for all four and never grows; dates further away are reached by
    // moving the origin.
    return numberOfItems;
}

Ref<UxScrubberItemView> DlmDateScrubberKeystrip::scrubberViewForItemAtIndex(UxScrubber& scrubber, long index)
{
    // unitForScrubber compares shared pointers, so the plain reference is turned into one first.
    const auto unit = unitForScrubber(std::static_pointer_cast<UxScrubber>(refTo(&scrubber)));
    const auto self = std::static_pointer_cast<DlmDateScrubberKeystrip>(refTo(this));
    return make<DlmDateItemView>(Weak<DlmDateItemViewDelegate>(self), dateForIndex(index, unit), unit);
}

void DlmDateScrubberKeystrip::didBeginInteractingWithScrubber(UxScrubber& scrubber)
{
    if (&scrubber == _activeScrubber.get())
        _activeScrubberHasInteraction = true;
}

void DlmDateScrubberKeystrip::didFinishInteractingWithScrubber(UxScrubber& scrubber)
{
    // A scrubber that is no longer in view must not send the host to its date.
    if (&scrubber != _activeScrubber.get())
        return;
    // While a scroll still coasts, its end does the work.
    if (!_activeScrubberIsScrolling)
        _activeScrubberEndedAtIndex(scrubber.selectedIndex());
    _activeScrubberHasInteraction = false;
}

}
