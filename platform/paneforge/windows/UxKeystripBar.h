#pragma once

#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

class UxPopoverKeystripItem;
class UxWindow;

/// The touch-control strip of this desktop: a dark bar docked below the key window, as wide as it, that shows the
/// strips of its responder chain. It never becomes key, so a press on it leaves the keyboard where it was; the mouse
/// stands in for the finger. Where the key window reaches the bottom of the screen, the bar covers its bottom band.
class UxKeystripBar : public UxObject {
public:
    /// Of the whole bar, and of the items in it: the items fill the bar but for a hairline of its ground.
    static constexpr double height = 32;
    static constexpr double itemHeight = 30;
    static constexpr double minimumWidth = 700;

    /// Made on first use; shows nothing until it is enabled.
    static Ref<UxKeystripBar> shared();

    UxKeystripBar();
    ~UxKeystripBar() override;
    void init();

    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled);

    /// Follows the key window, its first responder and its strips on the next turn of the main queue; this brings the
    /// bar in line at once.
    void update();

    /// The bar's own window; null while nothing is shown.
    Ref<UxWindow> window() const;
    /// The window the bar is docked to.
    Ref<UxWindow> hostWindow() const { return _host.lock(); }
    /// What the bar shows, leading first: the escape-key item, then the others; the close button and the popover's
    /// items while a popover is open.
    std::vector<Ref<UxKeystripItem>> shownItems() const;
    /// The popover whose strip fills the bar; null when none is open.
    Ref<UxPopoverKeystripItem> shownPopover() const { return _popover.lock(); }
    /// The item of the button that closes the open popover.
    const Ref<UxKeystripItem>& closeButtonItem() const { return _closeItem; }

    /// The strips of the window's responder chain, from its first responder up to its controller, each once.
    static std::vector<Ref<UxKeystrip>> stripsOf(const Ref<UxWindow>& window);

    struct Private;

private:
    std::unique_ptr<Private> _private;
    Weak<UxWindow> _host;
    Weak<UxPopoverKeystripItem> _popover;
    Ref<UxKeystripItem> _closeItem;
    bool _isEnabled = false;
};

}
