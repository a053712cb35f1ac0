/*
 * Runs a modal popup in which a recurrence rule is edited, one tab pane for each frequency.
 * `updateWithCalendarItem()` fills `_windowState` and the controls from an item;
 * `recurrenceRuleFromShowingPopup()` then runs the popup and reads the controls back into a rule,
 * or returns null when it is cancelled. A rule that the controls can't express is kept aside and
 * given back if nothing was changed. Pane heights measured during set-up drive each later resize.
 */
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/recurrence-alerts/DlmPopupWindow.h"
#include "Dayloom/recurrence-alerts/DlmRecInspectorLayout.h"
#include "Dayloom/recurrence-alerts/DlmSpeakwellFriendlyMatrix.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/views/UxTabView.h"
#include "pendra/PnCalendarItem.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"
#include "zebcore/ZebDateLocalization.h"

#include <algorithm>

namespace dayloom {

// One controller serves every caller of `sharedInstance()`, so its state lasts from one showing to
// the next until an item is loaded again.
Ref<DlmCustomRecurrenceWindowController> _sharedCustomRecurrenceWindowController;

namespace {

// The tab selected while the popup changes height, so that the controls of neither the old nor the
// new frequency show during the resize.
constexpr int resizingPane = 4;
/// How many occurrences of a rule must agree with what the window would make of it.
constexpr std::size_t occurrencesCompared = 400;

}

Ref<DlmCustomRecurrenceWindowController> DlmCustomRecurrenceWindowController::sharedInstance()
{
    if (!_sharedCustomRecurrenceWindowController) {
        auto controller = std::make_shared<DlmCustomRecurrenceWindowController>();
        controller->_layout = RecInspectorLayout::load(controller.get());
        // Without a panel the content is null, and `init()` then leaves the controls alone.
        const auto content = controller->_layout->panel ? controller->_layout->content : nullptr;
        controller->init(content);
        _sharedCustomRecurrenceWindowController = std::move(controller);
    }
    return _sharedCustomRecurrenceWindowController;
}

void DlmCustomRecurrenceWindowController::init(const Ref<UxView>& view)
{
    // Comes before the content moves to the popup, because fitting the weekly pane sizes the panel
    // and its content together.
    if (view)
        _initializeControls();
    // The panel gives its content up to the popup, whose size it then follows.
    if (const auto panel = customRepeatPanel(); panel && panel->contentView() == view)
        panel->setContentView(make<UxView>(UxRect::withSize(view->frame().size())));
    UxWindowController::init(DlmPopupWindow::popupWindowWithView(view));
    _windowState = DlmPopupWindowState();

    // Languages that name the weekday before the ordinal read the two pop-ups the other way round.
    if (_layout && localizedString("ReverseOrdinalityAndDayOfWeekPopupOrder", "0") == "1") {
        _layout->monthlyWeekDayNumberStackView->insertArrangedSubview(_layout->monthlyDayNumber, 0);
        _layout->yearlyWeekDayNumberStackView->insertArrangedSubview(_layout->yearlyDayNumber, 0);
    }
}

DlmCustomRecurrenceWindowController::DlmCustomRecurrenceWindowController() = default;
DlmCustomRecurrenceWindowController::~DlmCustomRecurrenceWindowController() = default;

// Measures how much height each pane really needs, then starts on the weekly pane. The y axis runs
// upwards: in a pane 200 high whose lowest subview starts at y 60, the needed height is 140. A
// pane without subviews needs 0.
void DlmCustomRecurrenceWindowController::_initializeControls()
{
    const auto tabView = _layout->recurrenceTabView;
    _tabHeights.clear();
    for (int index = 0; index < tabView->numberOfTabViewItems(); ++index) {
        const auto& pane = tabView->tabViewItems()[index]->view();
        const double height = pane->frame().height;
        double lowest = height;
        for (const auto& subview : pane->subviews())
            lowest = std::min(lowest, subview->frame().y);
        _tabHeights.push_back(height - lowest);
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tab %d has height %f", index, height);
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Tab %d has max height %f", index, height - lowest);
    }
    _tagPopUpItems();
    _fitPanelToWeeklyPane();
    // Frequency tags equal tab indexes, and both selections must name the pane that the panel was
    // just fitted to.
    _layout->recurrenceFrequency->selectItemWithTag(1);
    tabView->selectTabViewItemAtIndex(1);
}

void DlmCustomRecurrenceWindowController::_tagPopUpItems()
{
    // Positions 5 of the ordinals and 7 of the days are separators, and keep no tag of their own.
    constexpr int ordinalTags[] = {0, 1, 2, 3, 4, -1, 5};
    // Indexed by menu position: positions 0 to 6 get tags 1 to 7, 7 is skipped, and 8 to 10 get 8
    // to 10.
    constexpr int dayTags[] = {1, 2, 3, 4, 5, 6, 7, -1, 8, 9, 10};
    const auto& layout = *_layout;
    // Yearly positions also index the monthly pop-up, so both menus must hold the same items in
    // the same order. Items past the end of the table keep the tags they have.
    for (std::size_t position = 0; position < layout.yearlyDayNumber->itemArray().size(); ++position) {
        if (position < std::size(dayTags) && dayTags[position] >= 0) {
            layout.yearlyDayNumber->itemArray()[position]->setTag(dayTags[position]);
            layout.monthlyDayNumber->itemArray()[position]->setTag(dayTags[position]);
        }
    }
    for (std::size_t position = 0; position < layout.yearlyWeekNumber->itemArray().size(); ++position) {
        if (position < std::size(ordinalTags) && ordinalTags[position] >= 0) {
            layout.yearlyWeekNumber->itemArray()[position]->setTag(ordinalTags[position]);
            layout.monthlyWeekNumber->itemArray()[position]->setTag(ordinalTags[position]);
        }
    }
}

void DlmCustomRecurrenceWindowController::_fitPanelToWeeklyPane()
{
    const auto& layout = *_layout;
    // Needs `_tabHeights` filled. If the weekly pane needs 140 and the tab view is 180 high, delta
    // is -40.
    const double delta = _tabHeights[1] - layout.recurrenceTabView->frame().height;
    auto frame = layout.content->frame();
    // Long names of the ordinals and the days in some languages need a wider window than the layout's.
    const auto& pair = layout.monthlyWeekDayNumberStackView;
    double wanted = pair->spacing();
    for (const auto& popUp : {layout.monthlyDayNumber, layout.monthlyWeekNumber})
        wanted += popUp->intrinsicContentSize().width;
    // With 230 wanted and 200 there, the window grows by 30 plus 15 of slack; when the pair
    // already fits, the width stays.
    double wider = std::max(0.0, wanted - pair->bounds().width);
    if (wider > 0)
        wider += 15;
    layout.content->setFrameSize({frame.width + wider, frame.height + delta});
    // Subtracting delta from y while adding it to the height keeps the panel's top edge in place.
    layout.panel->setFrame(
        {layout.panel->frame().x, layout.panel->frame().y - delta, frame.width + wider, frame.height + delta});
}

Ref<UxWindow> DlmCustomRecurrenceWindowController::customRepeatPanel() const
{
    return _layout ? _layout->panel : nullptr;
}

void DlmCustomRecurrenceWindowController::updateFirstDayOfWeek(long long firstDayOfWeek)
{
    // Stored before the layout check, so the value is kept even when there is no matrix to label.
    _firstDayOfWeek = firstDayOfWeek;
    if (!_layout)
        return;
    const auto& matrix = _layout->weeklyDaySelectionMatrix;
    const auto& formatter = ZebDateLocalization::sharedDateFormatter();
    const auto symbols = formatter.veryShortStandaloneWeekdaySymbols();
    // Two days may share an initial, so a screen reader says the whole name.
    const auto names = formatter.standaloneWeekdaySymbols();
    const int count = matrix->numberOfColumns();
    for (int column = 0; column < count; ++column) {
        // The second modulo brings negative values into range. With 7 columns, a first day of 1
        // gives 1 to 6 and then 0; a first day of -1 gives 6 in column 0.
        const int weekday = static_cast<int>(((firstDayOfWeek + column) % count + count) % count);
        const auto cell = matrix->cellAtRow(0, column);
        cell->setStringValue(weekday < std::ssize(symbols) ? symbols[weekday] : std::to_string(weekday));
        cell->setAccessibilityLabel(weekday < std::ssize(names) ? names[weekday] : std::string());
        // The tag carries the weekday, so a cell's meaning doesn't depend on its column.
        cell->setTag(weekday);
    }
}

void DlmCustomRecurrenceWindowController::prepareToPopupOnView(const Ref<UxView>& anchor)
{
    // Inside a scroll view, that view is the container; otherwise the anchor serves as its own.
    Ref<UxView> container = anchor ? anchor->enclosingScrollView() : nullptr;
    YwPopupWindowController::prepareToPopupOnView(anchor, container ? container : anchor);
}

void DlmCustomRecurrenceWindowController::updateWithCalendarItem(const Ref<PnCalendarItem>& item)
{
    // The order matters: the state fills the controls, and the check for an unshown rule reads
    // those controls back.
    updateStateWithCalendarItem(item);
    updateWindowWithState(_windowState);
    _flagUnshownRule(item);
}

void DlmCustomRecurrenceWindowController::_flagUnshownRule(const Ref<PnCalendarItem>& item)
{
    // Drops what an earlier item left, so its rule can't be returned for this one.
    _unshownRule = nullptr;
    const auto rules = item ? item->recurrenceRules() : std::vector<Ref<PnRecurrenceRule>>();
    // A reminder's rule counts from its due date while it has no start.
    const auto reminder = as<PnReminder>(item);
    auto start = item ? item->startDate() : std::nullopt;
    if (!start && reminder)
        start = reminder->dueDate();
    if (rules.empty() || !start || !_layout) {
        // There is nothing to compare, so an earlier notice is removed and the window follows the
        // change in height.
        if (_layout)
            _resizeContentBy(_layout->setNotice(std::nullopt), true);
        return;
    }
    // The window shows a rule when what it would make of it, read back from its own controls, picks the same days.
    _openedState = _stateFromWindow();
    const auto zone = item->recurrenceTimeZone();
    const auto& rule = rules.back();
    const auto shown = recurrenceRuleWithWindowState(_openedState);
    // More than one rule always counts as unshown, as the window makes just one. A single rule is
    // compared by its dates, so a different pattern that picks the same ones passes.
    if (rules.size() > 1
        || rule->occurrenceDatesWithStartDate(*start, zone, occurrencesCompared)
            != shown->occurrenceDatesWithStartDate(*start, zone, occurrencesCompared))
        _unshownRule = rule;
    const double delta = _layout->setNotice(_unshownRule
            ? std::optional(stringWithFormat(localizedString("“%@” can’t be shown here. A change replaces it."),
                rule->humanReadableDescriptionWithStartDate(*start, zone)))
            : std::nullopt);
    // `setNotice()` has already changed the content's height, so only the window has to follow.
    _resizeContentBy(delta, true);
}

Ref<PnRecurrenceRule> DlmCustomRecurrenceWindowController::recurrenceRuleFromShowingPopup()
{
    // Keeps the controller alive while the modal loop runs.
    const auto self = refTo(this);
    return showPopup() ? recurrenceRuleFromWindow() : nullptr;
}

Ref<PnRecurrenceRule> DlmCustomRecurrenceWindowController::recurrenceRuleFromWindow()
{
    updateStateFromWindow();
    // If the controls still read as they did on opening, the user changed nothing, and a new rule
    // with the original pattern and end is returned. Building one from the state would lose what
    // the window can't show.
    if (_unshownRule && _windowState == _openedState)
        return make<PnRecurrenceRule>(_unshownRule->pattern(), _unshownRule->recurrenceEnd());
    return recurrenceRuleWithWindowState(_windowState);
}

bool DlmCustomRecurrenceWindowController::showPopup()
{
    return _runAndAttach();
}

bool DlmCustomRecurrenceWindowController::_runAndAttach()
{
    // `okClicked()` ends the loop with `stopModal()`; Cancel and the close box use `abortModal()`,
    // which gives another response and so false.
    return runAndAttach() == UxModalResponse::Stop;
}

UxRect DlmCustomRecurrenceWindowController::_frameForDeltaHeight(double deltaHeight)
{
    return frameForDeltaHeight(deltaHeight);
}

void DlmCustomRecurrenceWindowController::switchToPaneAtIndex(int index)
{
    if (!_layout || index < 0 || index >= std::ssize(_tabHeights))
        return;
    const auto& tabView = _layout->recurrenceTabView;
    // Read before the resizing pane is selected, which would change the answer. No selection (-1)
    // counts as pane 0.
    const int shown = std::max(tabView->indexOfSelectedTabViewItem(), 0);
    // Going from a pane that needs 140 to one that needs 230 gives 90, and the way back gives -90.
    const double delta = _tabHeights[index] - _tabHeights[shown];
    tabView->selectTabViewItemAtIndex(resizingPane);
    _resizeContentBy(delta, false);
    _layout->recurrenceFrequency->selectItemWithTag(index);
    tabView->selectTabViewItemAtIndex(index);
}

void DlmCustomRecurrenceWindowController::_resizeContentBy(double delta, bool isContentResized)
{
    // The content leaves the window while its frame changes, and comes back at the new size.
    const auto popup = as<DlmPopupWindow>(window());
    const auto frame = _frameForDeltaHeight(delta);
    popup->hideControlView();
    // Taken before the content grows, so that the last line adds delta only once: 300 with a delta
    // of 90 ends at 390. If the content was already resized, this is its final size.
    const auto size = _layout->content->frame().size();
    if (!isContentResized)
        _layout->content->setFrameSize({size.width, size.height + delta});
    if (popup->isVisible())
        popup->setFrameAnimated(frame);
    else
        popup->setFrame(frame);
    popup->showControlView();
    _layout->content->setFrame(UxRect::withSize({size.width, size.height + (isContentResized ? 0 : delta)}));
}

void DlmCustomRecurrenceWindowController::frequencyChanged()
{
    const long tag = _layout->recurrenceFrequency->selectedTag();
    // Choosing the frequency already on view does nothing, which spares a needless resize.
    if (tag != _layout->recurrenceTabView->indexOfSelectedTabViewItem())
        switchToPaneAtIndex(static_cast<int>(tag));
}

bool DlmCustomRecurrenceWindowController::_cellIsLastSelectedInMatrix(
    const UxButtonCell& cell, const DlmSpeakwellFriendlyMatrix& matrix)
{
    // Asks only about the other cells. Once a click has turned this cell off, true means that the
    // matrix is empty.
    return std::ranges::none_of(
        matrix.cells(), [&](const auto& other) { return other.get() != &cell && other->isOn(); });
}

namespace {

/// A click may not leave a matrix empty: the cell that was the last one on stays on.
void keepOneOn(DlmSpeakwellFriendlyMatrix& matrix, bool isLast)
{
    // Clicking the only cell that is on turns it off, and this turns it on again. For a cell that
    // has just become the first one on, it changes nothing.
    if (const auto cell = matrix.selectedCell(); cell && isLast)
        cell->setOn(true);
}

}

void DlmCustomRecurrenceWindowController::weeklyMatrixClicked(DlmSpeakwellFriendlyMatrix& matrix)
{
    if (const auto cell = matrix.selectedCell())
        keepOneOn(matrix, _cellIsLastSelectedInMatrix(*cell, matrix));
}

void DlmCustomRecurrenceWindowController::monthlyMatrixClicked(DlmSpeakwellFriendlyMatrix& matrix)
{
    weeklyMatrixClicked(matrix);
}

void DlmCustomRecurrenceWindowController::yearlyMatrixClicked(DlmSpeakwellFriendlyMatrix& matrix)
{
    weeklyMatrixClicked(matrix);
}

void DlmCustomRecurrenceWindowController::monthlyRuleChanged()
{
    setOptionsEnabling();
}

void DlmCustomRecurrenceWindowController::yearlyByDayChanged()
{
    setOptionsEnabling();
}

void DlmCustomRecurrenceWindowController::okClicked()
{
    // With invalid entries the modal loop goes on, and the popup stays open for correction.
    if (!isCustomRecurrenceValid())
        return;
    windowMouseDown();
    UxApplication::stopModal();
}

void DlmCustomRecurrenceWindowController::cancelClicked()
{
    UxApplication::abortModal();
}

void DlmCustomRecurrenceWindowController::mouseDown(const UxEvent& event)
{
    const auto popup = as<DlmPopupWindow>(window());
    const double box = YwPopupWindow::closeBoxSize;
    if (popup && popup->hasCloseBox()) {
        const auto content = popup->contentView();
        const auto point = content->convertPointFromView(event.locationInWindow, nullptr);
        // The box is the top left corner, with y measured from the bottom. For a box of 20 in
        // content 300 high, that is x below 20 and y above 280. A hit cancels and is not passed
        // on.
        if (point.x < box && point.y > content->bounds().height - box)
            return UxApplication::abortModal();
    }
    windowMouseDown(&event);
}

// Each accessor returns the layout field of the same name, or null without a layout.
#define DLM_OUTLET(type, name)                                                                                         \
    Ref<type> DlmCustomRecurrenceWindowController::name() const                                                        \
    {                                                                                                                  \
        return _layout ? _layout->name : nullptr;                                                                      \
    }
DLM_OUTLET(UxPopUpButton, recurrenceFrequency)
DLM_OUTLET(UxTabView, recurrenceTabView)
DLM_OUTLET(UxTextField, dailyRecurrenceInterval)
DLM_OUTLET(UxTextField, weeklyRecurrenceInterval)
DLM_OUTLET(DlmSpeakwellFriendlyMatrix, weeklyDaySelectionMatrix)
DLM_OUTLET(UxTextField, monthlyRecurrenceInterval)
DLM_OUTLET(DlmSpeakwellFriendlyMatrix, monthlyRuleMatrix)
DLM_OUTLET(DlmSpeakwellFriendlyMatrix, monthlyDayMatrix)
DLM_OUTLET(UxPopUpButton, monthlyWeekNumber)
DLM_OUTLET(UxPopUpButton, monthlyDayNumber)
DLM_OUTLET(UxStackView, monthlyWeekDayNumberStackView)
DLM_OUTLET(UxTextField, yearlyRecurrenceInterval)
DLM_OUTLET(DlmSpeakwellFriendlyMatrix, yearlyMonthMatrix)
DLM_OUTLET(UxButton, yearlyByDaySwitch)
DLM_OUTLET(UxPopUpButton, yearlyWeekNumber)
DLM_OUTLET(UxPopUpButton, yearlyDayNumber)
DLM_OUTLET(UxStackView, yearlyWeekDayNumberStackView)
#undef DLM_OUTLET

Ref<UxTextField> DlmCustomRecurrenceWindowController::unshownRuleNotice() const
{
    // Written out because the layout calls this field `notice`, while the macro uses one name for
    // both accessor and field.
    return _layout ? _layout->notice : nullptr;
}

}
