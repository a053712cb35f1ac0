#include "Dayloom/UxViewAdditions.h"
#include "SectionedInspector.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/windows/UxWindow.h"
#include "support/library/InspectorFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// An inspector between two buttons of its host, which stand for the host's loop on either side of it.
struct HostKeyViews : testing::Test, InspectorFixture {
    void show(PnKeyViewRing ring)
    {
        inspector = make<SectionedInspector>(settings);
        inspector->setWindowController(host);
        inspector->setApplicationDelegate(host);
        const auto content = make<UxView>(UxRect::withSize({500, 500}));
        before->setFrame({10, 460, 80, 24});
        after->setFrame({10, 420, 80, 24});
        const auto view = inspector->view();
        for (const auto& part : {Ref<UxView>(before), Ref<UxView>(after), view})
            content->addSubview(part);
        content->addConstraints({view->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
            view->widthAnchor().constraintEqualToConstant(300),
            view->topAnchor().constraintEqualTo(content->topAnchor()),
            view->bottomAnchor().constraintEqualTo(content->bottomAnchor())});
        showInWindow(content, {500, 500});
        inspector->setHostKeyViews(before, after, ring);
        inspector->setObject(storedEvent("Lunch"));
        UxRunLoop::runUntilIdle();
    }

    bool isFocused(const Ref<TextRow>& row) const { return hasFocus(*row->field); }
    Ref<UxResponder> focus() const { return window->firstResponder(); }

    Ref<UxButton> before = UxButton::buttonWithTitle("Before", [] {});
    Ref<UxButton> after = UxButton::buttonWithTitle("After", [] {});
    Ref<SectionedInspector> inspector;
};

TEST_F(HostKeyViews, CtrlTabLeavesAClosedRingThatTabKeepsInside)
{
    show(PnKeyViewRing::Closed);
    user.click(inspector->footerLine->field);
    user.press(Key::Tab);
    EXPECT_TRUE(isFocused(inspector->title));

    // From a field being edited, from a section that has the keyboard, and from the host's loop back in.
    user.press(Key::Tab, Ctrl);
    EXPECT_EQ(focus(), after);
    user.click(inspector->title->field);
    user.press(Key::Tab);
    ASSERT_EQ(focus(), inspector->where->view());
    user.press(Key::Tab, Ctrl | Shift);
    EXPECT_EQ(focus(), before);
    EXPECT_FALSE(inspector->where->hasKeyboardFocus());
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch");

    // A host view that is gone is no way out: Ctrl+Tab then moves on as Tab does.
    after->removeFromSuperview();
    after = nullptr;
    user.click(inspector->title->field);
    user.press(Key::Tab);
    user.press(Key::Tab);
    ASSERT_EQ(focus(), inspector->notesSection->view());
    user.press(Key::Tab, Ctrl);
    EXPECT_TRUE(isFocused(inspector->footerLine));
}

TEST_F(HostKeyViews, ALinkedRingIsAStretchOfTheHostsLoopThroughEveryChangeOfTheRing)
{
    show(PnKeyViewRing::LinkedToHost);
    window->makeFirstResponder(before);
    user.press(Key::Tab);
    EXPECT_TRUE(isFocused(inspector->title));
    user.press(Key::Tab, Shift);
    EXPECT_EQ(focus(), before);

    // An open section rebuilds the ring; its ends still lead out.
    user.click(inspector->placeSummary->view());
    user.wait(0.3);
    ASSERT_TRUE(inspector->where->isExpanded());
    EXPECT_EQ(inspector->lastKeyView(), inspector->footerLine->field);
    user.click(inspector->footerLine->field);
    user.press(Key::Tab);
    EXPECT_EQ(focus(), after);
    user.press(Key::Tab, Shift);
    EXPECT_TRUE(isFocused(inspector->footerLine));
    user.press(Key::Tab, Shift);
    EXPECT_EQ(focus(), inspector->notesSection->view());
}

}
}
