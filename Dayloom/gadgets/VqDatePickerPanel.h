#pragma once

#include "paneforge/windows/UxWindow.h"

namespace dayloom {

class VqDatePickerPanel;

class VqDatePickerPanelDelegate {
public:
    virtual ~VqDatePickerPanelDelegate() = default;
    virtual void datePickerPanelDidResignKeyWindow(VqDatePickerPanel& panel) = 0;
    virtual void selectNextKeyViewHidingPanel(VqDatePickerPanel& panel) = 0;
    virtual void selectPreviousKeyViewHidingPanel(VqDatePickerPanel& panel) = 0;
};

/// The borderless window of the pop-up calendar. It takes the keyboard and always looks active; a field that is its
/// own next key view hands Tab and Shift-Tab back to the delegate.
class VqDatePickerPanel : public UxPanel {
public:
    void init();

    Weak<VqDatePickerPanelDelegate> panelDelegate() const { return _panelDelegate; }
    void setPanelDelegate(Weak<VqDatePickerPanelDelegate> delegate) { _panelDelegate = std::move(delegate); }

    bool canBecomeKeyWindow() const override { return true; }
    bool hasKeyAppearance() const override { return true; }
    void resignKeyWindow() override;
    void selectKeyViewFollowingView(UxView& view) override;
    void selectKeyViewPrecedingView(UxView& view) override;

private:
    Weak<VqDatePickerPanelDelegate> _panelDelegate;
};

}
