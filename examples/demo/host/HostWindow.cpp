/*
 * Builds the calendar window and keeps its toolbar, sidebar, week and inspector in step. Input
 * from the parts comes back through callbacks and two small delegate hosts. It ends in
 * selectDate(), which moves every date display to one day, or in show(), which puts an event or
 * reminder into the inspector and marks it in the week. Changes in the store come back as a
 * notification that reloads the week and the sidebar. The parts are made in init(), which has to
 * run before any other method, as they all reach them through Private.
 */
#include "HostWindow.h"

#include "../Scene.h"

#include "Dayloom/DlmDateScrubberKeystrip.h"
#include "Dayloom/Pendraview/inspectors/DlmCalendarInfoViewController.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "HostPanels.h"
#include "Sidebar.h"
#include "StoreQuestions.h"
#include "WeekGrid.h"
#include "basework/UxBundle.h"
#include "basework/UxNotificationCenter.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateIntervalFormatter.h"
#include "paneforge/controls/UxAlert.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxPopover.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnReminder.h"
#include "zebstore/ZebFreeBusyCache.h"

namespace dayloom::demo {
namespace {

// The toolbar height and inspector width are used twice: for the frames in HostContent and for the
// constraints that show() puts on the inspector. Both have to use the same values, or the
// inspector leaves its column.
constexpr double toolbarHeight = 44;
constexpr double sidebarWidth = 240;
constexpr double inspectorWidth = 320;
constexpr UxTimeInterval hour = 3600;

Ref<PnReminderViewControllerSettings> inspectorSettings()
{
    const auto settings = settingsWithMargins();
    settings->allowsCustomPickers = true;
    settings->showCalendarPopUp = true;
    settings->canResizeWindow = true;
    return settings;
}

/// Lays the window out in four parts: the toolbar across the top, then the sidebar, the week and the inspector.
class HostContent : public UxView {
public:
    /// The three parts that it lays out by frame; the inspector lays itself out by constraints.
    void setParts(const Ref<UxView>& toolbar, const Ref<UxView>& sidebar, const Ref<UxView>& grid)
    {
        _toolbar = toolbar;
        _sidebar = sidebar;
        _grid = grid;
        for (const auto& part : {toolbar, sidebar, grid})
            addSubview(part);
    }

    bool isFlipped() const override { return true; }
    // The week takes what the fixed widths leave. At 1240 by 760 the body is 716 high and the week
    // 1240 - 240 - 320 = 680 wide, with the inspector's column starting at 920. Right to left, the
    // column starts at 0, the week at 320 and the sidebar at 1000.
    void layout() override
    {
        const auto size = bounds().size();
        const bool leftToRight = !UxApplication::isRightToLeft();
        const double body = size.height - toolbarHeight;
        _toolbar->setFrame({0, 0, size.width, toolbarHeight});
        _sidebar->setFrame({leftToRight ? 0 : size.width - sidebarWidth, toolbarHeight, sidebarWidth, body});
        const double gridWidth = size.width - sidebarWidth - inspectorWidth;
        _grid->setFrame({leftToRight ? sidebarWidth : inspectorWidth, toolbarHeight, gridWidth, body});
        _inspectorColumn = {leftToRight ? size.width - inspectorWidth : 0, toolbarHeight, inspectorWidth, body};
        UxView::layout();
    }
    /// Ctrl+W and Ctrl+Q close the window, which ends the program.
    bool performKeyEquivalent(const UxEvent& event) override
    {
        const bool isClose = event.charactersIgnoringModifiers == "w" || event.charactersIgnoringModifiers == "q";
        if (isClose && has(event.modifierFlags, UxEventModifierFlags::Command) && window()) {
            window()->performClose();
            return true;
        }
        return UxView::performKeyEquivalent(event);
    }
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        const auto line = UxColor::labelColor().colorWithAlphaComponent(0.12);
        const auto size = bounds().size();
        context.fillRect({0, toolbarHeight - 1, size.width, 1}, line);
        context.fillRect({_sidebar->frame().maxX() - 1, toolbarHeight, 1, size.height}, line);
        context.fillRect({_inspectorColumn.x, toolbarHeight, 1, size.height}, line);
        context.fillRect(_sidebar->frame(), UxColor::labelColor().colorWithAlphaComponent(0.03));
    }

private:
    Ref<UxView> _toolbar;
    Ref<UxView> _sidebar;
    Ref<UxView> _grid;
    // Set by layout() and read only for drawing the dividing line; the inspector's view gets its
    // place from the constraints in show().
    UxRect _inspectorColumn;
};

/// Buttons along the toolbar, from the leading edge, and others from the trailing one.
class Toolbar : public UxView {
public:
    bool isFlipped() const override { return true; }
    // Each side has its own running offset, so the control added first lies nearest its edge. In a
    // bar 1240 wide, a first trailing button of 80 starts at 1240 - 14 - 80 = 1146, and a second
    // of 60 at 1240 - 102 - 60 = 1078. Right to left, the two sides change places.
    void layout() override
    {
        const bool leftToRight = !UxApplication::isRightToLeft();
        const auto width = bounds().width;
        double leading = 14;
        double trailing = 14;
        for (const auto& [view, fromLeading] : _items) {
            view->sizeToFit();
            const auto size = view->frame().size();
            auto& offset = fromLeading ? leading : trailing;
            const bool onLeft = fromLeading == leftToRight;
            view->setFrameOrigin({onLeft ? offset : width - offset - size.width, (bounds().height - size.height) / 2});
            offset += size.width + 8;
        }
        UxView::layout();
    }
    void add(const Ref<UxControl>& control, bool fromLeading)
    {
        addSubview(control);
        _items.emplace_back(control, fromLeading);
    }

private:
    // The flag is true for controls that are placed from the leading edge.
    std::vector<std::pair<Ref<UxControl>, bool>> _items;
};

}

/// Answers the mini-month for the window.
struct HostWindow::MonthHost : UxObject, DlmMiniMonthViewDelegate {
    UxCalendar calendar() override { return UxCalendar::currentCalendar(); }
    // The calendar counts weekdays from one and the mini-month from zero, so a first weekday of 2
    // becomes 1.
    int firstDayOfWeek() override { return calendar().firstWeekday() - 1; }
    UxDate firstDayOfMonthContainingDate(UxDate date) override
    {
        return calendar().startOfUnit(UxCalendarUnit::Month, date);
    }
    std::optional<UxDate> activeDate() override { return window.selectedDate(); }
    void selectDate(UxDate date) override { window.selectDate(date); }
    // Showing a date also selects it, so the week follows when the mini-month moves to another
    // date.
    void showDate(UxDate date) override { window.selectDate(date); }
    void saveChangesToEvent(const Ref<PnEvent>& event) override { window.saveChangesToEvent(event); }

    explicit MonthHost(HostWindow& window)
        : window(window)
    {
    }
    // A plain reference is enough, since the window owns this host through Private and the sidebar
    // is handed a weak one.
    HostWindow& window;
};

/// The week's strip of dates, which the week offers while it has the keyboard.
struct HostWindow::DateScrubberHost : DlmDateScrubberKeystripDelegate {
    explicit DateScrubberHost(HostWindow& window)
        : window(window)
    {
    }
    long daysPerWeek() override { return UxCalendar::daysInWeek(); }
    long firstDayOfWeek() override { return UxCalendar::currentCalendar().firstWeekday() - 1; }
    std::string currentViewName() override { return "Weekly"; }
    std::optional<UxDate> titleDateInCanvas() override { return window.selectedDate(); }
    void goToDate(UxDate date) override { window.selectDate(date); }

    HostWindow& window;
};

struct HostWindow::Private {
    Ref<MonthHost> monthHost;
    Ref<PnEventStore> store;
    Ref<UxWindow> window;
    Ref<HostContent> content;
    Ref<Toolbar> toolbar;
    Ref<UxTextField> weekTitle;
    Ref<WeekGrid> grid;
    Ref<Sidebar> sidebar;
    // Null until the first show(), then a controller for events or one for reminders; showing an
    // object of the other kind replaces it.
    Ref<PnViewController> inspector;
    Ref<DlmCalendarInfoViewController> calendarInfo;
    Ref<DateScrubberHost> dateScrubberHost;
    Ref<DlmDateScrubberKeystrip> dateScrubber;
    Ref<StoreQuestions> questions = make<StoreQuestions>();
    Ref<HostPanels> panels;
    // The buttons only, in the order Tab visits them. _linkKeyViews() starts each new ring from
    // this list.
    std::vector<Ref<UxView>> toolbarKeyViews;
};

HostWindow::HostWindow()
    : _private(std::make_unique<Private>())
{
}

// Defined here, where Private is complete, because unique_ptr must see the whole type to delete
// it.
HostWindow::~HostWindow() = default;

// The order of the steps matters. The toolbar, sidebar and week must exist before setParts() adds
// them, and the key views can be linked only once those are there. selectDate() also needs the
// title and the date strip, and show() needs the content view, so both come last.
void HostWindow::init(Ref<PnEventStore> store)
{
    auto& data = *_private;
    data.store = store;
    _day = UxCalendar::currentCalendar().startOfDayForDate(UxDate::now());
    // The accounts' server is the directory that the program feeds once the window shows: it answers free/busy for
    // them, so that an invitee who has not replied shows whether they are free, and the rows ask it again as it fills.
    for (const auto& calendar : store->calendarsForEntityType(PnEntityType::Event)) {
        if (const auto cache = calendar->freeBusyCache())
            cache->setPrincipalConnected(true);
    }

    data.grid = make<WeekGrid>(store,
        WeekGrid::Actions{
            .select = weakly(this, [this](const Ref<PnEvent>& event) { show(event); }),
            .create = weakly(this, [this](UxDate start) { createEventAt(start); }),
            .open = weakly(this, [this] { _openInspector(); }),
        });
    data.monthHost = std::make_shared<MonthHost>(*this);
    data.sidebar = make<Sidebar>(store, Weak<DlmMiniMonthViewDelegate>(data.monthHost),
        Sidebar::Actions{
            .openCalendar = weakly(this,
                [this](const Ref<PnCalendar>& calendar, const Ref<UxView>& row) {
                    // This controller is made after the sidebar, so the callback looks it up when
                    // a row is opened instead of capturing it here.
                    _private->calendarInfo->setCalendar(calendar);
                    // Beside the row, on the side of the week.
                    const auto edge = UxApplication::isRightToLeft() ? UxRectEdge::MinX : UxRectEdge::MaxX;
                    _private->calendarInfo->showPopoverRelativeToRect(row->bounds(), row, edge);
                }),
            .selectReminder = weakly(this, [this](const Ref<PnReminder>& reminder) { show(reminder); }),
        });
    data.calendarInfo = make<DlmCalendarInfoViewController>();
    // The strip, like the sidebar's month, is given its delegate as a weak reference. Private has
    // to hold both hosts, or they would be gone as soon as init() returns.
    data.dateScrubberHost = std::make_shared<DateScrubberHost>(*this);
    data.dateScrubber = make<DlmDateScrubberKeystrip>(Weak<DlmDateScrubberKeystripDelegate>(data.dateScrubberHost));
    data.grid->setKeystrip(data.dateScrubber->keystrip());
    _buildToolbar();

    data.content = make<HostContent>();
    data.content->setParts(data.toolbar, data.sidebar, data.grid);

    data.window = make<UxWindow>(UxRect{0, 0, 1240, 760});
    data.window->setTitle("Dayloom");
    data.window->setContentView(data.content);
    data.window->setDelegate(std::static_pointer_cast<HostWindow>(refTo(this)));
    data.window->center();
    data.panels = make<HostPanels>(data.window);

    _linkKeyViews();
    // Registered for this store alone, and only now that the parts which _storeDidChange() reloads
    // exist.
    observe(this, PnEventStoreChangedNotification, store.get(), [this](const auto&) { _storeDidChange(); });
    selectDate(_day);
    // Edits that were not committed when the program last ended come back as they were.
    if (const auto drafts = store->draftEvents(); !drafts.empty()) {
        // In the week where it stands, so that its box shows beside it.
        if (const auto start = drafts.front()->startDate())
            selectDate(*start);
        show(drafts.front());
    } else if (const auto next = _nextEvent())
        show(next);
}

// Looks through the next seven days and takes the first event with a time, in the order the store
// returns them. All-day events are passed over, and the result is null when nothing else is left;
// init() then leaves the inspector unmade.
Ref<PnEvent> HostWindow::_nextEvent() const
{
    const auto now = UxDate::now();
    const auto store = _private->store;
    const auto events = store->eventsMatchingPredicate(store->predicateForEvents(now, now + 7 * 24 * hour));
    const auto timed = std::ranges::find_if(events, [](const auto& event) { return !event->isAllDay(); });
    return timed != events.end() ? *timed : nullptr;
}

const Ref<UxWindow>& HostWindow::window() const
{
    return _private->window;
}

const Ref<WeekGrid>& HostWindow::grid() const
{
    return _private->grid;
}

const Ref<Sidebar>& HostWindow::sidebar() const
{
    return _private->sidebar;
}

const Ref<HostPanels>& HostWindow::panels() const
{
    return _private->panels;
}

Ref<PnViewController> HostWindow::inspector() const
{
    return _private->inspector;
}

void HostWindow::_buildToolbar()
{
    auto& data = *_private;
    data.toolbar = make<Toolbar>();
    // The day is read when the button is pressed, not when it is made, so repeated presses add up.
    // Stepping by 7 calendar days rather than by seconds keeps to the start of a day across a
    // change of the clocks.
    const auto step = [this](int weeks) {
        return weakly(this, [this, weeks] {
            selectDate(UxCalendar::currentCalendar().dateByAddingUnit(UxCalendarUnit::Day, 7 * weeks, _day));
        });
    };
    const auto today = UxButton::buttonWithTitle(
        UxBundle::mainBundleLocalizedString("Today"), weakly(this, [this] { selectDate(UxDate::now()); }));
    data.toolbar->add(today, true);
    // The arrows point where they go: right to left, the week before lies to the right.
    const bool leftToRight = !UxApplication::isRightToLeft();
    const auto back = UxButton::buttonWithTitle(leftToRight ? "\u2039" : "\u203A", step(-1));
    const auto forward = UxButton::buttonWithTitle(leftToRight ? "\u203A" : "\u2039", step(1));
    back->setAccessibilityLabel(UxBundle::mainBundleLocalizedString("Previous Week"));
    forward->setAccessibilityLabel(UxBundle::mainBundleLocalizedString("Next Week"));
    data.toolbar->add(back, true);
    data.toolbar->add(forward, true);
    // Empty until _showWeekTitle() fills it at the first selectDate().
    data.weekTitle = UxTextField::labelWithString("", UxFont::boldSystemFontOfSize(15));
    data.toolbar->add(data.weekTitle, true);
    const auto remove = UxButton::buttonWithTitle(
        UxBundle::mainBundleLocalizedString("Delete"), weakly(this, [this] { deleteSelection(); }));
    const auto create = UxButton::buttonWithTitle(
        UxBundle::mainBundleLocalizedString("New Event"), weakly(this, [this] { createNewPnCalendarItem(); }));
    // The program's own menu, as a menu bar would hold it.
    const auto menu = UxButton::buttonWithTitle("Dayloom");
    // The button owns this action, so a strong reference to itself would keep it alive for good.
    // The panels are checked because init() makes them after the toolbar.
    menu->setAction(weakly(this, [this, button = Weak<UxButton>(menu)] {
        if (const auto shown = button.lock(); shown && _private->panels)
            _private->panels->menu()->popUpBelow(shown->bounds(), *shown);
    }));
    // Trailing controls are placed from the edge inwards, so this one lies outermost. On screen
    // they read New Event, Delete, Dayloom, the reverse of the order in which they are added.
    data.toolbar->add(menu, false);
    data.toolbar->add(remove, false);
    data.toolbar->add(create, false);
    // In reading order, the trailing ones too.
    data.toolbarKeyViews = {today, back, forward, create, remove, menu};
}

// Links the views in one Tab ring: toolbar buttons, month arrows, the sidebar's views, the week,
// and back to the first button. It has to run again whenever the sidebar reloads or the inspector
// is replaced, because their key views may then be different ones.
void HostWindow::_linkKeyViews()
{
    auto& data = *_private;
    // A copy, so that repeated calls do not pile the sidebar's views onto the toolbar's list.
    auto loop = data.toolbarKeyViews;
    const auto& month = data.sidebar->month();
    loop.insert(loop.end(), {month->previousMonthButton(), month->nextMonthButton()});
    const auto sidebar = data.sidebar->keyViews();
    loop.insert(loop.end(), sidebar.begin(), sidebar.end());
    loop.push_back(data.grid);
    for (std::size_t index = 0; index < loop.size(); ++index)
        loop[index]->setNextKeyView(loop[(index + 1) % loop.size()]);
    // The inspector's ring stands between the week and the toolbar.
    if (data.inspector)
        data.inspector->setHostKeyViews(data.grid, loop.front(), PnKeyViewRing::LinkedToHost);
}

// Does nothing while there is no inspector or it has no view to take the keyboard.
void HostWindow::_openInspector()
{
    const auto inspector = _private->inspector;
    if (const auto first = inspector ? inspector->firstKeyView() : nullptr)
        _private->window->makeFirstResponder(first);
}

// Going from one event to another reuses the controller and only changes its object. Going from an
// event to a reminder, or back, needs the other class, so the old view leaves the window and a new
// one is pinned into the column.
void HostWindow::show(const Ref<PnObject>& object)
{
    auto& data = *_private;
    const bool isEvent = as<PnEvent>(object) != nullptr;
    const bool hasRightKind = data.inspector
        && (isEvent ? as<PnEventViewController>(data.inspector) != nullptr
                    : as<PnReminderViewController>(data.inspector) != nullptr);
    if (!hasRightKind) {
        if (data.inspector) {
            data.inspector->setObject(nullptr);
            data.inspector->view()->removeFromSuperview();
        }
        data.inspector = isEvent ? Ref<PnViewController>(make<PnEventViewController>(inspectorSettings()))
                                 : Ref<PnViewController>(make<PnReminderViewController>(inspectorSettings()));
        data.inspector->setWindowController(std::static_pointer_cast<HostWindow>(refTo(this)));
        data.inspector->setApplicationDelegate(std::static_pointer_cast<HostWindow>(refTo(this)));
        // The inspector lays itself out by constraints, and grows downwards with its content.
        const auto view = data.inspector->view();
        const auto& content = data.content;
        content->addSubview(view);
        content->addConstraints({view->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
            view->widthAnchor().constraintEqualToConstant(inspectorWidth),
            view->topAnchor().constraintEqualTo(content->topAnchor(), toolbarHeight),
            view->bottomAnchor().constraintLessThanOrEqualTo(content->bottomAnchor())});
        // The new controller brings key views of its own, which the ring does not hold yet.
        _linkKeyViews();
    }
    data.inspector->setObject(object);
    const auto event = as<PnEvent>(object);
    // A new event is not in the store yet, so the week is handed it directly and does not have to
    // find it by a reload.
    if (event && event->isNew())
        data.grid->setPendingEvent(event);
    // For a reminder this is null, so no event stays selected in the week.
    data.grid->setSelectedEvent(event);
}

// The event is only prepared here, not saved: show() finds it new and hands it to the week as
// pending. The title is selected after show(), since only then is an event inspector certain to be
// in place.
void HostWindow::createEventAt(UxDate start)
{
    const auto event = PnEvent::eventWithEventStore(_private->store);
    event->setCalendar(_private->store->acquireDefaultCalendarForNewEvents());
    event->setStartDate(start);
    event->setEndDate(start + hour);
    show(event);
    if (const auto inspector = as<PnEventViewController>(_private->inspector))
        inspector->selectTitleText();
}

// On today's page the event starts at the next full hour, so 14:20 and 14:00 both give 15:00, and
// 23:30 gives midnight, which is already tomorrow. On another day it starts nine hours after the
// day begins.
void HostWindow::createNewPnCalendarItem()
{
    const auto calendar = UxCalendar::currentCalendar();
    const auto now = UxDate::now();
    const auto day = calendar.startOfDayForDate(_day);
    const auto nextHour = calendar.startOfUnit(UxCalendarUnit::Hour, now) + hour;
    createEventAt(calendar.isDateInSameDayAsDate(day, now) ? nextHour : day + 9 * hour);
}

// The inspector's object counts as the selection, so this deletes a reminder as well as an event,
// and does nothing when the inspector is empty.
void HostWindow::deleteSelection()
{
    if (const auto inspector = _private->inspector; inspector && inspector->object())
        inspector->deleteObject();
}

void HostWindow::windowWillClose(UxWindow&)
{
    UxApplication::terminate();
}

// The saved item may be the event that the week still holds as pending, so the week is told to
// look at it again.
void HostWindow::didSaveItem()
{
    _private->grid->pendingEventDidChange();
}

void HostWindow::controllerCouldNotSaveWithError(const UxError& error)
{
    UxAlert{.messageText = UxBundle::mainBundleLocalizedString("The change could not be saved."),
        .informativeText = error.localizedDescription}
        .runModal();
}

// The same object answers for the inspector and for saveChangesToEvent(), so both ask about
// repeating events in the same way.
Ref<PnDecisionDelegate> HostWindow::decisionDelegate()
{
    return _private->questions;
}

// Every change of date comes through here, from the buttons, the mini-month and the date strip
// alike. The date is first cut to the start of its day. The week has to move before the title is
// written, because the title reads its first day from the week.
void HostWindow::selectDate(UxDate date)
{
    _day = UxCalendar::currentCalendar().startOfDayForDate(date);
    _private->grid->showWeekContaining(_day);
    _private->sidebar->month()->updateWithDate(_day, true);
    _showWeekTitle();
    _private->dateScrubber->updateKeystrip();
}

void HostWindow::saveChangesToEvent(const Ref<PnEvent>& event)
{
    // An event that does not repeat is saved without a question. For a repeating one the answer
    // may be empty; then nothing is saved and no error is shown, but the views still reload below
    // to drop the change.
    std::optional<PnSpan> span = PnSpan::ThisEvent;
    if (event->hasRecurrenceRules())
        span = _private->questions->spanForEvent(event);
    std::optional<UxError> error;
    if (span && _private->store->saveObject(event, *span, &error))
        return;
    if (error)
        controllerCouldNotSaveWithError(*error);
    // A save posts the store's notice, which shows it; what was not saved goes back to the stored state.
    _storeDidChange();
}

// The sidebar is reloaded before the ring is linked, so that the ring holds its present views. The
// week's selection is set again from the inspector, which keeps its object through the reload.
void HostWindow::_storeDidChange()
{
    _private->grid->reload();
    _private->sidebar->reload();
    _linkKeyViews();
    _private->sidebar->month()->updateWithDate(_day, true);
    if (const auto inspector = _private->inspector)
        _private->grid->setSelectedEvent(as<PnEvent>(inspector->object()));
}

void HostWindow::_showWeekTitle()
{
    const auto start = _private->grid->weekStart();
    // Six days on is the last day of the same week: a week that starts on the 9th is shown as the
    // 9th to the 15th.
    const auto end = UxCalendar::currentCalendar().dateByAddingUnit(UxCalendarUnit::Day, 6, start);
    const UxDateIntervalFormatter formatter("yMMMd");
    _private->weekTitle->setStringValue(formatter.stringFromDate(start, end));
    // The label's width changes with its text, and the toolbar measures its controls only during
    // layout.
    _private->toolbar->setNeedsLayout(true);
}

}
