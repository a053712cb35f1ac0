#pragma once

#include "basework/UxBorrowed.h"
#include "basework/dates/UxDate.h"
#include "paneforge/views/UxEvent.h"

namespace dayloom {

class UxResponder;

inline constexpr std::string_view UxApplicationWillTerminateNotification = "UxApplicationWillTerminateNotification";
inline constexpr std::string_view UxApplicationDidChangeScreenParametersNotification =
    "UxApplicationDidChangeScreenParametersNotification";
/// Posted from inside the modal run, with its window as sender.
inline constexpr std::string_view UxApplicationDidBeginModalRunNotification =
    "UxApplicationDidBeginModalRunNotification";
/// Posted when the palette changes, and with it the accent colour.
inline constexpr std::string_view UxControlTintDidChangeNotification = "UxControlTintDidChangeNotification";

/// A host may end a modal run with a number of its own.
enum class UxModalResponse : long { Stop = -1000, Abort = -1001, Continue = -1002 };

/// Names a modal session; zero for none.
struct UxModalSession {
    std::uint64_t identifier = 0;
    explicit operator bool() const { return identifier != 0; }
};

enum class UxPalette { Light, Dark };

/// What all windows share. The process's `QApplication` does the running.
class UxApplication {
public:
    /// In the order they were made.
    static std::vector<Ref<UxWindow>> windows();
    static Ref<UxWindow> keyWindow();
    /// The key window or, for a child, the window at the top of its parents.
    static Ref<UxWindow> mainWindow();

    static bool isRightToLeft();
    /// Whether assistive technology such as a screen reader follows the application, which then keeps to plain
    /// controls.
    static bool isAccessibilityEnhancedUserInterface();
    static void setRightToLeft(bool isRightToLeft);
    /// Replaces the desktop's palette with one of the toolkit's own.
    static void usePalette(UxPalette palette);

    /// The event being handled; null between events.
    static const UxEvent* currentEvent();
    /// Makes the event current and hands it to its window, unless a modal run blocks that window.
    static void sendEvent(const UxEvent& event);
    /// Sends events of type `Periodic` to the local monitors, the first after the delay and then one each period, as
    /// the clock runs. Starting again replaces the pace; the events come only while there is a key window.
    static void startPeriodicEventsAfterDelay(UxTimeInterval delay, UxTimeInterval period);
    static void stopPeriodicEvents();
    /// The handler sees each event of the mask before its window does, and answers it, another one in its place, or
    /// none to swallow it. Monitors run in the order they were added, for as long as their handles last.
    static UxHandle addLocalMonitorForEventsMatchingMask(
        UxEventMask mask, std::function<std::optional<UxEvent>(const UxEvent&)> handler);

    /// Where the pointer was last seen, on the screen.
    static UxPoint mouseLocation();
    /// Offers the action to the responder chains of the key window and then the main window.
    static bool sendAction(std::string_view action, UxObject* sender);

    /// Shows the window and keeps input from all others but its children until the run is stopped. Queues, timers
    /// and animations go on meanwhile, and runs may nest. The run is aborted if its window leaves the screen.
    static UxModalResponse runModalForWindow(const Ref<UxWindow>& window);
    /// Ends the innermost run, once control has returned to it.
    static void stopModal(UxModalResponse response = UxModalResponse::Stop);
    static void abortModal() { stopModal(UxModalResponse::Abort); }
    /// Shows the window and keeps input from all others but its children, as a modal run does, but returns at once;
    /// the caller gives the run its turns. Sessions and blocking runs may begin and end in any order.
    static UxModalSession beginModalSessionForWindow(const Ref<UxWindow>& window);
    /// One turn of the event loop; `Continue` until the session is stopped or its window leaves the screen. It may run
    /// what ends the session.
    static UxModalResponse runModalSession(UxModalSession session);
    static void endModalSession(UxModalSession session);
    static Ref<UxWindow> modalWindow();

    /// Whether a screen reader is listening.
    static bool isAccessibilityActive();

    /// Ends the program once control is back in its event loop, after `UxApplicationWillTerminateNotification`.
    static void terminate();
};

}
