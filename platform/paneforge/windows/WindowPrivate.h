#pragma once

#include "paneforge/views/DisplayRegionPrivate.h"
#include "paneforge/windows/UxWindow.h"

#include <QPointer>
#include <QWidget>

namespace dayloom {

class WindowWidget;

struct UxWindow::Private {
    explicit Private(UxWindow& window);

    /// Made on first use.
    WindowWidget& widget();
    /// The window at the top of the chain of parents, which holds the desktop's focus for all of them.
    UxWindow& root();

    void scheduleDisplay();
    void scheduleUpdateNotification();
    /// Runs every pass but drawing, and tells the widget what to draw.
    void prepareForDisplay();
    /// The pass over the content view, which finds what to paint.
    void prepareContent(DisplayPass& pass);
    void draw(QPainter& painter, const QRect& exposed);
    /// The pixels of the area, in the window as it is painted, move by the offset before the next painting.
    void addScroll(const UxView& view, UxRect area, UxPoint offset);
    /// How far the view's pixels move before the next painting; none if they do not.
    std::optional<UxPoint> scrollOffsetOf(const UxView& view) const;
    /// Something was painted before the moves were made: they become plain painting.
    void abandonScrolls();

    void applyFrame(UxRect newFrame);
    /// Takes the size that layout has given the content.
    void adoptContentSize();
    void noteAppearanceOf(const Ref<UxViewController>& controller);

    /// Makes the window first responder if the view, or one inside it, is.
    void takeKeyboardFrom(const UxView& view);
    void focusDidChange();

    void sendMouseDown(const UxEvent& event);
    void sendKeyDown(const UxEvent& event);
    /// Tells tracking areas where the pointer is, and chooses the cursor.
    void trackPointer(const UxEvent& event);

    UxWindow& window;
    QPointer<QWidget> nativeWidget;
    UxWindowStyle style{};
    UxRect frame;
    std::string title;
    UxColor backgroundColor = UxColor::windowBackgroundColor();
    double scale = 1;
    bool hasShadow = false;
    bool isVisible = false;
    bool isDisplayScheduled = false;
    bool isUpdateScheduled = false;
    bool wasKeyUsed = false;
    /// Panels are kept within the visible frame of the screen they are mostly on.
    bool keepsOnScreen = false;

    /// Takes the place of `setContentSize` when layout has given the content another size.
    std::function<void(UxSize)> resizeForContent;

    Ref<UxView> contentView;
    Ref<UxViewController> contentViewController;
    Weak<UxWindowDelegate> delegate;
    Weak<UxResponder> controller;
    Weak<UxWindow> parent;
    std::vector<Weak<UxWindow>> children;
    std::vector<Weak<UxViewController>> appearingControllers;

    struct Scroll {
        /// Only ever compared.
        const UxView* view = nullptr;
        UxRect area;
        UxPoint offset;
    };
    std::vector<Scroll> scrolls;
    /// Places of the picture to paint again, as they were painted: where views were removed or hidden.
    DisplayRegion staleRegion;

    Weak<UxResponder> firstResponder;
    /// The view to draw a focus ring around. Only ever compared.
    const UxView* focusRingView = nullptr;
    Weak<UxView> pressedView;
    std::vector<Weak<UxView>> hoveredViews;
};

/// The state behind `UxApplication`.
struct ApplicationState {
    struct ModalRun {
        Ref<UxWindow> window;
        std::optional<long> response;
        /// Tells runs apart, since sessions begin and end in any order around the blocking runs.
        std::uint64_t identifier = 0;
    };

    /// The run with the identifier; null when it has ended.
    ModalRun* modalRunWithIdentifier(std::uint64_t identifier);
    std::uint64_t lastModalRunIdentifier = 0;

    static ApplicationState& shared();
    /// Moves key status; either window's notice may move it on again.
    void setKeyWindow(const Ref<UxWindow>& window);
    /// Whether a modal run keeps events from the window.
    bool isBlocked(UxWindow& window) const;

    struct Monitor {
        UxEventMask mask{};
        std::function<std::optional<UxEvent>(const UxEvent&)> handler;
    };
    /// Runs the monitors of the event's type over it.
    std::optional<UxEvent> monitored(UxEvent event) const;

    std::vector<Ref<Monitor>> monitors;
    UxHandle periodicTimer;
    std::vector<Weak<UxWindow>> windows;
    Weak<UxWindow> keyWindow;
    std::optional<UxEvent> currentEvent;
    std::vector<ModalRun> modalRuns;
    std::optional<UxPoint> mouseLocation;
    /// While a call waits for an animation, no press or key may start that call again.
    bool isWaitingForAnimation = false;
};

}
