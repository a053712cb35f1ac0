/*
 * Offers the date cell's settings on the control, so that callers need not reach for the cell.
 * Nearly all state lives in the cell, which means that replacing the cell replaces the value,
 * limits, colours and delegate together. The control itself adds focus, event handling and the
 * accessibility elements of the month.
 */
#pragma once

#include "paneforge/controls/UxControl.h"
#include "paneforge/controls/UxDatePickerCell.h"

namespace dayloom {

class UxDatePickerDay;

/// Shows and edits one instant: as a row of elements that the keys step and type into, or as a month to click in.
/// Its action is sent for the user's edits only.
class UxDatePicker : public UxControl {
public:
    void init(UxRect frame = {});

    // The cast is unchecked: it relies on makeCell and on setCell being given a UxDatePickerCell.
    UxDatePickerCell* cell() const { return static_cast<UxDatePickerCell*>(UxControl::cell()); }

    // No value is a valid state; the row then shows dashes in place of digits.
    std::optional<UxDate> dateValue() const { return cell()->dateValue(); }
    void setDateValue(std::optional<UxDate> value) { cell()->setDateValue(value); }
    Weak<UxDatePickerCellDelegate> delegate() const { return cell()->delegate(); }
    void setDelegate(Weak<UxDatePickerCellDelegate> delegate) { cell()->setDelegate(std::move(delegate)); }

    UxDatePickerStyle datePickerStyle() const { return cell()->datePickerStyle(); }
    // More than a forward: switching to the month style also gives up the keyboard.
    void setDatePickerStyle(UxDatePickerStyle style);
    UxDatePickerElementFlags datePickerElements() const { return cell()->datePickerElements(); }
    void setDatePickerElements(UxDatePickerElementFlags elements) { cell()->setDatePickerElements(elements); }
    UxCalendar calendar() const { return cell()->calendar(); }
    void setCalendar(const UxCalendar& calendar) { cell()->setCalendar(calendar); }
    std::optional<UxTimeZone> timeZone() const { return cell()->timeZone(); }
    void setTimeZone(const std::optional<UxTimeZone>& zone) { cell()->setTimeZone(zone); }
    std::optional<UxDate> minDate() const { return cell()->minDate(); }
    void setMinDate(std::optional<UxDate> date) { cell()->setMinDate(date); }

    void setBezeled(bool bezeled) { cell()->setBezeled(bezeled); }
    void setTextColor(const UxColor& color) { cell()->setTextColor(color); }
    void setBackgroundColor(const UxColor& color) { cell()->setBackgroundColor(color); }
    bool drawsBackground() const { return cell()->drawsBackground(); }
    virtual void setDrawsBackground(bool draws) { cell()->setDrawsBackground(draws); }

    bool isFlipped() const override;
    bool acceptsFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool takesFocusOnClick() const override;
    void mouseDown(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    /// A month shows its days as cells.
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

protected:
    Ref<UxCell> makeCell() const override;

private:
    // Filled when accessibility first asks for the month's children, and rebuilt when the first
    // day of the grid changes. Empty until then.
    std::vector<Ref<UxDatePickerDay>> _days;
};

}
