#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"
#include "paneforge/windows/UxScreen.h"

namespace dayloom {

class UxViewController;

/// Posted after each event and each change of first responder.
inline constexpr std::string_view UxWindowDidUpdateNotification = "UxWindowDidUpdateNotification";
/// Posted with the window as sender.
inline constexpr std::string_view UxWindowDidBecomeKeyNotification = "UxWindowDidBecomeKeyNotification";
inline constexpr std::string_view UxWindowDidResignKeyNotification = "UxWindowDidResignKeyNotification";
/// Posted with the window as sender whenever its frame changes.
inline constexpr std::string_view UxWindowDidChangeFrameNotification = "UxWindowDidChangeFrameNotification";

enum class UxWindowStyle { Borderless = 0, Titled = 1, Resizable = 8 };
template<>
inline constexpr bool UxIsOptionSet<UxWindowStyle> = true;

class UxWindowDelegate {
public:
    virtual ~UxWindowDelegate() = default;
    virtual bool windowShouldClose(UxWindow&) { return true; }
    virtual void windowWillClose(UxWindow&) {}
};

/// Shows a tree of views and sends them events. Its frame is that of its content, without the desktop's decoration.
/// It holds its size at priority 500: stronger constraints in the content resize it from its top left corner.
/// It leaves the screen when it is released.
class UxWindow : public UxResponder {
public:
    UxWindow();
    ~UxWindow() override;

    void init(UxRect frame = {}, UxWindowStyle style = UxWindowStyle::Titled | UxWindowStyle::Resizable);

    /// Never null; always fills the window.
    const Ref<UxView>& contentView() const;
    void setContentView(Ref<UxView> view);
    /// Keeps the controller alive and shows its view.
    void setContentViewController(Ref<UxViewController> controller);

    void setDelegate(Weak<UxWindowDelegate> delegate);
    /// The responder that owns the window and follows it in the chain.
    Ref<UxResponder> windowController() const;
    void setWindowController(Weak<UxResponder> controller);

    const std::string& title() const;
    void setTitle(std::string title);
    /// Where the colour and the content of a borderless window are not opaque, what lies behind it shows.
    void setBackgroundColor(const UxColor& color);
    bool hasShadow() const;
    void setHasShadow(bool hasShadow);

    // Place

    UxRect frame() const;
    void setFrame(UxRect frame);
    /// Returns when the window has arrived, after `animationResizeTime`.
    void setFrameAnimated(UxRect frame);
    virtual UxTimeInterval animationResizeTime(UxRect frame) const;
    void setFrameOrigin(UxPoint origin);
    void setFrameTopLeftPoint(UxPoint point);
    /// Keeps the top left corner.
    void setContentSize(UxSize size);
    void center();

    UxRect convertRectToScreen(UxRect rect) const;
    UxRect convertRectFromScreen(UxRect rect) const;
    /// None until the window has been shown.
    std::optional<UxScreen> screen() const;
    double backingScaleFactor() const;

    // Showing

    bool isVisible() const;
    void orderFront();
    void makeKeyAndOrderFront();
    /// Also orders the children out, and leaves the parent.
    virtual void orderOut();
    /// Asks the delegate first.
    void performClose();
    virtual void close();

    /// Shows the child, which stays above this window and moves with it. The child is not kept alive.
    void addChildWindow(const Ref<UxWindow>& child);
    void removeChildWindow(const Ref<UxWindow>& child);
    Ref<UxWindow> parentWindow() const;
    std::vector<Ref<UxWindow>> childWindows() const;

    void layoutIfNeeded();
    /// Lays out and draws at once.
    void displayIfNeeded();

    // The keyboard. A child window is key without the desktop's focus leaving its parent.

    bool isKeyWindow() const;
    /// At first, whether the window is titled.
    virtual bool canBecomeKeyWindow() const;
    /// Whether carets, selections and focus rings are drawn as active.
    virtual bool hasKeyAppearance() const;
    void makeKeyWindow();
    virtual void becomeKeyWindow();
    virtual void resignKeyWindow();

    /// The window itself when no view has the keyboard.
    Ref<UxResponder> firstResponder() const;
    /// Null stands for the window. Answers false when the old responder will not let go or the new one refuses;
    /// after a refusal the window is first responder.
    bool makeFirstResponder(Borrowed<UxResponder> responder);
    virtual void selectKeyViewFollowingView(UxView& view);
    virtual void selectKeyViewPrecedingView(UxView& view);

    /// Hands the event to the view it is meant for.
    virtual void sendEvent(const UxEvent& event);

    Ref<UxResponder> nextResponder() const override;
    /// The end of the chain: moves along the key-view loop, or offers the key as a shortcut.
    void keyDown(const UxEvent& event) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

    struct Private;
    Private& privateData() const { return *_private; }

private:
    std::unique_ptr<Private> _private;
};

/// A borderless window with a clear background and a shadow, for what pops up over another window. It stays on the
/// screen it opens on: a frame that would reach past the screen's visible frame is moved back inside it.
class UxPanel : public UxWindow {
public:
    void init(UxRect frame = {});
};

}
