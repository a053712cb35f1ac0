#pragma once

#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "pendra/PnForward.h"

namespace dayloom {

class UxButton;
class ZrtTableCellView;
class ZrtTextField;

/// The host's side of a reminder cell.
class ZrtTableCellViewController {
public:
    virtual ~ZrtTableCellViewController() = default;

    /// The cell's check box was clicked. The cell changes nothing itself.
    virtual void cellWasClicked(ZrtTableCellView& cell) = 0;
};

/// A reminder in a host's list: a round check box in its list's colour, the title, which wraps, and a short due
/// text at the end: a time today, else a date that nearby days name in words.
class ZrtTableCellView : public UxTableCellView {
public:
    void init(Ref<PnReminder> reminder, Weak<ZrtTableCellViewController> controller, double leftMargin);

    const Ref<PnReminder>& reminder() const { return _reminder; }
    const Ref<UxButton>& checkBox() const { return _checkBox; }
    const Ref<ZrtTextField>& title() const { return _title; }
    const Ref<ZrtTextField>& dueField() const { return _dueField; }
    /// The metrics of the cell's visual formats.
    const UxLayoutMetrics& viewMetrics() const { return _viewMetrics; }
    Ref<ZrtTableCellViewController> controller() const { return _controller.lock(); }

    /// Shows the reminder. The check box is drawn off again, and tinted anew for a list of another colour.
    void updateWithReminder(Ref<PnReminder> reminder);
    void updateWithController(Weak<ZrtTableCellViewController> controller);

    void layout() override;

    static const UxDateFormatter& sharedDateFormatter();
    static const UxDateFormatter& sharedTodayDateFormatter();
    /// None without a remind-me time.
    static std::optional<std::string> dateStringForReminder(const Ref<PnReminder>& reminder);
    /// The due date, else the alarm time.
    static std::optional<UxDate> remindMeTimeForReminder(const PnReminder& reminder);
    static std::optional<UxDate> alarmTimeForReminder(const PnReminder& reminder);
    /// The ring, or the disc when checked, in the colour, 18 points square.
    static Ref<UxImage> checkboxImageForColor(const UxColor& color, bool checked);

private:
    void _updateCheckboxWithCalendarColor(const UxColor& color);
    void _addConstraints();
    void _checkBoxAction();

    Ref<PnReminder> _reminder;
    Ref<UxButton> _checkBox;
    Ref<ZrtTextField> _title;
    Ref<ZrtTextField> _dueField;
    UxLayoutMetrics _viewMetrics;
    Weak<ZrtTableCellViewController> _controller;
};

}
