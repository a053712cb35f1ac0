/*
 * Checks where the popup is placed, how it runs as a modal child window and how a run ends. The
 * fixture shows an anchor inside a scroll view and prepares a controller that holds an editor
 * view. Placement tests only ask the controller for a frame, while the others call `runAndAttach`,
 * which blocks, so whatever is to happen during a run is set up before that call.
 */
#include "Dayloom/PopupWindowControl/YwPopupWindow.h"
#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "basework/UxTimer.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxScrollView.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct PopupWindow : testing::Test, WindowFixture {
    PopupWindow()
    {
        editor->addSubview(field);
        container->addSubview(anchor);
        showInWindow(container, {400, 300});
        controller->prepareToPopupOnView(anchor, container);
    }

    Ref<UxScrollView> container = make<UxScrollView>(UxRect{0, 0, 400, 300});
    Ref<UxView> anchor = make<UxView>(UxRect{20, 100, 80, 20});
    Ref<UxView> editor = make<UxView>(UxRect{0, 0, 200, 100});
    Ref<UxTextField> field = make<UxTextField>(UxRect{10, 10, 100, 22});
    // Members are built in the order they are declared: this needs `editor` and the next line
    // needs the controller, so the three must stay in this order.
    Ref<YwPopupWindowController> controller = make<YwPopupWindowController>(editor);
    Ref<YwPopupWindow> popup = as<YwPopupWindow>(controller->window());
};

TEST_F(PopupWindow, HangsBelowTheAnchorWithinTheContainer)
{
    // The y axis points up. A popup 200 wide is centred in the container at (400 - 200) / 2 = 100,
    // and one 500 wide starts at 0. In the first case its top is 110 + 100 = 210, the middle of an
    // anchor spanning 200 to 220. With the anchor at 20 that rule would give a bottom of 30 - 100
    // = -70, and 15 is expected instead.
    const struct {
        double anchorY;
        UxSize size;
        bool hasScrollers;
        UxPoint origin;
    } cases[] = {
        {200, {200, 100}, false, {100, 110}},
        {20, {200, 100}, false, {100, 15}},
        {20, {200, 400}, false, {100, -95}},
        {200, {500, 100}, false, {0, 110}},
        {20, {201, 100}, true, {94, 25}},
    };
    for (const auto& [anchorY, size, hasScrollers, origin] : cases) {
        anchor->setFrame(container->convertRectFromView({20, anchorY, 80, 20}, nullptr));
        container->setHasVerticalScroller(hasScrollers);
        container->setHasHorizontalScroller(hasScrollers);
        controller->setView(make<UxView>(UxRect::withSize(size)));
        EXPECT_EQ(window->convertRectFromScreen(controller->frameForDeltaHeight(0)), UxRect::at(origin, size));
    }
    EXPECT_EQ(editor->frame().size(), (UxSize{200, 100}));
    EXPECT_FALSE(editor->superview());

    // A plain container has the popup hang below itself.
    anchor->setFrame(container->convertRectFromView({20, 200, 80, 20}, nullptr));
    controller->setView(editor);
    controller->prepareToPopupOnView(anchor, anchor);
    // The extra 30 makes the height 130 and moves the bottom, not the top, which stays at 75 + 130
    // = 205.
    EXPECT_EQ(window->convertRectFromScreen(controller->frameForDeltaHeight(30)), (UxRect{20, 75, 200, 130}));
}

TEST_F(PopupWindow, TooWideAPopupKeepsToTheLeadingEdge)
{
    anchor->setFrame(container->convertRectFromView({20, 200, 80, 20}, nullptr));
    controller->prepareToPopupOnView(anchor, anchor);
    EXPECT_EQ(window->convertRectFromScreen(controller->frameForDeltaHeight(0)).x, 20);

    // The direction is set for the whole application, so it must be put back or later tests would
    // run with it.
    UxApplication::setRightToLeft(true);
    const auto rightToLeft = window->convertRectFromScreen(controller->frameForDeltaHeight(0));
    controller->prepareToPopupOnView(anchor, container);
    controller->setView(make<UxView>(UxRect::withSize({500, 100})));
    const auto wide = window->convertRectFromScreen(controller->frameForDeltaHeight(0));
    UxApplication::setRightToLeft(false);
    // The leading edge is now the right one: the anchor's at 20 + 80 = 100, then the container's
    // at 400. Both popups are too wide and stick out on the left, starting at -100.
    EXPECT_EQ(rightToLeft.maxX(), 100);
    EXPECT_EQ(wide.maxX(), 400);
}

TEST_F(PopupWindow, GrowsEmptyThenRunsAsAChildUntilItIsStopped)
{
    std::vector<std::string> committed;

    const auto whileGrowing = UxTimer::after(0.04, [&] {
        committed.push_back("growing");
        EXPECT_TRUE(popup->isVisible());
        // The editor joins the popup only when growing is over, so at this point the window is
        // visible, shorter than 100 and still empty.
        EXPECT_FALSE(editor->window());
        EXPECT_LT(popup->frame().height, 100);
    });
    controller->setInitialFirstResponder(field);
    user.duringModalRun([&](const auto&) {
        EXPECT_EQ(popup->parentWindow(), window);
        EXPECT_EQ(editor->frame(), (UxRect{0, 0, 200, 100}));
        user.type("15");
        // The point lies outside the field, so the click takes the focus from it and commits the
        // typed text before it is read.
        user.click(editor, UxPoint{2, 98});
        EXPECT_EQ(popup->firstResponder(), popup);
        committed.push_back(field->stringValue());
        UxApplication::stopModal();
    });
    EXPECT_EQ(controller->runAndAttach(), UxModalResponse::Stop);
    EXPECT_THAT(committed, testing::ElementsAre("growing", "15"));
    EXPECT_THAT(window->childWindows(), testing::IsEmpty());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(window->isKeyWindow());
}

TEST_F(PopupWindow, CloseBoxAbortsEveryRun)
{
    popup->setHasCloseBox(true);
    popup->setView(editor);
    for (int run = 0; run < 2; ++run) {
        user.duringModalRun([&](const auto&) {
            // The close box adds a strip 10 high above the editor's 100, and the click at y = 105
            // lands in it. The second round shows that an aborted popup can be run again.
            EXPECT_EQ(popup->frame().size(), (UxSize{200, 110}));
            EXPECT_EQ(popup->firstResponder(), popup);
            user.click(popup->contentView(), UxPoint{5, 105});
        });
        EXPECT_EQ(controller->runAndAttach(), UxModalResponse::Abort);
    }
    // An anchor without a window leaves nothing to attach to. Nothing is set up to end this run,
    // so the call has to return by itself.
    anchor->removeFromSuperview();
    EXPECT_EQ(controller->runAndAttach(), UxModalResponse::Abort);
}

}
}
