/*
 * Lays out long paragraphs, edits them and checks that a layout which has seen earlier text ends
 * up with the lines of one that has not. The reused TextLayout gets setText and then sizeForWidth
 * after an edit; Lines reads rectangles, carets, word steps and size from it, and freshLines reads
 * the same from a new layout. Heights asked for before the whole text is laid out are guesses and
 * are compared within a fiftieth, while Lines are compared exactly. The last test checks the unit
 * count that ranges rest on.
 */
#include "basework/UxString.h"
#include "paneforge/text/TextLayoutPrivate.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

constexpr double width = 290;

/// Words of many lengths, so that lines end unevenly, as in real notes.
std::string paragraphOf(const std::vector<std::string>& words, std::size_t units)
{
    std::string text;
    unsigned seed = 7;
    for (std::size_t length = 0; length < units;) {
        // The fixed seed gives the same text on every run, and the index comes from the upper bits
        // because the low bits of such a generator repeat after a few steps. The first step turns
        // 7 into 3429651764 by wrapping at 2^32; shifted by 16 that is 52332, and 52332 % 16 is
        // 12, so the Latin text opens with "schedule".
        seed = seed * 1103515245 + 12345;
        const auto& word = words[(seed >> 16) % words.size()];
        text += word + " ";
        // Counts UTF-16 units, as the layout's indexes do, not bytes; the last word may carry the
        // text past the number asked for.
        length += utf16Length(word) + 1;
    }
    return text;
}

const std::vector<std::string> latin = {"a", "notes", "quarterly", "review", "of", "the", "extraordinarily", "long",
    "agenda", "with", "figures,", "and", "schedule", "(draft)", "room", "4.12"};
const std::vector<std::string> hebrew = {"\u05e4\u05d2\u05d9\u05e9\u05d4", "\u05e2\u05dd",
    "\u05e9\u05dc\u05d5\u05dd \u05e2\u05dc\u05d9\u05db\u05dd", "\u05e1\u05d3\u05e8 \u05d4\u05d9\u05d5\u05dd", "10:30",
    "\u05d4\u05d7\u05d3\u05e9"};
const std::vector<std::string> emoji = {"\U0001F600", "\U0001F469\u200D\U0001F469\u200D\U0001F467", "\u2764\uFE0F",
    "party", "e\u0301te\u0301", "\U0001F1E9\U0001F1EA", "\u270B\U0001F3FD", "and", "words"};

/// Every line, as the rectangles of the whole text, and the caret at many places; it makes the layout whole.
struct Lines {
    explicit Lines(TextLayout& layout, std::size_t length)
    {
        rects = layout.rectsForRange({0, length});
        for (std::size_t index = 0; index <= length; index += 37) {
            carets.push_back(layout.caretRect(index));
            for (const auto step : {TextLayout::Step::WordForward, TextLayout::Step::WordBackward})
                steps.push_back(layout.indexAfter(step, index));
        }
        carets.push_back(layout.caretRect(length));
        // Read last: by now the whole text is laid out, so this height is no longer a guess.
        size = layout.sizeForWidth(width);
    }
    bool operator==(const Lines&) const = default;

    std::vector<UxRect> rects;
    std::vector<UxRect> carets;
    /// Where the caret goes a word on.
    std::vector<std::size_t> steps;
    UxSize size;
};

Lines freshLines(const UxAttributedString& text)
{
    TextLayout fresh;
    fresh.setText(text, {});
    fresh.sizeForWidth(width);
    return Lines(fresh, text.length());
}

struct Edit {
    const char* name;
    const std::vector<std::string>* words;
    /// Where the edit begins, as a share of the text.
    double at;
    std::size_t removed;
    std::string inserted;
    /// Whether the edit leaves only the first letter of the first word of the line that holds that place, which
    /// then fits on the line before.
    bool cutsFirstWord = false;
};

TEST(TextReflow, AnEditedLongParagraphWrapsAsAFreshOne)
{
    const Edit edits[] = {
        {"insert at the start", &latin, 0, 0, "x"},
        {"insert in the middle", &latin, 0.5, 0, "extra words "},
        {"insert at the end", &latin, 1, 0, " more"},
        {"delete at the start", &latin, 0, 6, ""},
        {"delete in the middle", &latin, 0.5, 1, ""},
        {"delete at the end", &latin, 0.999, 50, ""},
        {"shorten the first word of a line", &latin, 0.2, 0, "", true},
        {"shorten another first word", &latin, 0.45, 0, "", true},
        {"shorten a third first word", &latin, 0.7, 0, "", true},
        {"delete across stretches", &latin, 0.15, 900, ""},
        {"replace a long stretch", &latin, 0.3, 1500, "short"},
        {"join two words", &latin, 0.6, 0, "\u00A0"},
        {"split the paragraph", &latin, 0.5, 0, "\n"},
        {"right to left", &hebrew, 0.5, 0, "\u05d0\u05d1 "},
        {"right to left deleted", &hebrew, 0.25, 9, ""},
        {"left to right in right to left", &hebrew, 0.7, 0, " Review 2024 "},
        {"emoji inserted", &emoji, 0.5, 0, "\U0001F680\U0001F680 "},
        {"emoji deleted", &emoji, 0.4, 2, ""},
        {"combining mark", &emoji, 0.6, 0, "\u0301"},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        UxAttributedString text(paragraphOf(*edit.words, 6000));
        for (const bool wasWhole : {false, true}) {
            SCOPED_TRACE(wasWhole ? "laid out whole before" : "laid out in part before");
            TextLayout layout;
            layout.setText(text, {});
            layout.sizeForWidth(width);
            // The temporary is built for its side effect alone: its queries force the rest of the
            // old text to be laid out before the edit.
            if (wasWhole)
                Lines(layout, text.length());
            auto edited = text;
            auto location = std::size_t(edit.at * double(text.length()));
            auto removed = edit.removed;
            if (edit.cutsFirstWord) {
                // A line that leaves room after it, for the letter that will be left.
                auto start = layout.lineRangeAt(location).location;
                // A previous line that ends beyond 260 of the 290 has too little room, so the
                // search moves a line down. start must not be 0, or start - 1 would wrap around;
                // shares of 0.2 and more in some 6000 units keep it well clear.
                while (layout.caretRect(layout.lineRangeAt(start - 1).end()).x > width - 30)
                    start = layout.lineRangeAt(layout.lineRangeAt(start).end() + 1).location;
                const auto word = layout.wordRangeAt(start);
                // Keeps one letter: for "notes" at 300 the range removed begins at 301 and is 4
                // long.
                location = word.location + 1;
                removed = word.end() - location;
            }
            edited.replaceCharactersInRange({location, removed}, UxAttributedString(edit.inserted));
            layout.setText(edited, {});
            layout.sizeForWidth(width);
            EXPECT_TRUE(Lines(layout, edited.length()) == freshLines(edited));
        }
    }
}

TEST(TextReflow, TypingAndRestylingKeepTheLinesOfAFreshLayout)
{
    // Text of one repeated phrase: lines after an edit may never again begin where they did.
    for (const std::string& phrase :
        {std::string("One paragraph of the notes that never ends, right "), paragraphOf(latin, 9000)}) {
        UxAttributedString text(phrase);
        // The short phrase is 50 units long, so 180 copies reach 9000 and middle is 4500. The
        // generated paragraph is already long enough and is not repeated.
        while (text.length() < 9000)
            text.append(UxAttributedString(phrase));
        TextLayout layout;
        layout.setText(text, {});
        layout.sizeForWidth(width);
        const auto middle = text.length() / 2;
        for (int typed = 0; typed < 12; ++typed) {
            text.replaceCharactersInRange({middle + typed, 0}, UxAttributedString(typed % 4 == 3 ? " " : "w"));
            layout.setText(text, {});
            const double height = layout.sizeForWidth(width).height;
            EXPECT_NEAR(height, freshLines(text).size.height, height / 50) << "the guessed height strays";
            // Asks for the caret as an editor would after a keystroke, so the next edit meets a
            // layout that reaches at least this far.
            layout.caretRect(middle + typed + 1);
        }
        text.addAttributes({.font = UxFont::boldSystemFontOfSize(13)}, {middle - 400, 300});
        layout.setText(text, {});
        layout.sizeForWidth(width);
        layout.caretRect(middle);
        text.replaceCharactersInRange({text.length() - 5, 5}, UxAttributedString("end"));
        layout.setText(text, {});
        layout.sizeForWidth(width);
        EXPECT_TRUE(Lines(layout, text.length()) == freshLines(text));
    }
}

TEST(TextReflow, ALongParagraphIsMeasuredWithoutBeingLaidOutWhole)
{
    UxAttributedString text(paragraphOf(latin, 200000));
    TextLayout layout;
    layout.setText(text, {});
    const auto natural = layout.sizeForWidth(UxUnlimited);
    // Has to come before the caret at the end is asked for, since that lays out everything and
    // would leave no guess to judge.
    const auto wrapped = layout.sizeForWidth(width);
    EXPECT_GT(natural.width, 100 * width);
    EXPECT_LE(wrapped.width, width);

    // Reaching the end lays out all of it; the guess was close, and the lines are those of any other layout.
    const auto end = layout.caretRect(text.length());
    const auto whole = layout.sizeForWidth(width);
    EXPECT_NEAR(whole.height, wrapped.height, wrapped.height / 50);
    EXPECT_DOUBLE_EQ(end.maxY(), whole.height);
    // A point just above the bottom at the left edge falls on the last line, so it must give that
    // line's first index.
    EXPECT_EQ(layout.insertionIndexAt({0, whole.height - 1}), layout.lineRangeAt(text.length()).location);
    EXPECT_TRUE(Lines(layout, text.length()) == freshLines(text));
}

TEST(TextReflow, ReplacingKeepsTheCountOfUnitsTrueAtTheSeams)
{
    const UxTextAttributes bold{.font = UxFont::boldSystemFontOfSize(13)};
    // Ranges count UTF-16 units: "Notes " is six, the emoji two and the full stop one, so {9, 0}
    // is the end of the first text. At a seam the sum of the parts can be wrong: "Caf\xc3" is 4
    // units and "\xa9" is 1, yet joined their last two bytes make one letter, and the whole is 4
    // units, not 5.
    const struct {
        const char* name;
        std::string text;
        UxRange range;
        std::string replacement;
        /// Whether the attributes of the text survive, which they cannot where the count was wrong.
        bool keepsAttributes;
    } cases[] = {
        {"typing at the end", "Notes \U0001F600.", {9, 0}, "x", true},
        {"typing between two emoji", "\U0001F600\U0001F680", {2, 0}, "x", true},
        {"deleting an emoji", "a\U0001F600b", {1, 2}, "", true},
        {"cut through an emoji", "a\U0001F600b", {2, 1}, "", false},
        {"a stray lead byte meets its continuation", "Caf\xc3", {4, 0}, "\xa9", false},
        {"a stray continuation after the insertion", "\xa9 and", {0, 0}, "\xc3", false},
        {"stray bytes stay stray", "\xff\xfe end", {2, 0}, "x", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        UxAttributedString text(test.text);
        // Marks the last unit, so that a bold run found afterwards shows the attributes were kept.
        text.addAttributes(bold, {text.length() - 1, 1});
        text.replaceCharactersInRange(test.range, UxAttributedString(test.replacement));
        EXPECT_EQ(text.length(), utf16Length(text.string()));
        EXPECT_EQ(std::ranges::any_of(text.runs(), [&](const auto& run) { return run.attributes == bold; }),
            test.keepsAttributes);
    }
}

}
}
