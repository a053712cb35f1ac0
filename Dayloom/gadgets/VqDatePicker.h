#pragma once

#include "paneforge/controls/UxDatePicker.h"

namespace dayloom {

/// What a `VqDatePicker` tells the control that it belongs to. The cell says which field reports.
class VqDatePickerDelegate : public UxDatePickerCellDelegate {
public:
    virtual void datePickerCellDidBecomeFirstResponder(UxDatePickerCell& cell) = 0;
    virtual void datePickerCellDidResignFirstResponder(UxDatePickerCell& cell) = 0;
    /// Answer true when the event has been used up.
    virtual bool datePickerCellReceivedMouseDown(UxDatePickerCell&, const UxEvent&) { return false; }
    virtual bool datePickerCellReceivedKeyDown(UxDatePickerCell&, const UxEvent&) { return false; }
};

/// A text date field without a stepper that reports its focus, its clicks and its keys.
class VqDatePicker : public UxDatePicker {
public:
    void init(UxRect frame = {});

    bool usesAutoLayout() const { return _usesAutoLayout; }
    void setUsesAutoLayout(bool uses);

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;
    bool takesFocusOnClick() const override;
    bool acceptsFirstMouse(const UxEvent& event) const override;
    bool performKeyEquivalent(const UxEvent& event) override;
    UxSize intrinsicContentSize() const override;

private:
    Ref<VqDatePickerDelegate> _delegate() const;

    bool _usesAutoLayout = false;
};

/// A date field that never draws a background, for panels that draw their own.
class VqDatePickerForPanel : public VqDatePicker {
public:
    void setDrawsBackground(bool draws) override;
};

}
