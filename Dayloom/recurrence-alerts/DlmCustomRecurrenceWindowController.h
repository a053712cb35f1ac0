#pragma once

#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "Dayloom/recurrence-alerts/DlmPopupWindowState.h"
#include "basework/dates/UxTimeZone.h"

namespace dayloom {

class DlmSpeakwellFriendlyMatrix;
class PnCalendarItem;
class PnRecurrenceRule;
class UxButton;
class UxButtonCell;
class UxPopUpButton;
class UxStackView;
class UxTabView;
class UxTextField;
struct RecInspectorLayout;

/// The custom recurrence window: every n days; every n weeks on chosen weekdays; every n months on chosen days or
/// on an ordinal day; every n years in chosen months, optionally on an ordinal day. It drops from the row that opens
/// it, runs modally, and answers a new rule on OK and none on Cancel. The item is never written here.
///
/// Between the controls and the rule sits a `DlmPopupWindowState`. A rule that the window would change by showing
/// it, such as monthly on two ordinals, is named in a line at the top, and OK without a change keeps it.
class DlmCustomRecurrenceWindowController : public YwPopupWindowController {
public:
    /// The one controller, made on first use and kept for the life of the process.
    static Ref<DlmCustomRecurrenceWindowController> sharedInstance();
    /// Around the content of the layout's panel; none makes a controller without controls.
    void init(const Ref<UxView>& view = nullptr);
    DlmCustomRecurrenceWindowController();
    ~DlmCustomRecurrenceWindowController() override;

    // In the order a caller uses them.

    /// From 0 for Sunday: the weekday of the weekly row's first cell.
    void updateFirstDayOfWeek(long long firstDayOfWeek);
    /// The window drops from the anchor and stays within its enclosing scroll view.
    void prepareToPopupOnView(const Ref<UxView>& anchor);
    using YwPopupWindowController::prepareToPopupOnView;
    void updateWithCalendarItem(const Ref<PnCalendarItem>& item);
    /// Runs the window; a new rule on OK, null on Cancel or the close box.
    Ref<PnRecurrenceRule> recurrenceRuleFromShowingPopup();
    /// Answers whether the run ended with OK.
    bool showPopup();
    /// The rule that the controls show once a run has ended with OK: the opened rule itself when the window could
    /// not show it and nothing was changed.
    Ref<PnRecurrenceRule> recurrenceRuleFromWindow();

    // Rule and state. These touch no control.

    /// Remembers the item and reads its last rule with its start, its zone and its account's limits.
    void updateStateWithCalendarItem(const Ref<PnCalendarItem>& item);
    void updateStateWithRecurrenceRule(const Ref<PnRecurrenceRule>& rule);
    void updateStateWithRecurrenceRule(const Ref<PnRecurrenceRule>& rule, std::optional<UxDate> startDate,
        const std::optional<UxTimeZone>& timeZone, bool supportsMultipleDaysAndMonths,
        bool supportsYearlyIntervalChange);
    /// A new rule that carries the item's current end.
    Ref<PnRecurrenceRule> recurrenceRuleWithWindowState(const DlmPopupWindowState& state) const;

    // State and controls.

    void updateWindowWithState(const DlmPopupWindowState& state);
    /// Reads the controls into `windowState`, from a reset state.
    void updateStateFromWindow();
    void updateDailyPaneWithWindowState(const DlmPopupWindowState& state);
    void updateWeeklyPaneWithWindowState(const DlmPopupWindowState& state);
    void updateMonthlyPaneWithWindowState(const DlmPopupWindowState& state);
    void updateYearlyPaneWithWindowState(const DlmPopupWindowState& state);
    void resetWindow();
    /// Shows the pane of a frequency, resizing the window over the empty pane.
    void switchToPaneAtIndex(int index);
    void setOptionsEnabling();
    bool isCustomRecurrenceValid() const { return true; }
    /// The rule that the window cannot show, while one is open; null otherwise.
    const Ref<PnRecurrenceRule>& unshownRule() const { return _unshownRule; }

    // Actions of the controls.

    void frequencyChanged();
    void weeklyMatrixClicked(DlmSpeakwellFriendlyMatrix& matrix);
    void monthlyRuleChanged();
    void monthlyMatrixClicked(DlmSpeakwellFriendlyMatrix& matrix);
    void yearlyByDayChanged();
    void yearlyMatrixClicked(DlmSpeakwellFriendlyMatrix& matrix);
    void okClicked();
    void cancelClicked();
    /// A press on the window's ground: the close box aborts, anything else ends the editing of a field.
    void mouseDown(const UxEvent& event) override;

    Ref<PnCalendarItem> calendarItem() const { return _calendarItem.lock(); }
    const DlmPopupWindowState& windowState() const { return _windowState; }
    void setWindowState(DlmPopupWindowState state) { _windowState = std::move(state); }
    long long firstDayOfWeek() const { return _firstDayOfWeek; }
    /// Per pane, the height that its controls use.
    const std::vector<double>& tabHeights() const { return _tabHeights; }
    /// The layout's panel, whose content the window shows.
    Ref<UxWindow> customRepeatPanel() const;

    Ref<UxPopUpButton> recurrenceFrequency() const;
    Ref<UxTabView> recurrenceTabView() const;
    Ref<UxTextField> dailyRecurrenceInterval() const;
    Ref<UxTextField> weeklyRecurrenceInterval() const;
    Ref<DlmSpeakwellFriendlyMatrix> weeklyDaySelectionMatrix() const;
    Ref<UxTextField> monthlyRecurrenceInterval() const;
    Ref<DlmSpeakwellFriendlyMatrix> monthlyRuleMatrix() const;
    Ref<DlmSpeakwellFriendlyMatrix> monthlyDayMatrix() const;
    Ref<UxPopUpButton> monthlyWeekNumber() const;
    Ref<UxPopUpButton> monthlyDayNumber() const;
    Ref<UxStackView> monthlyWeekDayNumberStackView() const;
    Ref<UxTextField> yearlyRecurrenceInterval() const;
    Ref<DlmSpeakwellFriendlyMatrix> yearlyMonthMatrix() const;
    Ref<UxButton> yearlyByDaySwitch() const;
    Ref<UxPopUpButton> yearlyWeekNumber() const;
    Ref<UxPopUpButton> yearlyDayNumber() const;
    Ref<UxStackView> yearlyWeekDayNumberStackView() const;
    /// The line that names a rule the window cannot show.
    Ref<UxTextField> unshownRuleNotice() const;

private:
    void _initializeControls();
    void _tagPopUpItems();
    void _fitPanelToWeeklyPane();
    void _resizeContentBy(double delta, bool isContentResized);
    bool _runAndAttach();
    UxRect _frameForDeltaHeight(double deltaHeight);
    /// Whether no other cell of the matrix is on.
    static bool _cellIsLastSelectedInMatrix(const UxButtonCell& cell, const DlmSpeakwellFriendlyMatrix& matrix);
    DlmPopupWindowState _stateFromWindow() const;
    void _flagUnshownRule(const Ref<PnCalendarItem>& item);

    std::unique_ptr<RecInspectorLayout> _layout;
    Weak<PnCalendarItem> _calendarItem;
    std::vector<double> _tabHeights;
    long long _firstDayOfWeek = 0;
    DlmPopupWindowState _windowState;
    /// The item's own rule, when the window shows it otherwise, and the state the window opened with then.
    Ref<PnRecurrenceRule> _unshownRule;
    DlmPopupWindowState _openedState;
};

/// The single controller, once it has been made.
extern Ref<DlmCustomRecurrenceWindowController> _sharedCustomRecurrenceWindowController;

}
