#pragma once

#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindowController.h"

namespace dayloom {

class YwPopupWindow;

/// Runs an editor view as a modal popup that drops down from a control. The editor ends the run: its OK action calls
/// `windowMouseDown` and `UxApplication::stopModal`, and its cancel action `UxApplication::abortModal`.
class YwPopupWindowController : public UxWindowController {
public:
    /// The editor's frame gives the popup its size.
    void init(const Ref<UxView>& editor);

    void setView(const Ref<UxView>& editor);
    const Ref<UxView>& initialFirstResponder() const { return _initialFirstResponder; }
    void setInitialFirstResponder(Ref<UxView> view) { _initialFirstResponder = std::move(view); }

    /// The popup drops from the anchor and stays within the container. Both are kept until the next call.
    void prepareToPopupOnView(Ref<UxView> anchor, Ref<UxView> container);
    const Ref<UxView>& parentView() const { return _parentView; }
    const Ref<UxView>& containerView() const { return _containerView; }

    /// Opens the popup and returns when its run has ended; aborts at once if the anchor is in no window.
    UxModalResponse runAndAttach();
    /// Ends the editing of a field in the popup, which commits its value.
    void windowMouseDown(const UxEvent* event = nullptr);

    /// Lays the popup out and answers the window that it hangs from.
    Ref<UxWindow> attach();
    void openWithAnimation(bool animate);
    void resetFrameFromViews();
    /// The place on the screen for a popup that is so much taller than it is now.
    UxRect frameForDeltaHeight(double deltaHeight);

private:
    Ref<YwPopupWindow> _popupWindow();

    Ref<UxView> _parentView;
    Ref<UxView> _containerView;
    Ref<UxView> _initialFirstResponder;
};

}
