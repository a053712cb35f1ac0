/*
 * Keys and clicks drive word completion in a text view, from opening the list to entering or
 * giving up a candidate. The delegate records the words it is offered and each reported change,
 * and may answer with words of its own. While the list shows, the highlighted candidate stands in
 * the text as a preview that is not reported. Return, a click on a candidate or a key such as Left
 * enters it, while Escape, typing and Backspace take the text back to what was typed. The last
 * test checks the search for the partial word alone, without a window.
 */
#include "paneforge/text/UxTextViewCompletionController.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/UxPopover.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct Writer : UxObject, UxTextViewDelegate {
    void textDidChange(const UxTextNotification& notification) override
    {
        changes.push_back(notification.textView->string());
    }
    // Records the words and the range before answering. Without an answer set, the offered words
    // go back unchanged.
    std::vector<std::string> textViewCompletions(UxTextView&, std::vector<std::string> words, UxRange range) override
    {
        asked.emplace_back(std::move(words), range);
        return answer ? *answer : asked.back().first;
    }

    std::vector<std::string> changes;
    std::vector<std::pair<std::vector<std::string>, UxRange>> asked;
    // Unset means the offered words are used. Set but empty means there are no candidates, which
    // is a different case.
    std::optional<std::vector<std::string>> answer;
};

struct TextCompletion : testing::Test, WindowFixture {
    TextCompletion()
    {
        textView->setDelegate(writer);
        showLoose(textView);
        // The click gives the text view the keyboard, which the keys pressed later depend on.
        user.click(textView);
    }

    // Moves to the end first, so the text is added there wherever the caret stood. Clearing the
    // record afterwards leaves just the changes that completion causes.
    void typeAtEnd(std::string_view text)
    {
        user.press(Key::End, Ctrl);
        user.type(text);
        writer->changes.clear();
    }
    Ref<UxTextViewCompletionController> completion() const { return textView->completionController(); }
    // The controller is checked first, as there may be none.
    bool isListVisible() const { return completion() && completion()->isShowingCompletions(); }
    std::string selectedText() const { return substring(textView->string(), textView->selectedRange()); }

    Ref<UxTextView> textView = make<UxTextView>(UxRect{10, 10, 300, 120});
    Ref<Writer> writer = make<Writer>();
};

TEST_F(TextCompletion, TheWordsOfTheTextCompleteTheWordBeforeTheCaret)
{
    textView->setString("Meeting on the menu, mention it. Meeting again; ");
    typeAtEnd("me");
    user.press(Key::Escape, Alt);

    ASSERT_TRUE(isListVisible());
    // Case is ignored, the words come in the order of the text, and "Meeting" is listed once
    // though it occurs twice. The typed "me" is not offered itself.
    EXPECT_THAT(completion()->completions(), ElementsAre("Meeting", "menu", "mention"));
    ASSERT_EQ(writer->asked.size(), 1u);
    // The text set before is 48 long, so the two typed letters lie at 48 and 49.
    EXPECT_EQ(writer->asked.front().second, (UxRange{48, 2}));
    // The list hangs from the text's window without taking the keyboard from it.
    EXPECT_EQ(completion()->window()->parentWindow(), window);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(window->firstResponder(), textView);
    EXPECT_LT(completion()->window()->frame().maxY(), textView->convertRectToScreen(textView->caretRect()).maxY());

    // The highlighted candidate stands in the text, with the part that was not typed selected; none of it is
    // reported until it is entered.
    EXPECT_EQ(textView->string(), "Meeting on the menu, mention it. Meeting again; Meeting");
    EXPECT_EQ(selectedText(), "eting");
    // The highlight stops at the last candidate: three steps down from "Meeting" pass "menu" and
    // stay on "mention". If it wrapped, the selected part would be "eting" again.
    user.press(Key::Down);
    user.press(Key::Down);
    user.press(Key::Down);
    EXPECT_EQ(selectedText(), "ntion");
    user.press(Key::Up);
    EXPECT_EQ(selectedText(), "nu");
    EXPECT_TRUE(writer->changes.empty());

    user.press(Key::Return);
    EXPECT_FALSE(isListVisible());
    EXPECT_EQ(textView->string(), "Meeting on the menu, mention it. Meeting again; menu");
    // The word starts at 48 and "menu" has four letters, so the caret stands behind it at 52 with
    // nothing selected.
    EXPECT_EQ(textView->selectedRange(), (UxRange{52, 0}));
    EXPECT_THAT(writer->changes, ElementsAre(textView->string()));

    // Entered as one edit, which takes back to what was typed.
    user.press('z', Ctrl);
    // A single undo is enough, so the candidates previewed on the way left no undo steps of their
    // own.
    EXPECT_EQ(textView->string(), "Meeting on the menu, mention it. Meeting again; me");
}

TEST_F(TextCompletion, EscapeAndTypingPutBackWhatWasTyped)
{
    textView->setString("Zürich zone ");
    typeAtEnd("zü");
    user.press(Key::Escape, Alt);
    ASSERT_TRUE(isListVisible());
    // "zü" matches "Zürich" and not "zone", so the ü counts. The preview also brings the
    // candidate's capital, which has to go again on Escape.
    EXPECT_EQ(textView->string(), "Zürich zone Zürich");
    EXPECT_EQ(selectedText(), "rich");

    user.press(Key::Escape);
    EXPECT_FALSE(isListVisible());
    EXPECT_EQ(textView->string(), "Zürich zone zü");
    // Positions count characters of the text and not bytes: 12 before the word and 2 in it,
    // although ü takes two bytes in UTF-8.
    EXPECT_EQ(textView->selectedRange(), (UxRange{14, 0}));

    user.press(Key::Escape, Alt);
    // The preview is removed before the letter goes in, so the result is "züx" and not "Zürichx".
    user.type("x");
    EXPECT_FALSE(isListVisible());
    EXPECT_EQ(textView->string(), "Zürich zone züx");

    user.press(Key::Backspace);
    user.press(Key::Escape, Alt);
    // With the list open, Backspace takes back the preview and deletes nothing that was typed. The
    // one before it, with no list, deleted the x.
    user.press(Key::Backspace);
    EXPECT_FALSE(isListVisible());
    EXPECT_EQ(textView->string(), "Zürich zone zü");
    // Two changes for the whole test: the typed x and its deletion. Opening and cancelling the
    // list report nothing.
    EXPECT_THAT(writer->changes, ElementsAre("Zürich zone züx", "Zürich zone zü"));
}

TEST_F(TextCompletion, AClickEntersTheCandidateAndOtherKeysEnterTheHighlightedOne)
{
    writer->answer = {"breakfast", "brunch", "bread"};
    typeAtEnd("Lunch or br");
    user.press(Key::Escape, Alt);
    const auto list = completion()->window();
    ASSERT_TRUE(isListVisible());

    const auto& table = as<UxScrollView>(list->contentView()->subviews().front())->documentView();
    // Row 1 is "brunch", while the highlight is still on "breakfast", so the click has to enter
    // the row it hits.
    user.click(as<UxTableView>(table)->rowViewAtRow(1));
    EXPECT_FALSE(isListVisible());
    EXPECT_EQ(textView->string(), "Lunch or brunch");
    EXPECT_EQ(window->firstResponder(), textView);

    user.type(" or br");
    user.press(Key::Escape, Alt);
    // Left first enters the highlighted word and then does its usual work. The text is 28 long
    // with "breakfast" in it, so the caret ends at 27.
    user.press(Key::Left);
    EXPECT_FALSE(isListVisible());
    EXPECT_EQ(textView->string(), "Lunch or brunch or breakfast");
    EXPECT_EQ(textView->selectedRange(), (UxRange{27, 0}));
}

TEST_F(TextCompletion, WithoutAWordOrCandidatesEscapeGoesOn)
{
    // There is a word before the caret here, but the delegate answers with no candidates, so no
    // list opens.
    writer->answer = std::vector<std::string>{};
    typeAtEnd("same same");
    user.press(Key::Escape, Alt);
    EXPECT_FALSE(isListVisible());
    EXPECT_EQ(textView->string(), "same same");

    textView->setEditable(false);
    EXPECT_FALSE(textView->performCommand(UxCommand::Complete));

    // Escape that no completion uses still closes the popover around the text.
    const auto popover = make<UxPopover>();
    popover->setBehavior(UxPopoverBehavior::Transient);
    const auto controller = make<UxViewController>();
    const auto other = make<UxTextView>(UxRect{0, 0, 200, 60});
    controller->setView(other);
    popover->setContentViewController(controller);
    popover->showRelativeToRect(textView->bounds(), textView, UxRectEdge::MaxY);
    user.click(other);

    // Three ways to have nothing to complete: no text, a caret behind a space, and a word with no
    // other word in the text to match it. Each time the command reports that it was not handled
    // and the text stays as it is.
    for (const auto* text : {"", "plain words ", "word"}) {
        SCOPED_TRACE(text);
        other->setString(text);
        user.press(Key::End, Ctrl);
        EXPECT_FALSE(other->performCommand(UxCommand::Complete));
        EXPECT_EQ(other->string(), text);
    }
    user.press(Key::Escape);
    EXPECT_FALSE(popover->isShown());
}

TEST(TextCompletionWords, ThePartialWordEndsAtTheCaret)
{
    struct Case {
        const char* text;
        std::size_t caret;
        std::optional<UxRange> word;
    };
    // Positions are in UTF-16 units, so the emoji with its skin tone takes four and each of the
    // bold letters two. A caret inside a word gives no range, as at 7 in "hello wor". The curly
    // apostrophe is part of its word, and an emoji is no word at all.
    const Case cases[] = {
        {"hello wor", 9, UxRange{6, 3}},
        {"hello wor", 7, std::nullopt},
        {"hello ", 6, std::nullopt},
        {"", 0, std::nullopt},
        {"a, b", 1, UxRange{0, 1}},
        {"l’été", 5, UxRange{0, 5}},
        {"x 👍🏽", 6, std::nullopt},
        {"x 𝐀𝐁", 6, UxRange{2, 4}},
    };
    for (const auto& [text, caret, word] : cases) {
        SCOPED_TRACE(text);
        const auto textView = make<UxTextView>();
        textView->setString(text);
        textView->setSelectedRange({caret, 0});
        EXPECT_EQ(UxTextViewCompletionController::partialWordRange(*textView), word);
    }
}

}
}
