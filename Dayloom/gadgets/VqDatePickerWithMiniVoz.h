#pragma once

#include "Dayloom/gadgets/VqDatePicker.h"
#include "Dayloom/gadgets/VqDatePickerPanel.h"
#include "paneforge/controls/UxTableView.h"

namespace dayloom {

class PnViewController;
class UxKeystrip;
class VqClosableDatePicker;
class VqDatePickerPanelContentView;
class VqDatePickerWithMiniVoz;

/// The row that owns a date-time control. Every operation is asked.
class VqDatePickerWithMiniVozDelegate {
public:
    virtual ~VqDatePickerWithMiniVozDelegate() = default;
    virtual bool datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz& control) = 0;
    virtual bool datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz& control) = 0;
    /// The user has changed the value; it is the control's `dateValue`.
    virtual void datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control) = 0;
    /// The time field, or the calendar's date field, has given up the keyboard: the edit is over.
    virtual void datePickerDidResignFirstResponder(VqDatePickerWithMiniVoz& control) = 0;
    /// Raises the pop-up calendar by this many points.
    virtual double additionalVerticalOffsetForPickerPopover() = 0;
    /// Where the suggested end times are counted from; none for an empty list.
    virtual std::optional<UxDate> startDate() = 0;
};

/// Which of the fields a control shows.
enum class VqDatePickerElements { Date = 1, Time = 2, DateAndTime = 3 };
template<>
inline constexpr bool UxIsOptionSet<VqDatePickerElements> = true;

/// Edits one date and time: a date field with a month that pops up under it as it takes the keyboard, and a time
/// field that can offer a list of end times. The time field holds the whole value.
class VqDatePickerWithMiniVoz : public UxView,
                                public VqDatePickerDelegate,
                                public VqDatePickerPanelDelegate,
                                public UxTableViewDataSource,
                                public UxTableViewDelegate {
public:
    VqDatePickerWithMiniVoz();
    ~VqDatePickerWithMiniVoz() override;

    /// The controller may be null; without it the fonts are the toolkit's and no host is told of the calendar.
    void init(const Ref<PnViewController>& viewController = nullptr);

    Ref<VqDatePickerWithMiniVozDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<VqDatePickerWithMiniVozDelegate> delegate) { _delegate = std::move(delegate); }
    Ref<PnViewController> viewController() const { return _viewController.lock(); }
    void setViewController(const Ref<PnViewController>& controller) { _viewController = controller; }

    void setFont(const UxFont& font);
    void setTextColor(const UxColor& color);
    /// Also turns the pickers' backgrounds on.
    void setBackgroundColor(const UxColor& color);
    void setTimeZone(const std::optional<UxTimeZone>& zone);
    void setMinDate(std::optional<UxDate> date);
    void setEnabled(bool enabled);
    /// From the model; never reported back as an edit.
    void setDateValue(std::optional<UxDate> date);
    std::optional<UxDate> dateValue() const;
    /// The value just reported came from digits that do not fill their element yet; more may follow, and the value
    /// is reported again when the typing ends.
    bool isValueHalfTyped() const;
    /// Takes what was typed into any of the fields as leaving it would, a year of fewer digits too, and reports it.
    void endTyping();

    void showElements(VqDatePickerElements elements);
    double pixelsBetweenDateAndTime() const { return _pixelsBetweenDateAndTime; }
    /// Takes effect at the next `showElements`.
    void setPixelsBetweenDateAndTime(double pixels) { _pixelsBetweenDateAndTime = pixels; }

    const Ref<VqDatePicker>& textDatePicker() const { return _textDatePicker; }
    const Ref<VqDatePicker>& textTimePicker() const { return _textTimePicker; }
    const Ref<VqDatePicker>& textDatePickerForPanel() const { return _textDatePickerForPanel; }
    const Ref<VqClosableDatePicker>& vozDatePicker() const { return _vozDatePicker; }
    const Ref<VqDatePickerPanelContentView>& vozPanelContentView() const { return _vozPanelContentView; }
    /// Made on first use.
    const Ref<VqDatePickerPanel>& vozPanel();
    const Ref<UxPanel>& timeSuggestionPanel();
    /// Made on first use, as its panel is.
    const Ref<UxTableView>& timeSuggestionTable();
    /// The date field's cell.
    UxDatePickerCell* cell() const;

    bool calendarDatePickerShown() const { return _calendarDatePickerShown; }
    bool openingCalendarPicker() const { return _openingCalendarPicker; }
    bool userDismissedCalendarPicker() const { return _userDismissedCalendarPicker; }
    bool makeCalendarPickerKeyOnNextWindowUpdate() const { return _makeCalendarPickerKeyOnNextWindowUpdate; }
    bool timeSuggestionsShown();
    /// The row with the check mark; none when no suggestion is the current end.
    std::optional<int> indexOfSelectedTimeSuggestion() const { return _indexOfSelectedTimeSuggestion; }
    const std::vector<UxAttributedString>& timeDescriptions() const { return _timeDescriptions; }
    std::optional<UxDate> sourceDate() const { return _sourceDate; }

    /// Sets the next key view of the last field that shows.
    void setNextKeyView(Borrowed<UxView> view);
    void setKeystrip(Ref<UxKeystrip> keystrip);
    /// For owners that outlive the control's use.
    void clearDelegates();

    /// The six texts of the end times from half an hour to three hours after the date.
    static std::vector<UxAttributedString> timeDescriptionsForDate(UxDate date, const UxTimeZone& zone);
    /// The widest of the texts plus 5; 5 for none.
    static double maximumWidthFromAttributedStringArray(const std::vector<UxAttributedString>& strings);

    bool allowsVibrancy() const override { return true; }
    double lastBaselineOffsetFromBottom() const override { return 6; }
    UxSize intrinsicContentSize() const override { return {UxViewNoIntrinsicMetric, UxViewNoIntrinsicMetric}; }

    // The fields' reports
    void datePickerCellValidateProposedDateValue(
        UxDatePickerCell& cell, UxDate& proposed, UxTimeInterval& interval) override;
    void datePickerCellDidBecomeFirstResponder(UxDatePickerCell& cell) override;
    void datePickerCellDidResignFirstResponder(UxDatePickerCell& cell) override;
    bool datePickerCellReceivedMouseDown(UxDatePickerCell& cell, const UxEvent& event) override;
    bool datePickerCellReceivedKeyDown(UxDatePickerCell& cell, const UxEvent& event) override;

    // The calendar panel's reports
    void datePickerPanelDidResignKeyWindow(VqDatePickerPanel& panel) override;
    void selectNextKeyViewHidingPanel(VqDatePickerPanel& panel) override;
    void selectPreviousKeyViewHidingPanel(VqDatePickerPanel& panel) override;

    // The list of end times
    int numberOfRowsInTableView(UxTableView& table) override;
    UxTableValue tableViewObjectValue(UxTableView& table, UxTableColumn& column, int row) override;

private:
    void _setUp();
    void _makeTimeSuggestionTable();
    void _textDatePickerChanged(UxDatePicker& picker);
    void _textTimePickerChanged();
    void _updateAllPickersWithDate(UxDate date);
    std::vector<Ref<UxDatePicker>> _allPickers() const;

    void _displayCalendarPicker();
    void _openCalendarPickerWindowAndConfigureKeyViews();
    void _makeCalendarPickerKey();
    void _placeCalendarPicker();
    void _hideCalendarPicker();
    void _hideCalendarPickerAndSelectDatePicker();
    bool _handleTimeSuggestionKey(const UxEvent& event);

    void _displayTimeSuggestions();
    void _hideTimeSuggestions();
    void _updateSuggestionPanelSize();
    void _updateSelectedTimeSuggestionCheckbox();
    void _placeTimeSuggestions();
    void _timeSuggestionPicked();
    void _setTimeToSuggestionAtIndex(int index);

    Weak<PnViewController> _viewController;
    Ref<VqDatePicker> _textDatePicker;
    Ref<VqDatePicker> _textTimePicker;
    Ref<VqClosableDatePicker> _vozDatePicker;
    Ref<VqDatePicker> _textDatePickerForPanel;
    Ref<VqDatePickerPanel> _vozPanel;
    Ref<VqDatePickerPanelContentView> _vozPanelContentView;
    Weak<UxView> _nextGadget;
    bool _calendarDatePickerShown = false;
    bool _userDismissedCalendarPicker = false;
    std::optional<int> _indexOfSelectedTimeSuggestion;
    Ref<UxTableView> _timeSuggestionTable;
    std::vector<UxAttributedString> _timeDescriptions;
    std::optional<UxDate> _sourceDate;
    bool _openingCalendarPicker = false;
    bool _makeCalendarPickerKeyOnNextWindowUpdate = false;
    UxLayoutConstraints _horizontalConstraints;
    Weak<VqDatePickerWithMiniVozDelegate> _delegate;
    Ref<UxPanel> _timeSuggestionPanel;
    double _pixelsBetweenDateAndTime = 0;

    UxHandle _panelUpdateObservation;
    UxHandle _scrollObservation;
};

}
