#pragma once

#include "paneforge/controls/UxTableCellView.h"

namespace dayloom {

class DlmDelayedHoverButton;

/// A table cell that shows its button once the pointer rests on the row, but not while the pointer only passes over
/// it. Subclasses decide what showing and hiding do, and may lock the button's state.
class DlmDelayedHoverButtonTableCellView : public UxTableCellView {
public:
    /// Points per second below which the pointer counts as resting.
    static constexpr double restingSpeed = 35;
    static constexpr double samplingInterval = 0.2;

    const Ref<DlmDelayedHoverButton>& button() const { return _button; }
    void addButton(Ref<DlmDelayedHoverButton> button);
    /// Whether the check that is waiting, if any, is void.
    bool cancelButtonTimer() const { return _cancelButtonTimer; }

    void showButtonAfterDelay();
    void showButtonIfMouseHasMovedSlowlyEnoughFromPreviousLocation(UxPoint previous);
    /// In the view's coordinates; the zero point outside a window.
    UxPoint currentMouseLocation() const;
    bool mouseInView() const;
    void hideTransientButton();

    virtual bool buttonStateIsLocked() const { return false; }
    virtual bool buttonShouldAlwaysBeShown() const { return false; }
    /// Marks the button as hovered.
    virtual void showButton();
    virtual void hideButton() {}

    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
    void updateTrackingAreas() override;
    void viewDidMoveToWindow() override;
    void viewWillMoveToSuperview(UxView* superview) override;

private:
    Ref<DlmDelayedHoverButton> _button;
    bool _cancelButtonTimer = false;
    std::optional<UxTrackingArea> _trackingArea;
    UxHandle _check;
};

}
