/*
 * Plays key presses into a text field shown in a window and compares the caret or selection that
 * results with tables of expected values. The fixture's edit() loads a case's text, opens the
 * field's editor and sets the starting range; the tests then press keys or type, and read the
 * outcome from that editor. Positions are UTF-16 indexes into the text in reading order, so in
 * text that runs right to left a caret moving left on the screen goes up in index.
 */
#include "basework/UxString.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/text/UxTextView.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

// Each text runs one way as a whole: the first strong letter decides.
const std::string latin = "one two";
// Nine units: a word at 0 to 4, a space, and a word at 5 to 9. Index 0 is therefore the right end
// of the line and index 9 the left.
const std::string hebrew = "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd";
// The Hebrew word takes units 4 to 8 of 12, so the order of the letters turns round twice within
// the line.
const std::string hebrewInLatin = "abc \u05e9\u05dc\u05d5\u05dd def";
const std::string latinInHebrew = "\u05e9\u05dc\u05d5\u05dd abc \u05e2\u05d5\u05dc\u05dd";
// The digits at 5 to 8 run left to right although the line around them runs the other way.
const std::string numberInHebrew = "\u05e9\u05dc\u05d5\u05dd 123 \u05e2\u05d5\u05dc\u05dd";
/// The emoji takes two units, between which no caret may stand.
const std::string emojiInArabic = "\u0645\u0631\u062d\u0628\u0627 \U0001F44D \u0639\u0627\u0644\u0645";

struct BidiCarets : testing::Test, WindowFixture {
    BidiCarets() { showInWindow(field); }

    // The steps depend on their order: editor() asks the field for its current editor, so the
    // click has to come first, and the range is set last so that it replaces whatever caret the
    // click left. A range is a start and a length; the default is a caret at index 0.
    void edit(const std::string& text, UxRange selection = {})
    {
        field->setStringValue(text);
        user.click(field);
        editor()->setSelectedRange(selection);
    }
    Ref<UxTextView> editor() const { return as<UxTextView>(field->currentEditor()); }
    UxRange selection() const { return editor()->selectedRange(); }
    double caretX() const { return editor()->caretRect().x; }

    Ref<UxTextField> field = make<UxTextField>(UxRect{10, 200, 300, 24});
};

std::string joined(const std::vector<std::size_t>& indexes)
{
    std::string text;
    for (const auto index : indexes)
        text += (text.empty() ? "" : " ") + std::to_string(index);
    return text;
}

TEST_F(BidiCarets, ArrowsMoveTheCaretAcrossTheScreenThroughEveryPlaceOnce)
{
    struct Case {
        const char* what;
        const std::string& text;
        bool runsRightToLeft;
        /// From the left end of the line, the caret's index after each press of the right arrow.
        const char* rightward;
    };
    // The jumps come where the direction changes. In "abc ", four Hebrew letters and " def", index
    // 4 lies left of the Hebrew and 8 right of it, as the Latin line runs; between them the
    // letters are passed from last to first, which gives 4 7 6 5 8.
    const Case cases[] = {
        {"left to right", latin, false, "1 2 3 4 5 6 7"},
        {"right to left", hebrew, true, "8 7 6 5 4 3 2 1 0"},
        {"Hebrew inside Latin", hebrewInLatin, false, "1 2 3 4 7 6 5 8 9 10 11 12"},
        {"Latin inside Hebrew", latinInHebrew, true, "12 11 10 9 8 6 7 5 4 3 2 1 0"},
        {"a number inside Hebrew", numberInHebrew, true, "12 11 10 9 8 6 7 5 4 3 2 1 0"},
        {"an emoji inside Arabic", emojiInArabic, true, "12 11 10 9 8 6 5 4 3 2 1 0"},
    };
    for (const auto& [what, text, runsRightToLeft, rightward] : cases) {
        SCOPED_TRACE(what);
        const std::size_t leftEnd = runsRightToLeft ? utf16Length(text) : 0;
        edit(text, {leftEnd, 0});

        std::vector<std::size_t> visited;
        double x = caretX();
        // The longest walk takes one press per unit and one more that no longer moves the caret: 8
        // presses for the 7 units of "one two", where the limit is 9. The limit ends the loop if
        // the caret runs in circles.
        for (std::size_t press = 0; press < utf16Length(text) + 2; ++press) {
            user.press(Key::Right);
            // A press that leaves the index alone means the right end is reached. It is not
            // recorded, so visited holds real moves only and x stays at the last of them.
            if (selection().location == (visited.empty() ? leftEnd : visited.back()))
                break;
            visited.push_back(selection().location);
            EXPECT_GT(caretX(), x) << "after " << joined(visited);
            x = caretX();
        }
        EXPECT_EQ(joined(visited), rightward);
        EXPECT_EQ(selection().length, 0u);

        // And back: the same places, the other way.
        std::vector<std::size_t> back;
        for (std::size_t press = 0; press < visited.size(); ++press) {
            user.press(Key::Left);
            back.push_back(selection().location);
            EXPECT_LT(caretX(), x) << "after " << joined(back);
            x = caretX();
        }
        // The way back starts on the last place visited, so that one is left out and the starting
        // point added: 1 2 3 4 5 6 7 there becomes 6 5 4 3 2 1 0 back.
        std::vector<std::size_t> expected(visited.rbegin() + 1, visited.rend());
        expected.push_back(leftEnd);
        EXPECT_EQ(joined(back), joined(expected));
    }
}

TEST_F(BidiCarets, WordStepsHomeEndAndShiftFollowTheWayTheTextRuns)
{
    struct Case {
        const char* what;
        const std::string& text;
        UxRange from;
        Key key;
        UxEventModifierFlags modifiers;
        UxRange after;
    };
    const auto none = UxEventModifierFlags{};
    // A selection is written from its lower index, whichever way it was made: Shift and Left from
    // 3 in Latin give {2, 1}. With Latin inside Hebrew, 5 is the right edge of "abc" and the next
    // place to the left is 7, so one press selects two letters, {5, 2}.
    const Case cases[] = {
        {"a word step right", latin, {0, 0}, Key::Right, Ctrl, {4, 0}},
        {"a word step left", latin, {7, 0}, Key::Left, Ctrl, {4, 0}},
        {"a word chosen rightwards", latin, {0, 0}, Key::Right, Ctrl | Shift, {0, 4}},
        {"a letter chosen leftwards", latin, {3, 0}, Key::Left, Shift, {2, 1}},
        {"End", latin, {2, 0}, Key::End, none, {7, 0}},
        {"Home chosen", latin, {5, 0}, Key::Home, Shift, {0, 5}},
        {"a choice ends on the right", latin, {0, 4}, Key::Right, none, {4, 0}},

        {"a word step left goes on in Hebrew", hebrew, {0, 0}, Key::Left, Ctrl, {5, 0}},
        {"a word step right goes back", hebrew, {9, 0}, Key::Right, Ctrl, {5, 0}},
        {"nothing lies right of the start", hebrew, {0, 0}, Key::Right, Ctrl, {0, 0}},
        {"a letter chosen leftwards in Hebrew", hebrew, {0, 0}, Key::Left, Shift, {0, 1}},
        {"a word chosen leftwards in Hebrew", hebrew, {0, 0}, Key::Left, Ctrl | Shift, {0, 5}},
        {"End of Hebrew", hebrew, {3, 0}, Key::End, none, {9, 0}},
        {"Home chosen in Hebrew", hebrew, {6, 0}, Key::Home, Shift, {0, 6}},
        {"a choice ends on the left, its end", hebrew, {0, 5}, Key::Left, none, {5, 0}},
        {"and on the right, its start", hebrew, {0, 5}, Key::Right, none, {0, 0}},

        {"a word step over the Hebrew", hebrewInLatin, {4, 0}, Key::Right, Ctrl, {9, 0}},
        {"a word step back over it", hebrewInLatin, {9, 0}, Key::Left, Ctrl, {4, 0}},
        {"two letters chosen into the Latin", latinInHebrew, {5, 0}, Key::Left, Shift, {5, 2}},
        {"a word step over the number", numberInHebrew, {5, 0}, Key::Left, Ctrl, {9, 0}},
        {"the number chosen from the right", numberInHebrew, {5, 0}, Key::End, Shift, {5, 8}},
        {"the emoji chosen whole", emojiInArabic, {6, 0}, Key::Left, Shift, {6, 2}},
        {"and stepped over whole", emojiInArabic, {8, 0}, Key::Right, none, {6, 0}},
        {"a word step over the emoji", emojiInArabic, {6, 0}, Key::Left, Ctrl, {9, 0}},
    };
    for (const auto& [what, text, from, key, modifiers, after] : cases) {
        edit(text, from);
        user.press(key, modifiers);
        EXPECT_EQ(selection(), after) << what;
    }
}

TEST_F(BidiCarets, UndoBringsBackTheTextAndChoosesItAgain)
{
    struct Case {
        const char* what;
        const std::string& text;
        UxRange chosen;
        std::string typed;
    };
    const Case cases[] = {
        {"Latin", latin, {4, 3}, "six"},
        {"Hebrew", hebrew, {5, 4}, "x"},
        {"Hebrew inside Latin", hebrewInLatin, {4, 4}, "\u05d0"},
        {"a number inside Hebrew", numberInHebrew, {5, 3}, "45"},
        {"an emoji inside Arabic", emojiInArabic, {6, 2}, "\u0628"},
    };
    for (const auto& [what, text, chosen, typed] : cases) {
        SCOPED_TRACE(what);
        edit(text, chosen);
        user.type(typed);
        // The caret stands after what was typed, counted in units and not in the bytes of the
        // string: one Hebrew letter typed at 4 gives 5, though it takes two bytes in UTF-8.
        EXPECT_EQ(selection(), (UxRange{chosen.location + utf16Length(typed), 0}));
        // Without this, the checks after the undo would also pass if the typing had changed
        // nothing.
        EXPECT_NE(editor()->string(), text);

        // One press has to take back the whole entry, the three letters of "six" as well as the
        // removal of "two", and select {4, 3} again.
        user.press('z', Ctrl);
        EXPECT_EQ(editor()->string(), text);
        EXPECT_EQ(selection(), chosen);
    }
}

}
}
