/*
 * Keys, clicks, input method text and calls from code edit text fields and text views in a test
 * window. The tests check the resulting text, selection, focus and reports. Two fields point at
 * each other as next key views, so Tab goes round between them. A field is edited through an
 * editor that exists while the field has the keyboard, and the selection is read from it. Delegate
 * calls and the field's action go into one list, so their order can be compared. The last tests
 * look at painted colours and at the mouse cursor over links.
 */
#include "paneforge/text/UxTextField.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct Listener : UxObject, UxTextFieldDelegate {
    void controlTextDidBeginEditing(const UxTextNotification&) override { calls.push_back("begin"); }
    void controlTextDidChange(const UxTextNotification&) override { calls.push_back("change"); }
    void controlTextDidEndEditing(const UxTextNotification&) override { calls.push_back("end"); }
    // Returning true tells the editor that the command is dealt with, so it does nothing itself.
    // While nothing is set, no command matches.
    bool controlTextViewDoCommand(UxControl&, UxTextView&, UxCommand command) override { return command == swallowed; }

    std::vector<std::string> calls;
    std::optional<UxCommand> swallowed;
};

struct TextEditing : testing::Test, WindowFixture {
    // Each field is the other's next key view, which closes the loop for Tab in both directions.
    // The listener is attached to the first field alone, so editing the second one adds no calls.
    TextEditing()
    {
        const auto content = make<UxView>();
        content->addSubview(field);
        content->addSubview(other);
        field->setNextKeyView(other);
        other->setNextKeyView(field);
        field->setDelegate(listener);
        field->setAction([this] { listener->calls.push_back("action"); });
        showInWindow(content);
    }

    // Needs the field to be in editing, as there is no editor to ask otherwise.
    UxRange selection() const { return field->currentEditor()->selectedRange(); }

    Ref<UxTextField> field = make<UxTextField>(UxRect{10, 200, 200, 60});
    Ref<UxTextField> other = make<UxTextField>(UxRect{10, 100, 200, 22});
    Ref<Listener> listener = make<Listener>();
};

TEST_F(TextEditing, ReturnSendsTheActionBeforeEditingEndsAndKeepsTheKeyboard)
{
    user.click(field);
    // The keyboard belongs to the editor, which sits two levels below the field, and not to the
    // field itself.
    EXPECT_EQ(as<UxView>(window->firstResponder())->superview()->superview(), field);
    user.type("hi");
    user.press(Key::Return);
    // Each typed letter gives a change, and "begin" comes with the first. The action runs before
    // "end".
    EXPECT_THAT(listener->calls, ElementsAre("begin", "change", "change", "action", "end"));
    EXPECT_EQ(field->stringValue(), "hi");
    // Editing has ended, yet the editor is still there with the whole text selected, so typing
    // would replace it.
    EXPECT_EQ(selection(), (UxRange{0, 2}));

    user.press(Key::Tab);
    EXPECT_TRUE(other->currentEditor() && !field->currentEditor());
    user.press(Key::Tab, Shift);
    EXPECT_TRUE(field->currentEditor());
}

TEST_F(TextEditing, ATextViewTakesTabForItselfAndCtrlTabLeavesIt)
{
    const auto notes = make<UxTextView>(UxRect{220, 100, 160, 120});
    window->contentView()->addSubview(notes);
    // Puts the text view into the loop between the two fields: field, other, notes, and back to
    // field.
    other->setNextKeyView(notes);
    notes->setNextKeyView(field);
    window->makeFirstResponder(notes);
    user.type("a");
    user.press(Key::Tab);
    EXPECT_EQ(notes->string(), "a\t");
    EXPECT_EQ(window->firstResponder(), notes);

    user.press(Key::Tab, Ctrl);
    EXPECT_TRUE(field->currentEditor());
    // A field editor hands Ctrl+Tab on as Tab, and Ctrl+Shift+Tab as Shift+Tab.
    user.press(Key::Tab, Ctrl);
    EXPECT_TRUE(other->currentEditor());
    user.press(Key::Tab, Ctrl | Shift);
    EXPECT_TRUE(field->currentEditor());
    user.press(Key::Tab, Ctrl | Shift);
    EXPECT_EQ(window->firstResponder(), notes);
    // None of the Ctrl+Tab presses added a tab to the text. The one in it came from the plain Tab.
    EXPECT_EQ(notes->string(), "a\t");
}

TEST_F(TextEditing, TextFromCodeIsNotReportedAndEqualTextLeavesTheCaret)
{
    field->setStringValue("hello");
    field->selectText();
    user.press(Key::Home);
    user.press(Key::Right, Shift);
    // Equal text, plain or with other attributes, must not disturb the selected first letter. A
    // different text does reach the open editor, as "bye" shows below.
    field->setStringValue("hello");
    field->setAttributedStringValue(UxAttributedString("hello", {.isUnderlined = true}));
    EXPECT_EQ(selection(), (UxRange{0, 1}));
    field->setStringValue("bye");
    EXPECT_EQ(field->currentEditor()->string(), "bye");
    // Selecting and moving the caret are not edits, and text set by code is not reported, so not
    // even "begin" was called.
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(TextEditing, KeysEditWholeCharactersAndCanBeUndone)
{
    user.click(field);
    user.type("one two 👍🏽");
    user.press(Key::Left);
    // The emoji and its skin tone take four units, so Left goes from 12 to 8 in one step. Delete
    // then removes both parts together.
    EXPECT_EQ(selection().location, 8u);
    user.press(Key::Delete);
    // Takes the word before the caret along with the space behind it, leaving "one ".
    user.press(Key::Backspace, Ctrl);
    EXPECT_EQ(field->stringValue(), "one ");

    // The two deletions are undone one at a time. The third undo takes back all the typing as one
    // step, and a single redo restores it.
    user.press('z', Ctrl);
    user.press('z', Ctrl);
    EXPECT_EQ(field->stringValue(), "one two 👍🏽");
    user.press('z', Ctrl);
    EXPECT_EQ(field->stringValue(), "");
    user.press('z', Ctrl | Shift);
    EXPECT_EQ(field->stringValue(), "one two 👍🏽");

    // The delegate claims the command, so Backspace leaves the text alone.
    listener->swallowed = UxCommand::DeleteBackward;
    user.press(Key::Backspace);
    EXPECT_EQ(field->stringValue(), "one two 👍🏽");
}

TEST_F(TextEditing, DoubleClickSelectsAWordForTheClipboard)
{
    field->setStringValue("alpha beta");
    // The point falls in "alpha". The selection ends at the word, so cutting it leaves the space
    // that starts " beta".
    user.click(2, field, UxPoint{15, 10});
    user.press('x', Ctrl);
    EXPECT_EQ(UxPasteboard::generalPasteboard()->string(), "alpha");
    user.press(Key::End);
    user.press('v', Ctrl);
    EXPECT_EQ(field->stringValue(), " betaalpha");
}

TEST_F(TextEditing, UnfinishedInputIsNoPartOfTheText)
{
    user.click(field);
    user.compose("にほん");
    // Text still being composed shows in the editor, and the caret has moved past it, but the
    // field's value stays empty until the text is committed.
    EXPECT_EQ(field->stringValue(), "");
    EXPECT_GT(field->currentEditor()->caretRect().x, 10);
    user.compose("", "日本");
    EXPECT_EQ(field->stringValue(), "日本");
}

TEST_F(TextEditing, OnlyTheClickThatEntersAFieldFollowsALink)
{
    field->setAttributedStringValue(UxAttributedString("a link", {.link = "https://example.org"}));
    user.click(field, UxPoint{15, 10});
    // The field is already being edited, so this click places the caret and opens nothing. One
    // address in the list shows that the first click alone followed the link.
    user.click(field, UxPoint{15, 10});
    EXPECT_THAT(workspace->openedURLs, ElementsAre("https://example.org"));
}

TEST_F(TextEditing, HidingOrRemovingAFieldEndsEditing)
{
    field->selectText();
    field->setHidden(true);
    // Nothing was typed, so there was no "begin" to report, but the end of editing is reported all
    // the same.
    EXPECT_THAT(listener->calls, ElementsAre("end"));
    other->selectText();
    other->removeFromSuperview();
    EXPECT_FALSE(other->currentEditor());
    // The window itself takes over the keyboard when the view that had it is removed.
    EXPECT_EQ(window->firstResponder(), window);
}

TEST_F(TextEditing, StrayBytesSurviveAnEditBesideThem)
{
    // None of these bytes form valid UTF-8: 0xff occurs in no character, 0xc3 lacks the byte that
    // should follow it, and the last two are the start of a three-byte character. They must come
    // back byte for byte, not as replacement characters.
    field->setStringValue("a\xff\xc3z\n\xe2\x82");
    field->selectText();
    user.press(Key::Home, Ctrl);
    user.type("x");
    user.press(Key::End, Ctrl);
    EXPECT_EQ(field->stringValue(), "xa\xff\xc3z\n\xe2\x82");
}

TEST_F(TextEditing, LabelsWrapAtTheirPreferredWidth)
{
    const auto label = UxTextField::labelWithString("several words that need more than one line");
    const auto line = label->intrinsicContentSize();
    label->cell()->setWraps(true);
    // One point less than the single line needs forces a second line. At exactly that width the
    // text must stay on one line, so the measured size has to be wide enough for its own text.
    label->setPreferredMaxLayoutWidth(line.width - 1);
    EXPECT_EQ(label->intrinsicContentSize().height, 2 * line.height);
    label->setPreferredMaxLayoutWidth(line.width);
    EXPECT_EQ(label->intrinsicContentSize(), line);
}

TEST_F(TextEditing, ASelectionIsPaintedOnEachOfItsLinesAndNoFurther)
{
    const auto view = make<UxTextView>(UxRect{0, 0, 160, 120});
    view->setString("HEAD LINE ONE AND MORE WORDS THEN LINE TWO WHOLE AND LINE THREE TAIL");
    showLoose(view);
    window->makeFirstResponder(view);
    // Starts in the middle of the first "LINE" and runs over at least three lines, so there is a
    // middle line that is selected as a whole.
    view->setSelectedRange({7, 50});
    const auto rects = view->rectsForRange(view->selectedRange());
    ASSERT_GE(rects.size(), 3U);
    // Below the baseline, where these letters leave no ink.
    const auto isSelectedAt = [&](const UxRect& rect, double x) {
        const auto color = colorAt(view, {x, rect.maxY() - 1.5});
        const auto background = colorAt(view, {155, 115});
        return std::abs(color.red - background.red) + std::abs(color.green - background.green)
            + std::abs(color.blue - background.blue)
            > 0.1;
    };
    EXPECT_TRUE(isSelectedAt(rects[0], rects[0].maxX() - 2));
    EXPECT_TRUE(isSelectedAt(rects[1], rects[1].midX()));
    EXPECT_TRUE(isSelectedAt(rects.back(), rects.back().x + 2));
    // Two points before the start and after the end are already plain background, so the paint
    // does not run on to the edge of the view.
    EXPECT_FALSE(isSelectedAt(rects[0], rects[0].x - 2));
    EXPECT_FALSE(isSelectedAt(rects.back(), rects.back().maxX() + 2));
}

TEST_F(TextEditing, TheHandShowsOverLinksAllAlongALongScrolledText)
{
    std::string words;
    // Makes the text far longer than the view is tall, so the last link comes into view only by
    // scrolling.
    while (words.size() < 20000)
        words += "plain words between the links, ";
    UxAttributedString text("first.example " + words + " last.example");
    const UxRange first{0, 13};
    // The last link is the final 12 characters of the text, counted from its end because the
    // filling has no fixed length.
    const UxRange last{text.length() - 12, 12};
    for (const auto range : {first, last})
        text.addAttributes({.link = "https://example.org"}, range);
    const auto view = make<UxTextView>(UxRect{0, 0, 200, 150});
    view->setEditable(false);
    const auto scrollView = make<UxScrollView>(UxRect{0, 0, 200, 150});
    scrollView->setDocumentView(view);
    showLoose(scrollView);
    view->setAttributedString(text);

    const auto middle = [&](UxRange range) {
        // Takes the first rectangle, so a range that wraps still gives a point on its own text.
        const auto rect = view->rectsForRange(range).front();
        return UxPoint{rect.midX(), rect.midY()};
    };
    user.moveMouse(view, middle(first));
    EXPECT_EQ(user.cursor(), UxCursor::PointingHand);
    view->scrollRectToVisible(view->rectsForRange(last).front());
    user.moveMouse(view, middle(last));
    EXPECT_EQ(user.cursor(), UxCursor::PointingHand);
    // Eight characters before the link begin "links,", so this range is the "link" of a plain word
    // close to the real link, where the cursor must be the text one.
    user.moveMouse(view, middle({last.location - 8, 4}));
    EXPECT_EQ(user.cursor(), UxCursor::IBeam);
}

}
}
