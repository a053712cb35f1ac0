/*
 * Keeps what all windows share, such as the key window, the modal runs, the event monitors and the
 * pointer's place, in one ApplicationState that the static methods read and change. An event
 * passes through sendEvent(), which notes the pointer, drops what an animation or a modal run
 * holds back, lets the monitors change or swallow the rest, and only then hands it to the window.
 * Modal runs form a stack whose last entry decides which windows are blocked. Qt's signals about
 * screens and quitting are passed on as notifications, connected when the state is first asked
 * for.
 */
#include "paneforge/windows/UxApplication.h"

#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxScopedValue.h"
#include "basework/UxTimer.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/windows/QtPrivate.h"
#include "paneforge/windows/UxWorkspace.h"
#include "paneforge/windows/WindowPrivate.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScreen>

namespace dayloom {
namespace {

// The closure takes no arguments, which Qt allows for signals that carry some, so one kind serves
// all the connections below. It keeps only a view of the name, which must therefore outlive the
// connection, as the constants do.
auto poster(UxNotificationName name)
{
    return [name] { UxNotificationCenter::defaultCenter().post(name); };
}

// Runs once, as the shared state is made, so the QGuiApplication must exist by then for these
// notifications to be posted.
void followQtApplication()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    const auto screensDidChange = poster(UxApplicationDidChangeScreenParametersNotification);
    const auto follow = [=](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, screensDidChange);
    };
    // The screens already there are not announced by screenAdded, so they are followed by hand;
    // later ones are followed as they come.
    std::ranges::for_each(QGuiApplication::screens(), follow);
    QObject::connect(application, &QGuiApplication::screenAdded, follow);
    QObject::connect(application, &QGuiApplication::screenAdded, screensDidChange);
    QObject::connect(application, &QGuiApplication::screenRemoved, screensDidChange);
    QObject::connect(application, &QGuiApplication::aboutToQuit, poster(UxApplicationWillTerminateNotification));
}

}

ApplicationState& ApplicationState::shared()
{
    // Windows in other statics may be destroyed after this one would have been.
    static auto& state = *(followQtApplication(), new ApplicationState);
    return state;
}

// The new window is stored before the old one is told, so whoever hears of the resignation already
// finds its successor. Null leaves no key window.
void ApplicationState::setKeyWindow(const Ref<UxWindow>& window)
{
    const auto old = keyWindow.lock();
    if (old == window)
        return;
    keyWindow = window;
    if (old) {
        old->resignKeyWindow();
        UxNotificationCenter::defaultCenter().post(UxWindowDidResignKeyNotification, old.get());
    }
    // The old window or an observer may have made yet another window key meanwhile; this one then
    // must not be told that it became key.
    if (window && keyWindow.lock() == window) {
        window->becomeKeyWindow();
        UxNotificationCenter::defaultCenter().post(UxWindowDidBecomeKeyNotification, window.get());
    }
}

// Runs are looked up by number each time, not by a kept pointer or place, since others may be
// added or removed meanwhile.
ApplicationState::ModalRun* ApplicationState::modalRunWithIdentifier(std::uint64_t identifier)
{
    const auto run = std::ranges::find(modalRuns, identifier, &ModalRun::identifier);
    return run == modalRuns.end() ? nullptr : &*run;
}

// Climbs from the window through its parents to the window of the innermost run; reaching the top
// without meeting it means blocked. With no run the climb stops at once and nothing is blocked. If
// run B begins above run A, A's window is blocked too, unless it descends from B's.
bool ApplicationState::isBlocked(UxWindow& window) const
{
    auto ancestor = refTo(&window);
    while (ancestor && !modalRuns.empty() && ancestor != modalRuns.back().window)
        ancestor = ancestor->parentWindow();
    return !ancestor;
}

std::vector<Ref<UxWindow>> UxApplication::windows()
{
    std::vector<Ref<UxWindow>> windows;
    for (const auto& entry : ApplicationState::shared().windows) {
        if (auto window = entry.lock())
            windows.push_back(std::move(window));
    }
    return windows;
}

Ref<UxWindow> UxApplication::keyWindow()
{
    return ApplicationState::shared().keyWindow.lock();
}

Ref<UxWindow> UxApplication::mainWindow()
{
    const auto key = keyWindow();
    return key ? refTo(&key->privateData().root()) : nullptr;
}

bool UxApplication::isAccessibilityEnhancedUserInterface()
{
    return QAccessible::isActive();
}

bool UxApplication::isRightToLeft()
{
    return QGuiApplication::isRightToLeft();
}

void UxApplication::setRightToLeft(bool isRightToLeft)
{
    QGuiApplication::setLayoutDirection(isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void UxApplication::usePalette(UxPalette palette)
{
    QApplication::setPalette(stockPalette(palette == UxPalette::Dark));
}

// The pointer leads into the shared state, so copy the event to keep it beyond its handling.
const UxEvent* UxApplication::currentEvent()
{
    const auto& event = ApplicationState::shared().currentEvent;
    return event ? &*event : nullptr;
}

void UxApplication::sendEvent(const UxEvent& event)
{
    auto& state = ApplicationState::shared();
    const auto window = event.window.lock();
    if (!window)
        return;
    const bool isKey = event.type == UxEventType::KeyDown || event.type == UxEventType::KeyUp;
    // Noted before the checks below, so the pointer's place stays current even over a blocked
    // window. A location of (10, 20) in a window at (300, 400) gives (310, 420).
    if (!isKey)
        state.mouseLocation = event.locationInWindow + window->frame().origin();

    // A press that began before the run still gets its release, and a hovered view its goodbye.
    const bool isEnding = event.type == UxEventType::LeftMouseUp || event.type == UxEventType::MouseExited;
    if (state.isWaitingForAnimation && !isEnding)
        return;
    if (state.isBlocked(*window) && !isEnding) {
        // Only a press beeps; moves and keys are dropped in silence.
        if (event.type == UxEventType::LeftMouseDown)
            UxWorkspace::sharedWorkspace()->beep();
        return;
    }
    auto monitored = state.monitors.empty() ? std::optional(event) : state.monitored(event);
    if (!monitored)
        return;
    // Set after the monitors have run, so they do not yet find this event as the current one. It
    // goes to the window found at the start, even if a monitor's answer names another.
    const UxScopedValue current(state.currentEvent, *monitored);
    window->sendEvent(*monitored);
}

// Each monitor gets the answer of the one before, and its mask is tested against that answer's
// type. The copied list shares ownership, so a monitor removed during the round still has its turn
// in it. None means swallowed.
std::optional<UxEvent> ApplicationState::monitored(UxEvent event) const
{
    // A monitor may add or remove monitors.
    for (const auto& monitor : std::vector(monitors)) {
        if (!has(monitor->mask, UxEventMaskFromType(event.type)))
            continue;
        auto answer = monitor->handler(event);
        if (!answer)
            return std::nullopt;
        event = std::move(*answer);
    }
    return event;
}

void UxApplication::startPeriodicEventsAfterDelay(UxTimeInterval delay, UxTimeInterval period)
{
    auto& state = ApplicationState::shared();
    const auto send = [] {
        auto& state = ApplicationState::shared();
        const auto window = state.keyWindow.lock();
        if (!window)
            return;
        UxEvent event{.type = UxEventType::Periodic, .window = window};
        if (state.mouseLocation)
            event.locationInWindow = *state.mouseLocation - window->frame().origin();
        // Periodic events go to the monitors alone, and here the event is already current while
        // they run.
        const UxScopedValue current(state.currentEvent, event);
        (void)state.monitored(event);
    };
    // With a delay of 0.5 and a period of 0.1 the events come at about 0.5, 0.6 and 0.7 seconds. A
    // negative delay counts as zero, and a period below 0.001 is raised to it.
    state.periodicTimer = UxTimer::after(std::max(0.0, delay), [send, period] {
        send();
        ApplicationState::shared().periodicTimer = UxTimer::every(std::max(period, 0.001), send);
    });
}

void UxApplication::stopPeriodicEvents()
{
    ApplicationState::shared().periodicTimer = {};
}

UxHandle UxApplication::addLocalMonitorForEventsMatchingMask(
    UxEventMask mask, std::function<std::optional<UxEvent>(const UxEvent&)> handler)
{
    auto monitor = std::make_shared<ApplicationState::Monitor>(ApplicationState::Monitor{mask, std::move(handler)});
    ApplicationState::shared().monitors.push_back(monitor);
    // The list owns the monitor and the handle refers to it weakly. Removal goes by identity, so
    // two monitors with the same mask stay apart.
    return UxHandle([entry = Weak<ApplicationState::Monitor>(monitor)] {
        std::erase(ApplicationState::shared().monitors, entry.lock());
    });
}

UxPoint UxApplication::mouseLocation()
{
    const auto& location = ApplicationState::shared().mouseLocation;
    // Until a mouse event has passed through sendEvent(), Qt's cursor position stands in,
    // converted to the toolkit's screen coordinates.
    return location ? *location : fromQtScreen(QRectF(QCursor::pos(), QSizeF())).origin();
}

bool UxApplication::sendAction(std::string_view action, UxObject* sender)
{
    const auto offer = [&](const Ref<UxWindow>& window) {
        return window && window->firstResponder()->tryToPerform(action, sender);
    };
    // The main window is asked only if it is another one, or a refused action would be offered
    // twice to the same chain.
    return offer(keyWindow()) || (mainWindow() != keyWindow() && offer(mainWindow()));
}

UxModalResponse UxApplication::runModalForWindow(const Ref<UxWindow>& window)
{
    auto& state = ApplicationState::shared();
    auto& runs = state.modalRuns;
    const auto previousKeyWindow = keyWindow();
    const auto identifier = ++state.lastModalRunIdentifier;
    runs.push_back({window, std::nullopt, identifier});
    // The run is on the stack before its window shows, so other windows are blocked from the
    // start. The window must be visible before the loop below, which ends when it is not.
    window->makeKeyAndOrderFront();
    UxQueue::main().async(weakly(window.get(), [window = window.get()] {
        UxNotificationCenter::defaultCenter().post(UxApplicationDidBeginModalRunNotification, window);
    }));
    // A modal session may begin above this run, or end below it, before it unwinds.
    UxRunLoop::runUntil([&] {
        const auto* run = state.modalRunWithIdentifier(identifier);
        return run->response || !run->window->isVisible();
    });

    const auto response = state.modalRunWithIdentifier(identifier)->response;
    // Removed by number, not from the end, as this run need not be the last. It must go before the
    // former key window is made key, while that window would still count as blocked.
    std::erase_if(runs, [&](const auto& run) { return run.identifier == identifier; });
    if (previousKeyWindow && previousKeyWindow->isVisible())
        previousKeyWindow->makeKeyWindow();
    return response ? UxModalResponse(*response) : UxModalResponse::Abort;
}

// The first response stands; later calls leave it alone until the run is taken off the stack.
// Without a run this does nothing.
void UxApplication::stopModal(UxModalResponse response)
{
    if (auto& runs = ApplicationState::shared().modalRuns; !runs.empty() && !runs.back().response)
        runs.back().response = static_cast<long>(response);
}

Ref<UxWindow> UxApplication::modalWindow()
{
    const auto& runs = ApplicationState::shared().modalRuns;
    return runs.empty() ? nullptr : runs.back().window;
}

bool UxApplication::isAccessibilityActive()
{
    // Any client of the accessibility bus turns the bridge on, a test's or a magnifier's too; controls change their
    // ways only for a screen reader, which the bus announces.
    if (!QAccessible::isActive())
        return false;
    auto question =
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
    question << QString("org.a11y.Status") << QString("ScreenReaderEnabled");
    // In milliseconds. The call blocks the caller for up to that long, and the answer is not kept,
    // so each question costs a round trip.
    constexpr int patience = 250;
    const auto answer = QDBusConnection::sessionBus().call(question, QDBus::Block, patience);
    // An error or a timeout counts as no screen reader. The property comes wrapped in a D-Bus
    // variant, hence the two steps to its value.
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
        && answer.arguments().front().value<QDBusVariant>().variant().toBool();
}

void UxApplication::terminate()
{
    // Qt emits aboutToQuit on the way out, which posts the termination notification.
    QCoreApplication::quit();
}

}
