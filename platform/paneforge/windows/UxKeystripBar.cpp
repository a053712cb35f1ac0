#include "paneforge/windows/UxKeystripBar.h"

#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxScopedValue.h"
#include "paneforge/controls/KeystripRowPrivate.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxScreen.h"
#include "paneforge/windows/UxWindow.h"
#include "paneforge/windows/WindowPrivate.h"

#include <QGuiApplication>

namespace dayloom {
namespace {

constexpr double inset = (UxKeystripBar::height - UxKeystripBar::itemHeight) / 2;
/// Clear of the ground's rounded corners.
constexpr double sideInset = 5;
constexpr double cornerRadius = 6;
constexpr double closeButtonWidth = 44;

/// The dark ground of the bar.
class BarBackground : public UxView {
public:
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        context.fill(UxBezierPath::withRoundedRect(bounds(), cornerRadius), UxColor::windowBackgroundColor());
    }
};

/// Never key; turns the mouse's press, drags and release into touches for the view under the press.
class BarWindow : public UxWindow {
public:
    void init()
    {
        UxWindow::init({0, 0, UxKeystripBar::minimumWidth, UxKeystripBar::height}, UxWindowStyle::Borderless);
        setBackgroundColor(UxColor::clearColor());
        setHasShadow(true);
        // The bar decides its own frame; its items fit themselves to it.
        privateData().resizeForContent = [](UxSize) {};
    }

    bool canBecomeKeyWindow() const override { return false; }

    void sendEvent(const UxEvent& event) override
    {
        const auto self = refTo(this);
        switch (event.type) {
        case UxEventType::LeftMouseDown:
            cancelTouch();
            _isMouseWithheld = false;
            contentView()->layoutSubtreeIfNeeded();
            if (const auto hit = contentView()->hitTest(event.locationInWindow)) {
                _touched = hit;
                _isPressHeldOnDesktop = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
                ++_identity;
                touchReachedEndOfChain() = false;
                _deliver(*hit, &UxResponder::touchesBeganWithEvent, event, UxTouchPhase::Began);
                // A responder that took the touch for itself gets no mouse events for it besides.
                _isMouseWithheld = !touchReachedEndOfChain();
            }
            break;
        case UxEventType::LeftMouseDragged:
            if (const auto view = _touchedHere())
                _deliver(*view, &UxResponder::touchesMovedWithEvent, event, UxTouchPhase::Moved);
            break;
        case UxEventType::LeftMouseUp:
            if (const auto view = _touchedHere()) {
                _touched.reset();
                _deliver(*view, &UxResponder::touchesEndedWithEvent, event, UxTouchPhase::Ended);
            }
            break;
        case UxEventType::MouseMoved:
            // The pointer moves with the button up: its release went to whoever grabbed the mouse meanwhile.
            cancelTouch();
            break;
        default: break;
        }
        const bool isPress = event.type == UxEventType::LeftMouseDown || event.type == UxEventType::LeftMouseDragged
            || event.type == UxEventType::LeftMouseUp;
        if (!(isPress && _isMouseWithheld))
            UxWindow::sendEvent(event);
        if (event.type == UxEventType::LeftMouseUp)
            _isMouseWithheld = false;
    }

    /// A press whose view has left the bar, or whose bar has moved to another window, ends as cancelled.
    void cancelTouch()
    {
        const auto view = std::exchange(_touched, {}).lock();
        if (view && _lastTouch)
            _deliver(*view, &UxResponder::touchesCancelledWithEvent, *_lastTouch, UxTouchPhase::Cancelled);
    }

    /// Also when the desktop saw the button go up where this window did not, as a grab of the mouse elsewhere has it.
    bool isTouchLost() const
    {
        const auto view = _touched.lock();
        return view
            && (view->window().get() != this
                || (_isPressHeldOnDesktop && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)));
    }

private:
    void _deliver(UxView& view, void (UxResponder::*handler)(const UxEvent&), const UxEvent& event, UxTouchPhase phase)
    {
        _lastTouch = event;
        auto touch = event;
        touch.type = UxEventType::DirectTouch;
        touch.touchPhase = phase;
        touch.touches = {{_identity, phase, event.locationInWindow}};
        const auto keep = refTo(&view);
        const UxScopedValue current(ApplicationState::shared().currentEvent, touch);
        (view.*handler)(touch);
    }

    Ref<UxView> _touchedHere() const
    {
        auto view = _touched.lock();
        return view && view->window().get() == this ? view : nullptr;
    }

    Weak<UxView> _touched;
    std::optional<UxEvent> _lastTouch;
    std::uint64_t _identity = 0;
    bool _isMouseWithheld = false;
    /// Whether the desktop itself reported the press, which presses made in code are not.
    bool _isPressHeldOnDesktop = false;
};

struct Composition {
    std::vector<KeystripEntry> entries;
    Ref<UxKeystripItem> principal;
    Ref<UxKeystripItem> escape;
};

/// Whether an entry is the item, or holds it: an item in two strips shows once, where it comes first.
bool contains(const std::vector<KeystripEntry>& entries, const Ref<UxKeystripItem>& item)
{
    const std::function<bool(const Ref<UxKeystripItem>&)> holds = [&](const Ref<UxKeystripItem>& entry) {
        return entry == item || std::ranges::any_of(entry->containedItems(), holds);
    };
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry.item && holds(entry.item); });
}

/// The strip's items, and at its other-items proxy those of the strips further up.
void compose(const std::vector<Ref<UxKeystrip>>& strips, std::size_t index, Composition& into)
{
    auto& strip = *strips[index];
    if (!into.escape)
        into.escape = strip.escapeKeyReplacementItem();
    for (const auto& identifier : strip.defaultItemIdentifiers()) {
        if (identifier == UxKeystripItemIdentifierOtherItemsProxy) {
            if (!strip.suppressesLessFocusedBars() && index + 1 < strips.size())
                compose(strips, index + 1, into);
        } else if (const auto space = spaceNamed(identifier)) {
            into.entries.push_back({*space, nullptr});
        } else if (auto item = strip.itemForIdentifier(identifier); item && !contains(into.entries, item)) {
            if (!into.principal && identifier == strip.principalItemIdentifier())
                into.principal = item;
            into.entries.push_back({KeystripEntry::Kind::Item, std::move(item)});
        }
    }
}

/// The items, and all that they hold, depth first.
void collectReachable(const std::vector<Ref<UxKeystripItem>>& items, std::vector<Ref<UxKeystripItem>>& into)
{
    for (const auto& item : items) {
        if (!item || std::ranges::find(into, item) != into.end())
            continue;
        into.push_back(item);
        collectReachable(item->containedItems(), into);
    }
}

Ref<UxPopoverKeystripItem> lastOpenedAmong(const std::vector<Ref<UxKeystripItem>>& items)
{
    Ref<UxPopoverKeystripItem> found;
    for (const auto& item : items) {
        const auto popover = as<UxPopoverKeystripItem>(item);
        if (popover && popover->isPopoverShown() && popover->popoverKeystrip()
            && (!found || popover->openingOrder() > found->openingOrder()))
            found = popover;
    }
    return found;
}

std::vector<Ref<UxKeystripItem>> itemsOf(const std::vector<KeystripEntry>& entries)
{
    std::vector<Ref<UxKeystripItem>> items;
    for (const auto& entry : entries) {
        if (entry.item)
            items.push_back(entry.item);
    }
    return items;
}

}

struct UxKeystripBar::Private {
    Ref<BarWindow> window;
    Ref<KeystripRowView> row;
    Ref<UxKeystripItem> principal;
    std::vector<Weak<UxPopoverKeystripItem>> reachablePopovers;
    bool isScheduled = false;
};

Ref<UxKeystripBar> UxKeystripBar::shared()
{
    static const auto bar = make<UxKeystripBar>();
    return bar;
}

UxKeystripBar::UxKeystripBar()
    : _private(std::make_unique<Private>())
{
}

void UxKeystripBar::init()
{
    auto closeButton = UxButton::buttonWithTitle("", weakly(this, [this] {
        if (const auto popover = shownPopover())
            popover->dismissPopover(this);
    }));
    closeButton->setImage(UxImage::imageNamed(UxImageNameKeystripCloseTemplate));
    closeButton->setImagePosition(UxImagePosition::ImageOnly);
    closeButton->widthAnchor().constraintEqualToConstant(closeButtonWidth)->setActive(true);
    closeButton->setAccessibilityLabel(localizedString("Close"));
    auto closeItem = make<UxCustomKeystripItem>("UxKeystripItemIdentifierCloseButton");
    closeItem->setView(std::move(closeButton));
    _closeItem = std::move(closeItem);

    const auto schedule = [this] {
        if (!_isEnabled || std::exchange(_private->isScheduled, true))
            return;
        UxQueue::main().async(weakly(this, [this] {
            if (std::exchange(_private->isScheduled, false))
                update();
        }));
    };
    for (const auto name :
        {UxKeystripDidChangeNotification, UxKeystripItemDidChangeNotification, UxWindowDidUpdateNotification,
            UxWindowDidBecomeKeyNotification, UxWindowDidResignKeyNotification, UxWindowDidChangeFrameNotification})
        observe(this, name, nullptr, schedule);
}

UxKeystripBar::~UxKeystripBar() = default;

void UxKeystripBar::setEnabled(bool enabled)
{
    if (std::exchange(_isEnabled, enabled) != enabled)
        update();
}

Ref<UxWindow> UxKeystripBar::window() const
{
    const auto& window = _private->window;
    return window && window->isVisible() ? window : nullptr;
}

std::vector<Ref<UxKeystripItem>> UxKeystripBar::shownItems() const
{
    return window() ? _private->row->items() : std::vector<Ref<UxKeystripItem>>{};
}

std::vector<Ref<UxKeystrip>> UxKeystripBar::stripsOf(const Ref<UxWindow>& window)
{
    std::vector<Ref<UxKeystrip>> strips;
    for (auto responder = window ? window->firstResponder() : nullptr; responder;
         responder = responder->nextResponder()) {
        if (auto strip = responder->keystrip(); strip && std::ranges::find(strips, strip) == strips.end())
            strips.push_back(std::move(strip));
    }
    return strips;
}

void UxKeystripBar::update()
{
    auto& data = *_private;
    data.isScheduled = false;
    const auto key = _isEnabled ? UxApplication::keyWindow() : nullptr;
    const auto host = UxApplication::mainWindow();
    const auto strips = stripsOf(key);
    const bool isShown = key && host && host->isVisible() && !strips.empty();

    Composition composition;
    if (isShown)
        compose(strips, 0, composition);
    if (composition.escape)
        std::erase_if(composition.entries, [&](const auto& entry) { return entry.item == composition.escape; });

    // The popover opened last among the items shown, and inside it the one opened last, fills the bar.
    std::vector<Ref<UxKeystripItem>> reachable;
    collectReachable(itemsOf(composition.entries), reachable);
    Ref<UxPopoverKeystripItem> popover;
    for (auto inner = lastOpenedAmong(reachable); inner;) {
        popover = inner;
        std::vector<Ref<UxKeystripItem>> inside;
        collectReachable(popover->popoverKeystrip()->items(), inside);
        reachable.insert(reachable.end(), inside.begin(), inside.end());
        inner = lastOpenedAmong(inside);
    }
    for (const auto& entry : std::exchange(data.reachablePopovers, {})) {
        if (const auto old = entry.lock();
            old && old->isPopoverShown() && std::ranges::find(reachable, old) == reachable.end())
            old->dismissPopover(this);
    }
    for (const auto& item : reachable) {
        if (auto found = as<UxPopoverKeystripItem>(item))
            data.reachablePopovers.push_back(found);
    }
    _popover = popover;
    if (!isShown) {
        if (data.window) {
            data.window->cancelTouch();
            if (const auto parent = data.window->parentWindow())
                parent->removeChildWindow(data.window);
            data.window->orderOut();
        }
        _host.reset();
        return;
    }

    std::vector<KeystripEntry> entries;
    Ref<UxKeystripItem> principal = composition.principal;
    auto escape = composition.escape;
    if (popover) {
        auto& strip = *popover->popoverKeystrip();
        if (popover->showsCloseButton())
            entries.push_back({KeystripEntry::Kind::Item, _closeItem});
        escape = strip.escapeKeyReplacementItem();
        principal = strip.itemForIdentifier(strip.principalItemIdentifier());
        composition.entries = entriesOf(strip);
        if (escape)
            std::erase_if(composition.entries, [&](const auto& entry) { return entry.item == escape; });
    }
    if (escape) {
        entries.push_back({KeystripEntry::Kind::Item, escape});
        entries.push_back({KeystripEntry::Kind::EscapeGap, nullptr});
    }
    entries.insert(entries.end(), composition.entries.begin(), composition.entries.end());

    if (!data.window) {
        data.window = make<BarWindow>();
        const auto background = make<BarBackground>();
        background->setAppearance(make<UxAppearance>(UxAppearanceNameKeystrip));
        data.window->setContentView(background);
        data.row = make<KeystripRowView>(true);
        background->addSubview(data.row);
        UxLayoutConstraint::activateConstraints({
            data.row->leadingAnchor().constraintEqualTo(background->leadingAnchor(), sideInset),
            data.row->trailingAnchor().constraintEqualTo(background->trailingAnchor(), -sideInset),
            data.row->topAnchor().constraintEqualTo(background->topAnchor(), inset),
            data.row->bottomAnchor().constraintEqualTo(background->bottomAnchor(), -inset),
            // Its own height, which the controls' wish for their natural height must not shrink.
            background->heightAnchor().constraintEqualToConstant(height),
        });
    }
    if (!std::ranges::equal(entries, data.row->entries()) || principal != data.principal) {
        data.principal = principal;
        data.row->setEntries(std::move(entries), principal);
    }
    if (data.window->isTouchLost())
        data.window->cancelTouch();

    // Dock below the window, or over its bottom band where the screen ends.
    const auto frame = host->frame();
    const auto screen = host->screen() ? host->screen() : UxScreen::mainScreen();
    const double width = std::max(frame.width, minimumWidth);
    UxRect place{frame.x + (frame.width - width) / 2, frame.y - height, width, height};
    if (screen) {
        const auto room = screen->visibleFrame;
        place.x = std::clamp(place.x, room.x, std::max(room.x, room.maxX() - width));
        if (place.y < room.y)
            place.y = frame.y;
    }
    const auto oldHost = _host.lock();
    if (oldHost != host) {
        data.window->cancelTouch();
        if (const auto parent = data.window->parentWindow())
            parent->removeChildWindow(data.window);
    }
    _host = host;
    data.window->setFrame(place);
    if (data.window->parentWindow() != host)
        host->addChildWindow(data.window);
    if (!data.window->isVisible())
        data.window->orderFront();
}

}
