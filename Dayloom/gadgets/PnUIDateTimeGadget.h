#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"

namespace dayloom {

/// A labeled row that edits one date and time of the item with a date-time control.
class PnUIDateTimeGadget : public PnUILabeledGadget, public VqDatePickerWithMiniVozDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<VqDatePickerWithMiniVoz>& datePicker() const { return _datePicker; }
    void setDatePicker(const Ref<VqDatePickerWithMiniVoz>& picker) { _datePicker = picker; }
    /// Keeps the pop-up calendar from opening under the click that expanded the row.
    bool shouldSuppressMiniVoz() const { return _shouldSuppressMiniVoz; }
    void setShouldSuppressMiniVoz(bool suppress) { _shouldSuppressMiniVoz = suppress; }

    /// Shows the date, and enables the control only where the item may be changed.
    void updateDatePickerWithDate(std::optional<UxDate> date);
    /// The user has chosen the date.
    virtual void datePickerChangedToDate(UxDate) {}

    Ref<UxView> control() const override { return _datePicker; }
    double pixelsBetweenLabelAndControl() const override { return 8; }
    double baselineOffset() const override { return 0; }
    double preferredControlWidth() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override;
    bool shouldDisplayWhenNotEditable() const override { return true; }
    void updateWithChanges(const PnChangeSummary* changes) override;
    void setExpanded(bool expanded) override;
    /// A year still being typed is part of what the row shows, so it goes into the item before a commit.
    void savePendingChanges() override;

    bool datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz& control) override;
    bool datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz&) override { return false; }
    void datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control) override;
    void datePickerDidResignFirstResponder(VqDatePickerWithMiniVoz& control) override;
    double additionalVerticalOffsetForPickerPopover() override { return 0; }
    std::optional<UxDate> startDate() override;

protected:
    /// Whether the control may be worked: the item allows it and the inspector is not read-only.
    bool _allowsEditing() const;
    /// The calendar in which the rows count days: the zone that they show.
    UxCalendar _displayCalendar() const;

private:
    Ref<VqDatePickerWithMiniVoz> _datePicker;
    bool _shouldSuppressMiniVoz = false;
};

/// The event's start. Moving it moves the end too.
class PnUIStartTimeGadget : public PnUIDateTimeGadget {
public:
    std::optional<std::string> labelString() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void datePickerChangedToDate(UxDate date) override;
};

/// The event's end. A time typed before the start is read as the same time later on.
class PnUIEndTimeGadget : public PnUIDateTimeGadget {
public:
    std::optional<std::string> labelString() const override;
    bool shouldDisplayWhenNotEditable() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    bool datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz& control) override;
    void datePickerChangedToDate(UxDate date) override;
    /// The zone of the event's end, by the rules of the rows' own zone.
    UxTimeZone timeZoneToDisplayEventIn() const;
};

}
