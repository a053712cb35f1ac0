/*
 * Checks which items the keystrip bar shows for the current focus, how it lays them out and docks,
 * and how presses, touches and popovers work on it. The fixture makes one host window with two
 * focusable views and a window controller, each of which can carry a strip. The bar collects
 * strips from the first responder upwards, and an other-items proxy in a strip marks where the
 * next one goes in. Tests change focus or strips, then call `update()` or the `shown()` helper, so
 * that the bar is current before they look at it. Button items add their identifier to `pressed`,
 * which tells a press that acted from one that did not.
 */
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxButtonGroupKeystripItem.h"
#include "paneforge/controls/UxGroupKeystripItem.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "paneforge/windows/UxWindowController.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// A view that takes the keyboard and notes the touches that reach it.
struct TouchedView : UxView {
    bool acceptsFirstResponder() const override { return true; }
    bool canBecomeKeyView() const override { return true; }
    UxSize intrinsicContentSize() const override { return {120, 30}; }

    // None of the touch handlers passes its event on, so a touch that lands here stops here.
    void touchesBeganWithEvent(const UxEvent& event) override { _note("began", event); }
    void touchesMovedWithEvent(const UxEvent& event) override { _note("moved", event); }
    void touchesEndedWithEvent(const UxEvent& event) override { _note("ended", event); }
    void touchesCancelledWithEvent(const UxEvent& event) override { _note("cancelled", event); }

    void mouseDown(const UxEvent&) override { ++mouseDowns; }

    // Must run while an event is being sent, because it reads the application's current event, and
    // the event must carry a touch. One call adds one entry to each list, so equal indices
    // describe the same event until a test clears `phases` by itself.
    void _note(const char* phase, const UxEvent& event)
    {
        phases.emplace_back(phase);
        places.push_back(event.touches.at(0).locationInView(*this));
        modifiers.push_back(UxApplication::currentEvent()->modifierFlags);
        identities.push_back(event.touches.at(0).identity);
    }

    std::vector<std::string> phases;
    std::vector<UxPoint> places;
    std::vector<UxEventModifierFlags> modifiers;
    std::vector<std::uint64_t> identities;
    int mouseDowns = 0;
};

// Counts the touches that its view lets through up the responder chain, and how often that view
// comes onto the bar.
struct Counter : UxViewController {
    void viewDidAppear() override { ++appearances; }
    void touchesBeganWithEvent(const UxEvent&) override { ++touches; }
    int appearances = 0;
    int touches = 0;
};

// The items are the stock to pick from; the identifiers decide which of them appear and in what
// order. An item that is not listed stays out of the row, and a test can later bring it in by
// changing the identifiers alone.
Ref<UxKeystrip> stripOf(std::vector<Ref<UxKeystripItem>> items, std::vector<std::string> identifiers)
{
    auto strip = make<UxKeystrip>();
    strip->setTemplateItems(std::move(items));
    strip->setDefaultItemIdentifiers(std::move(identifiers));
    return strip;
}

struct KeystripBar : testing::Test, WindowFixture {
    KeystripBar()
    {
        content->addSubview(field);
        field->setFrame({20, 20, 200, 30});
        content->addSubview(other);
        other->setFrame({20, 80, 200, 30});
        showInWindow(content, {720, 300});
        window->setWindowController(controller);
        // Focus is set before the bar is enabled, so its chain begins at `field` unless a test
        // moves the focus.
        window->makeFirstResponder(field);
        bar->setEnabled(true);
    }

    // Runs before the members are destroyed, so the bar is switched off while the window, the
    // views and their strips still exist.
    ~KeystripBar() override { bar->setEnabled(false); }

    Ref<UxCustomKeystripItem> button(const std::string& identifier)
    {
        auto item = make<UxCustomKeystripItem>(identifier);
        // The action captures the fixture and a copy of the identifier, so it outlives the call
        // that made it but not the fixture.
        item->setView(UxButton::buttonWithTitle(identifier, [this, identifier] { pressed.push_back(identifier); }));
        return item;
    }

    std::vector<std::string> shown()
    {
        // Updates at once, so a test can change a strip and compare the row without running the
        // run loop.
        bar->update();
        std::vector<std::string> identifiers;
        for (const auto& item : bar->shownItems())
            identifiers.push_back(item->identifier());
        return identifiers;
    }

    Ref<UxView> content = make<UxView>();
    Ref<TouchedView> field = make<TouchedView>();
    Ref<TouchedView> other = make<TouchedView>();
    Ref<UxWindowController> controller = make<UxWindowController>();
    Ref<UxKeystripBar> bar = make<UxKeystripBar>();
    std::vector<std::string> pressed;
};

TEST_F(KeystripBar, ShowsTheChainFromTheFirstResponderUpThroughTheOtherItemsProxyEachStripOnce)
{
    const auto shared = stripOf({button("shared")}, {"shared", std::string(UxKeystripItemIdentifierOtherItemsProxy)});
    // "unknown" matches no template item and is left out. The button "shared" is in stock but not
    // listed, so the row's "shared" comes in through the proxy.
    field->setKeystrip(stripOf({button("field"), button("shared")},
        {"", "field", "unknown", std::string(UxKeystripItemIdentifierOtherItemsProxy)}));
    content->setKeystrip(shared);
    other->setKeystrip(shared);
    controller->setKeystrip(stripOf({button("window")}, {"window"}));
    // The field's proxy opens onto the content's strip, and that strip's proxy onto the
    // controller's, which gives field, shared, window.
    EXPECT_THAT(shown(), ElementsAre("field", "shared", "window"));

    // Focus moves: the other view's chain meets the shared strip twice.
    window->makeFirstResponder(other);
    EXPECT_THAT(shown(), ElementsAre("shared", "window"));

    // The shared strip still lists the proxy, but now nothing further from the focus may fill it,
    // so "window" drops out.
    shared->setSuppressesLessFocusedBars(true);
    EXPECT_THAT(shown(), ElementsAre("shared"));

    // Without the proxy the strips further up stay hidden.
    window->makeFirstResponder(field);
    field->keystrip()->setDefaultItemIdentifiers({"field"});
    EXPECT_THAT(shown(), ElementsAre("field"));

    // Takes away every strip on the chain. The bar then has no window at all, rather than an empty
    // one.
    field->keystrip()->setDefaultItemIdentifiers({});
    content->setKeystrip(nullptr);
    controller->setKeystrip(nullptr);
    field->setKeystrip(nullptr);
    bar->update();
    EXPECT_EQ(bar->window(), nullptr) << "nothing to show";
}

TEST_F(KeystripBar, TheEscapeItemLeadsThePrincipalItemIsCentredAndViewsWithoutAWidthShareTheRest)
{
    const auto wide = make<UxCustomKeystripItem>("wide");
    // A plain view states no width of its own, which is what lets the two take up the free space.
    wide->setView(make<UxView>());
    const auto alsoWide = make<UxCustomKeystripItem>("alsoWide");
    alsoWide->setView(make<UxView>());
    const auto strip = stripOf({button("a"), button("middle"), wide, alsoWide}, {"a", "middle"});
    strip->setPrincipalItemIdentifier("middle");
    // The escape item is not among the listed identifiers, yet it comes first in the row.
    strip->setEscapeKeyReplacementItem(button("esc"));
    field->setKeystrip(strip);
    EXPECT_THAT(shown(), ElementsAre("esc", "a", "middle"));

    const auto barWindow = bar->window();
    ASSERT_NE(barWindow, nullptr);
    barWindow->layoutIfNeeded();
    const auto frameOf = [&](const std::string& identifier) {
        const auto view = strip->itemForIdentifier(identifier)->view();
        // Converting to a null view gives window coordinates, so frames of items with different
        // parent views can be compared. The identifier has to name an item that the strip knows.
        return view->convertRectToView(view->bounds(), nullptr);
    };
    const auto middle = frameOf("middle");
    // The middle of the bar is meant, not the middle of the space left beside "esc" and "a".
    EXPECT_NEAR(middle.midX(), barWindow->frame().width / 2, 1);
    EXPECT_LT(strip->escapeKeyReplacementItem()->view()->frame().maxX(), frameOf("a").x);

    strip->setDefaultItemIdentifiers({"a", "wide", "alsoWide"});
    EXPECT_THAT(shown(), ElementsAre("esc", "a", "wide", "alsoWide"));
    barWindow->layoutIfNeeded();
    EXPECT_NEAR(frameOf("wide").width, frameOf("alsoWide").width, 0.5);
    // Equal widths alone would also hold for two collapsed views, so the share must be a real one
    // as well.
    EXPECT_GT(frameOf("wide").width, 150);
    EXPECT_NEAR(frameOf("alsoWide").maxX(), barWindow->frame().width - 5, 1) << "the row reaches the trailing end";

    // Right to left the escape item leads from the right.
    UxApplication::setRightToLeft(true);
    // The views have just been laid out left to right. Marking the content view makes the next
    // call arrange them anew in the other direction.
    barWindow->contentView()->setNeedsLayout();
    barWindow->layoutIfNeeded();
    EXPECT_GT(strip->escapeKeyReplacementItem()->view()->frame().x, frameOf("a").maxX());
    EXPECT_NEAR(frameOf("alsoWide").x, 5, 1);
}

TEST_F(KeystripBar, IsDockedBelowTheKeyWindowAtLeast700PointsWideAndCoversItsBottomBandAtTheScreensEdge)
{
    const auto plain = button("a");
    const auto group = make<UxButtonGroupKeystripItem>("group");
    // A button made by the group is sized by other code than one set as an item's view, so both
    // kinds are checked for height below.
    group->addView(group->makeButtonWithTitle("b", nullptr, [] {}));
    field->setKeystrip(stripOf({plain, group}, {"a", "group"}));
    bar->update();
    const auto barWindow = bar->window();
    ASSERT_NE(barWindow, nullptr);
    EXPECT_EQ(barWindow->parentWindow(), window);
    // y grows upwards: the top of the bar meets the bottom edge of the window.
    EXPECT_EQ(barWindow->frame().maxY(), window->frame().y);
    EXPECT_EQ(barWindow->frame().width, 720);

    // About 30 points high, and its buttons, also those of a group, as high as its items: not their natural height.
    barWindow->layoutIfNeeded();
    EXPECT_EQ(barWindow->frame().height, UxKeystripBar::height);
    EXPECT_EQ(barWindow->contentView()->frame().height, UxKeystripBar::height);
    EXPECT_NEAR(UxKeystripBar::height, 30, 3);
    EXPECT_EQ(plain->view()->frame().height, UxKeystripBar::itemHeight);
    EXPECT_EQ(group->buttons().at(0)->frame().height, UxKeystripBar::itemHeight);

    // The window is narrower than the bar's least width, so the bar sticks out equally on both
    // sides of the window's centre at x 700. Docked below a bottom edge at y 10, a bar about 30
    // high would reach to about -20, so it rises and covers the lowest part of the window.
    window->setFrame({500, 10, 400, 300});
    bar->update();
    EXPECT_EQ(barWindow->frame().y, 10) << "it never leaves the screen";
    EXPECT_EQ(barWindow->frame().width, UxKeystripBar::minimumWidth);
    EXPECT_EQ(barWindow->frame().midX(), window->frame().midX());
}

TEST_F(KeystripBar, APressOnTheBarActsButLeavesTheKeyWindowAndItsFirstResponderAlone)
{
    auto done = button("done");
    as<UxButton>(done->view())->setKeyEquivalent("\r");
    const auto focusable = make<UxCustomKeystripItem>("focusable");
    // This view accepts the keyboard, so a click on it would move the focus in an ordinary window.
    focusable->setView(make<TouchedView>());
    field->setKeystrip(stripOf({done, focusable}, {"done", "focusable"}));
    bar->update();

    user.click(done->view());
    user.click(focusable->view());
    EXPECT_THAT(pressed, ElementsAre("done"));
    EXPECT_EQ(UxApplication::keyWindow(), window);
    EXPECT_EQ(window->firstResponder(), field);
    EXPECT_TRUE(window->isKeyWindow());

    // Return and Escape typed in the host's window stay with the host, and so does any other key equivalent of a
    // strip button: the bar has no keyboard, and the strips only read them back.
    const auto cancel = button("cancel");
    as<UxButton>(cancel->view())->setKeyEquivalent("\x1b");
    const auto dated = button("dated");
    as<UxButton>(dated->view())->setKeyEquivalent("d", Ctrl);
    field->setKeystrip(stripOf({done, cancel, dated, focusable}, {"done", "cancel", "dated", "focusable"}));
    bar->update();
    // The button must really be on the bar. Otherwise the key presses below would go unanswered
    // for the wrong reason.
    ASSERT_EQ(dated->view()->window(), bar->window());
    user.press(Key::Return);
    user.press(Key::Escape);
    user.press('d', Ctrl);
    // The single "done" is from the mouse click further up; none of the three keys added another.
    EXPECT_THAT(pressed, ElementsAre("done"));
    EXPECT_EQ(window->firstResponder(), field);
}

TEST_F(KeystripBar, TouchesReachTheViewUnderThePressAndItsControllerAndEndAsCancelledWhenTheViewLeaves)
{
    const auto touched = make<TouchedView>();
    const auto counter = make<Counter>();
    // A plain view handles no touches, so they go on to its controller.
    counter->setView(make<UxView>());
    const auto controlled = make<UxCustomKeystripItem>("controlled");
    controlled->setViewController(counter);
    const auto item = make<UxCustomKeystripItem>("touched");
    item->setView(touched);
    const auto strip = stripOf({item, controlled}, {"touched", "controlled"});
    field->setKeystrip(strip);
    bar->update();
    UxRunLoop::runPending();
    EXPECT_EQ(counter->appearances, 1);

    // The modifier is read from the current event, so Shift shows that the touch arrives while the
    // press itself is being sent.
    user.mouseDown(touched, UxPoint{10, 15}, Shift);
    user.moveMouse(touched, UxPoint{40, 15});
    user.mouseUp();
    EXPECT_THAT(touched->phases, ElementsAre("began", "moved", "ended"));
    EXPECT_NEAR(touched->places[0].x, 10, 1);
    EXPECT_NEAR(touched->places[1].x, 40, 1);
    EXPECT_EQ(touched->modifiers[0], Shift);
    // One identity from beginning to end lets a view follow a touch across its events.
    EXPECT_EQ(touched->identities[0], touched->identities[2]);
    EXPECT_EQ(touched->mouseDowns, 0) << "the view took the touch, so the press sends no mouse events";

    // A press on a view that passes touches on reaches its controller.
    user.click(counter->view());
    EXPECT_EQ(counter->touches, 1);

    // A release lost to a grab of the mouse elsewhere: the pointer next moves over the bar with the button up.
    touched->phases.clear();
    user.mouseDown(touched);
    // Sent by hand, since a simulated move during a press would count as a drag. A move with no
    // button held tells the bar that the press is over, so the late release below adds no second
    // ending.
    UxApplication::sendEvent({.type = UxEventType::MouseMoved,
        .window = bar->window(),
        .locationInWindow = touched->convertPointToView({20, 15}, nullptr)});
    user.mouseUp();
    EXPECT_THAT(touched->phases, ElementsAre("began", "cancelled"));

    touched->phases.clear();
    user.mouseDown(touched);
    // The touched item leaves in the middle of the press. The cancellation comes with the update,
    // and the release finds no touch left to end.
    strip->setDefaultItemIdentifiers({"controlled"});
    bar->update();
    user.mouseUp();
    EXPECT_THAT(touched->phases, ElementsAre("began", "cancelled"));

    // The item that stayed kept its view, and appears anew when it comes back.
    strip->setDefaultItemIdentifiers({"touched"});
    bar->update();
    strip->setDefaultItemIdentifiers({"touched", "controlled"});
    bar->update();
    UxRunLoop::runPending();
    // The controller's item stayed through the row of "controlled" alone, left when "touched"
    // stood alone, and came back just now: one new appearance after the first.
    EXPECT_EQ(counter->appearances, 2);
    EXPECT_EQ(item->view(), touched);

    // Another window that takes the keyboard ends the press too.
    touched->phases.clear();
    user.mouseDown(touched);
    const auto other = make<UxWindow>(UxRect{100, 100, 200, 100});
    other->makeKeyAndOrderFront();
    bar->update();
    // Checked before the release, so the cancellation is known to come from the change of key
    // window. The second check shows that the release adds nothing.
    EXPECT_THAT(touched->phases, ElementsAre("began", "cancelled"));
    user.mouseUp();
    EXPECT_THAT(touched->phases, ElementsAre("began", "cancelled"));
}

TEST_F(KeystripBar, APopoverFillsTheBarWithItsStripAndACloseButtonAndOpensAndClosesHarmlesslyFromCode)
{
    const auto group = make<UxButtonGroupKeystripItem>("fields");
    // Holds for the popover's collapsed button too, whose width is checked further down with half
    // a point to spare.
    group->setPreferredButtonWidth(144);
    const auto inner = stripOf({button("inside")}, {"inside"});
    // The popover item shows as a button titled "Time" in the group, and its strip replaces the
    // row while it is open. Making it does not place it, so it is added in the next step.
    const auto popover = group->makePopoverItemWithIdentifier("time", inner, "Time", nullptr);
    group->addPopoverItem(popover);
    group->addView(group->makeButtonWithTitle("Location", nullptr, [this] { pressed.emplace_back("location"); }));
    field->setKeystrip(stripOf({group, button("after")}, {"fields", "after"}));
    EXPECT_THAT(shown(), ElementsAre("fields", "after"));

    user.click(popover->collapsedRepresentation());
    EXPECT_TRUE(popover->isPopoverShown());
    EXPECT_THAT(shown(), ElementsAre("UxKeystripItemIdentifierCloseButton", "inside"));
    // Opening an open popover changes nothing; a second layer would leave the popover on the bar
    // after one press of the close button.
    popover->showPopover();
    EXPECT_THAT(shown(), ElementsAre("UxKeystripItemIdentifierCloseButton", "inside"));

    user.click(bar->closeButtonItem()->view());
    EXPECT_FALSE(popover->isPopoverShown());
    EXPECT_THAT(shown(), ElementsAre("fields", "after"));
    // Called twice on a popover that is already closed, to show that the row stays as it is.
    popover->dismissPopover();
    popover->dismissPopover();
    EXPECT_THAT(shown(), ElementsAre("fields", "after"));

    // Retargeted, the button opens nothing by itself.
    as<UxButton>(popover->collapsedRepresentation())->setAction([this] { pressed.emplace_back("time"); });
    user.click(popover->collapsedRepresentation());
    EXPECT_FALSE(popover->isPopoverShown());
    EXPECT_THAT(pressed, ElementsAre("time"));
    EXPECT_GE(popover->collapsedRepresentation()->frame().width, 143.5);

    // A popover whose item leaves the bar closes.
    popover->showPopover();
    // The other view has no strip and the field is not on its chain, so the group, and the popover
    // in it, drop out of the row.
    window->makeFirstResponder(other);
    bar->update();
    EXPECT_FALSE(popover->isPopoverShown());
}

TEST_F(KeystripBar, AGroupShowsItsStripInlineAndAnItemMayStandInTwoStrips)
{
    const auto common = button("common");
    // "common" stands both in the group and in the strip around it. A view can have one parent
    // only, so the group takes it and the outer strip leaves it out.
    const auto group = UxGroupKeystripItem::groupItemWithIdentifier("group", {button("one"), common});
    field->setKeystrip(stripOf({group, common}, {"group", "common"}));
    EXPECT_THAT(shown(), ElementsAre("group"));
    bar->window()->layoutIfNeeded();
    EXPECT_EQ(common->view()->superview(), group->view());

    // Once the group no longer lists the item, the outer strip may show it. The same view has to
    // move out of the group, not merely appear in the list.
    group->groupKeystrip()->setDefaultItemIdentifiers({"one"});
    EXPECT_THAT(shown(), ElementsAre("group", "common"));
    bar->window()->layoutIfNeeded();
    EXPECT_NE(common->view()->superview(), group->view());
    EXPECT_EQ(common->view()->window(), bar->window());
}

TEST_F(KeystripBar, PeriodicEventsComeToLocalMonitorsAfterTheirDelayAtTheirPaceUntilStopped)
{
    std::vector<UxEventType> seen;
    auto monitor = UxApplication::addLocalMonitorForEventsMatchingMask(
        UxEventMaskFromType(UxEventType::Periodic) | UxEventMaskFromType(UxEventType::KeyDown),
        [&](const UxEvent& event) -> std::optional<UxEvent> {
            // Noted before the decision, so a swallowed key is still seen here. Returning nothing
            // swallows the event, and returning the event sends it on its way.
            seen.push_back(event.type);
            if (event.type == UxEventType::KeyDown)
                return std::nullopt;
            return event;
        });
    UxApplication::startPeriodicEventsAfterDelay(0.1, 0.01);
    user.wait(0.05);
    EXPECT_TRUE(seen.empty());
    // Makes 0.155 seconds in all. Events fall at 0.10, 0.11, 0.12, 0.13, 0.14 and 0.15, which is
    // six, and the waits end halfway to the next one.
    user.wait(0.105);
    EXPECT_EQ(std::ranges::count(seen, UxEventType::Periodic), 6);
    UxApplication::stopPeriodicEvents();
    user.wait(0.1);
    EXPECT_EQ(seen.size(), 6u);

    // A swallowed key never reaches the window.
    const auto done = button("done");
    as<UxButton>(done->view())->setKeyEquivalent("d", Ctrl);
    // This time the button sits in the host window, where its key equivalent does work, so the
    // monitor is all that can hold it back.
    content->addSubview(done->view());
    user.press('d', Ctrl);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(seen.back(), UxEventType::KeyDown);
    // After cancelling, the same key gets through and presses the button once.
    monitor.cancel();
    user.press('d', Ctrl);
    EXPECT_THAT(pressed, ElementsAre("done"));
}

}
}
