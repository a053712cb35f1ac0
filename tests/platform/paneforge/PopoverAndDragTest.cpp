/*
 * Exercises popovers and drag and drop with simulated input. In the first half a popover's owner
 * notes each delegate call, so the order of notices can be compared as a list. In the second half
 * two nested targets note what reaches them, while drags come either from outside with a prepared
 * pasteboard or from a source view that begins its own session. Placement, animation and hovering
 * may follow later than the call that causes them, so the tests run pending work or wait before
 * they look.
 */
#include "basework/UxRunLoop.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxDraggingSession.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxPopover.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PopoverOwner : UxViewController, UxPopoverDelegate {
    void popoverDidShow(UxPopover&) override { calls.push_back("shown"); }
    bool popoverShouldClose(UxPopover&) override
    {
        calls.push_back("ask");
        return mayClose;
    }
    void popoverWillClose(UxPopover&) override { calls.push_back("will"); }
    void popoverDidClose(UxPopover& closed) override
    {
        calls.push_back("did");
        // Closing once more from within the last notice must not begin a second round, which would
        // show up as further entries in the list.
        closed.close();
    }

    Ref<UxPopover> popover = make<UxPopover>();
    std::vector<std::string> calls;
    bool mayClose = true;
};

struct Popover : testing::Test, WindowFixture {
    Popover()
    {
        content->addSubview(field);
        // These two constraints give the popover its size; the height is kept as a member so that
        // a test can change it while the popover is open.
        content->addConstraints({content->widthAnchor().constraintEqualToConstant(200), height});
        popover->setContentViewController(owner);
        popover->setDelegate(owner);
        popover->setBehavior(UxPopoverBehavior::Semitransient);
        popover->setAnimates(false);
        showLoose(anchor);
    }

    void show(UxRectEdge edge = UxRectEdge::MaxX)
    {
        // The empty rectangle stands for the whole anchor, as the tests find the content centred
        // on the anchor's middle.
        popover->showRelativeToRect({}, anchor, edge);
        UxRunLoop::runPending();
    }
    static UxRect onScreen(const Ref<UxView>& view) { return view->convertRectToScreen(view->bounds()); }

    // The owner comes first because the popover and the content below are taken from it during
    // initialisation. The plain pointer to the popover is good only as long as the owner lives.
    Ref<PopoverOwner> owner = make<PopoverOwner>();
    UxPopover* popover = owner->popover.get();
    Ref<UxView> content = owner->view();
    Ref<UxLayoutConstraint> height = content->heightAnchor().constraintEqualToConstant(100);
    Ref<UxTextField> field = make<UxTextField>(UxRect{10, 10, 100, 22});
    Ref<UxView> anchor = make<UxView>(UxRect{0, 0, 40, 20});
};

TEST_F(Popover, FollowsItsContentItsAnchorAndTheRoomOnTheScreen)
{
    show();
    EXPECT_EQ(onScreen(content).size(), (UxSize{200, 100}));
    EXPECT_EQ(onScreen(content).midY(), onScreen(anchor).midY());
    // Up to 10 points are allowed for the gap between the anchor and the content.
    EXPECT_NEAR(onScreen(content).x, onScreen(anchor).maxX(), 10);

    // Neither this nor the move of the anchor touches the popover itself; it has to notice both
    // and follow.
    height->setConstant(160);
    anchor->setFrameOrigin({60, 100});
    UxRunLoop::runPending();
    EXPECT_EQ(onScreen(content).height, 160);
    EXPECT_EQ(onScreen(content).midY(), onScreen(anchor).midY());

    // This far to the right the content does not fit beyond the anchor, so the same edge as before
    // now leads to the opposite side. At the bottom of the screen MinY likewise ends up above the
    // anchor.
    window->setFrameOrigin({1700, 0});
    show();
    EXPECT_LT(onScreen(content).maxX(), onScreen(anchor).x);
    show(UxRectEdge::MinY);
    EXPECT_GT(onScreen(content).y, onScreen(anchor).maxY());
    // Showing a popover that is already open moves it and gives no second notice.
    EXPECT_THAT(owner->calls, ElementsAre("shown"));
}

TEST_F(Popover, ClosesOnAPressInItsParentOrOnEscapeIfTheDelegateAgrees)
{
    const auto other = make<UxWindow>(UxRect{1000, 100, 100, 100});
    other->orderFront();
    show();
    user.click(field);
    user.type("Work");
    user.click(other->contentView());
    EXPECT_EQ(field->stringValue(), "Work");
    // A semitransient popover stays open, without even asking, on presses in its own content and
    // in a window that is not its parent.
    EXPECT_THAT(owner->calls, ElementsAre("shown"));

    // The refused press leaves one "ask" in the list, and Escape later adds "ask", "will" and
    // "did".
    owner->mayClose = false;
    user.click(anchor);
    EXPECT_TRUE(popover->isShown());
    owner->mayClose = true;
    // The click brings the keyboard back to the popover, so that Escape is pressed there.
    user.click(field);
    user.press(Key::Escape);
    EXPECT_THAT(owner->calls, ElementsAre("shown", "ask", "ask", "will", "did"));
    EXPECT_THAT(window->childWindows(), IsEmpty());
    EXPECT_TRUE(window->isKeyWindow());

    popover->setBehavior(UxPopoverBehavior::Transient);
    show();
    user.click(field);
    EXPECT_TRUE(popover->isShown());
    // The same press that left the semitransient popover open closes a transient one.
    user.click(other->contentView());
    EXPECT_FALSE(popover->isShown());
}

TEST_F(Popover, EveryWayOfClosingEndsInOneNotice)
{
    popover->setAnimates(true);
    show();
    popover->close();
    // The popover is already fading out, so this adds neither a question nor a second "will".
    popover->performClose();
    EXPECT_THAT(owner->calls, ElementsAre("shown", "will"));
    user.wait(1);
    // Only the end of the animation brings "did". The exchange also empties the list for the
    // second half of the test.
    EXPECT_THAT(std::exchange(owner->calls, {}), ElementsAre("shown", "will", "did"));

    show();
    popover->close();
    // Showing again during the fade completes the first closing, so "did" comes before the second
    // "shown". The wait then outlasts the old animation, whose end must not take the new popover
    // away.
    show();
    user.wait(1);
    EXPECT_TRUE(popover->isShown());
    const auto list = make<UxPanel>(UxRect{0, 0, 10, 10});
    content->window()->addChildWindow(list);
    // Hiding the parent closes the popover at once, although it animates, and the panel attached
    // to the popover's window goes too.
    window->orderOut();
    EXPECT_THAT(owner->calls, ElementsAre("shown", "will", "did", "shown", "will", "did"));
    EXPECT_FALSE(list->isVisible());
}

TEST_F(Popover, LeavesTheScreenWithItsOwner)
{
    show();
    const Weak<UxPopover> weak = owner->popover;
    // The fixture still holds the content view, so this shows that neither that view nor being on
    // screen keeps the popover alive. The plain popover pointer must not be used from here on.
    owner = nullptr;
    user.click(anchor);
    EXPECT_TRUE(weak.expired());
    EXPECT_THAT(UxApplication::windows(), ElementsAre(window));
}

// A drop target that notes its calls; the two settings decide which operation it offers and
// whether the drop itself succeeds.
struct Target : UxView {
    UxDragOperation draggingEntered(const UxDraggingInfo& info) override { return _note("entered", info); }
    UxDragOperation draggingUpdated(const UxDraggingInfo& info) override
    {
        return _note(info.isHoverActivation ? "hover" : "updated", info);
    }
    void draggingExited(const UxDraggingInfo& info) override { _note("exited", info); }
    void draggingEnded(const UxDraggingInfo& info) override { _note("ended", info); }
    bool performDragOperation(const UxDraggingInfo& info) override
    {
        _note("dropped", info);
        return succeeds;
    }

    std::vector<std::string> calls;
    UxDraggingInfo last;
    UxDragOperation answer = UxDragOperation::Move;
    bool succeeds = true;

private:
    UxDragOperation _note(std::string call, const UxDraggingInfo& info)
    {
        // Updates in a row are folded into one, because their number depends on how the pointer is
        // moved. Other calls are noted each time, and an update after a hover starts a new entry.
        if (calls.empty() || call != "updated" || calls.back() != call)
            calls.push_back(std::move(call));
        // Kept for folded updates too, so this is the latest information and not that of the last
        // entry.
        last = info;
        return answer;
    }
};

struct Source : UxView {
    void mouseDown(const UxEvent& event) override { press = event.locationInWindow; }
    void mouseUp(const UxEvent&) override { ++releases; }
    void mouseDragged(const UxEvent& event) override
    {
        // Small movements stay an ordinary press; a session begins only once the pointer is far
        // enough from where it went down.
        if (!UxIsDragDistance(press, event.locationInWindow))
            return;
        const auto load = make<UxPasteboard>();
        load->setString("dragged");
        UxBeginDraggingSession(*this, event,
            {.pasteboard = load,
                .source = refTo(this),
                .operationMask = mask,
                .completion = [this](UxDragOperation operation) { results.push_back(operation); }});
    }

    UxPoint press;
    UxDragOperation mask = UxDragOperation::Every;
    std::vector<UxDragOperation> results;
    int releases = 0;
};

struct Dragging : testing::Test, WindowFixture {
    Dragging()
    {
        // The outer target takes text and files, the inner one only text, so files dropped over
        // the inner one have to go to the outer.
        outer->registerForDraggedTypes({std::string(UxStringPboardType), std::string(UxFilenamesPboardType)});
        inner->registerForDraggedTypes({std::string(UxStringPboardType)});
        outer->addSubview(inner);
        outer->addSubview(source);
        // This view covers the inner target and takes no types, so the search has to climb from
        // the view under the pointer to its parent.
        inner->addSubview(make<UxView>(inner->bounds()));
        text->setString("from outside");
        showInWindow(outer);
    }

    Ref<Target> outer = make<Target>();
    Ref<Target> inner = make<Target>(UxRect{10, 10, 100, 50});
    Ref<Source> source = make<Source>(UxRect{300, 10, 50, 50});
    Ref<UxPasteboard> text = make<UxPasteboard>();
};

TEST_F(Dragging, GoesToTheDeepestViewThatTakesOneOfItsTypes)
{
    user.dragOver(outer, text);
    user.moveMouse(inner, UxPoint{5, 5});
    EXPECT_EQ(user.dropHere(), UxDragOperation::Move);
    EXPECT_THAT(outer->calls, ElementsAre("entered", "exited"));
    // The list is emptied here so that the drop of files below can show that it did not reach the
    // inner target at all.
    EXPECT_THAT(std::exchange(inner->calls, {}), ElementsAre("entered", "updated", "dropped", "ended"));
    EXPECT_EQ(inner->last.draggingPasteboard->string(), "from outside");
    // The location is in the window's coordinates: the target starts at 10 and the pointer is 5
    // above that, which gives 15.
    EXPECT_NEAR(inner->last.draggingLocation.y, 15, 0.1);
    // A drag from outside has no source view to offer.
    EXPECT_FALSE(inner->last.draggingSource);

    const auto files = make<UxPasteboard>();
    // The escaped space has to come back as a plain one in the file name.
    files->writeURLs({*UxURL::withString("file:///tmp/a%20b.txt")});
    EXPECT_TRUE(user.drop(inner, files));
    EXPECT_THAT(inner->calls, IsEmpty());
    EXPECT_THAT(outer->last.draggingPasteboard->fileNames(), ElementsAre("/tmp/a b.txt"));
}

TEST_F(Dragging, RefusedOrFailedDropIsReportedAsNone)
{
    inner->succeeds = false;
    EXPECT_FALSE(user.drop(inner, text));
    // The failed drop has left its own entries, which must not mix with those of the refusal.
    inner->calls.clear();
    inner->answer = UxDragOperation::None;
    EXPECT_FALSE(user.drop(inner, text));
    // A target that offers no operation is left as if the drag had moved away: it is neither asked
    // to perform the drop nor told of an end.
    EXPECT_THAT(inner->calls, ElementsAre("entered", "exited"));
}

TEST_F(Dragging, RestingActivatesOnceAndMovingStartsTheWaitAgain)
{
    user.dragOver(inner, text, UxPoint{5, 5});
    user.wait(0.5);
    // A move of 35 points starts the wait again, so two rests of half a second do not add up to a
    // hover.
    user.moveMouse(inner, UxPoint{40, 5});
    user.wait(0.5);
    user.moveMouse(inner, UxPoint{41, 5});
    EXPECT_THAT(inner->calls, ElementsAre("entered", "updated"));
    user.wait(0.3);
    // Resting on for long brings no second hover.
    user.wait(5);
    user.moveMouse(inner, UxPoint{80, 5});
    user.cancelDrag();
    // A wait still running after the cancelled drag would add a hover after "exited".
    user.wait(5);
    EXPECT_THAT(inner->calls, ElementsAre("entered", "updated", "hover", "updated", "exited"));
}

TEST_F(Dragging, SourceIsSeenInItsOwnProcessAndHearsTheOutcome)
{
    ASSERT_TRUE(user.dragOut(source));
    user.moveMouse(inner);
    user.mouseUp();
    EXPECT_EQ(inner->last.draggingSource, source);

    // The source now allows only a copy while the target answers with a move. They have nothing in
    // common, so the second result is None.
    source->mask = UxDragOperation::Copy;
    user.dragOut(source);
    user.moveMouse(inner);
    user.mouseUp();
    EXPECT_THAT(source->results, ElementsAre(UxDragOperation::Move, UxDragOperation::None));
    // The session takes the release of the button, so the source hears of it through its
    // completion and not through mouseUp.
    EXPECT_EQ(source->releases, 0);
}

}
}
