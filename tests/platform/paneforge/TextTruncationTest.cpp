/*
 * Wraps short texts at widths derived from the font and checks what is shown when a word or a line
 * does not fit. shown() does the layout and splits the visible text into lines; the fixture
 * supplies the height of one line and a width that the first word just misses.
 */
#include "paneforge/text/TextLayoutPrivate.h"
#include "paneforge/text/UxAttributedString.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const UxFont font = UxFont::systemFontOfSize(11);

struct Shown {
    std::vector<std::string> lines;
    UxSize size;
};

/// Wraps the text at the width and shows it in a rectangle of that width and height.
Shown shown(const std::string& text, double width, double height, bool truncatesLongWords)
{
    TextLayout layout;
    const UxParagraphStyle style{.truncatesLongWords = truncatesLongWords};
    layout.setText(UxAttributedString(text, {.font = font, .paragraphStyle = style}), {.font = font});
    // This is the size of the whole wrapped text; the height used below limits only what is shown.
    Shown result{{}, layout.sizeForWidth(width)};
    const auto whole = layout.shownText({width, height}, {.truncatesLastVisibleLine = true});
    // With "a\nb" the passes cover 0 to 1 and 2 to 3, and start 4 ends the loop. An empty text
    // still gives one empty line.
    for (std::size_t start = 0, end = 0; start <= whole.size(); start = end + 1) {
        end = std::min(whole.find('\n', start), whole.size());
        result.lines.push_back(whole.substr(start, end - start));
    }
    return result;
}

std::string withoutEllipsis(const std::string& line)
{
    const std::string ellipsis = "\u2026";
    // The ellipsis is three bytes in UTF-8, and all three have to go.
    return line.ends_with(ellipsis) ? line.substr(0, line.size() - ellipsis.size()) : line;
}

struct TextTruncation : testing::Test {
    const double lineHeight = shown("Q", UxUnlimited, 100, false).size.height;
    /// Too narrow for the first word, wide enough for the second.
    const double narrow = UxTextWidth("Quarterly", font) - 3;
};

TEST_F(TextTruncation, AWordTooLongForTheLineIsCutShortInPlaceOfBrokenAcross)
{
    // The second word must fit, or it would be cut as well and could not appear whole on its own
    // line.
    ASSERT_LT(UxTextWidth("planning", font), narrow);
    const auto cut = shown("Quarterly planning", narrow, 100, true);
    ASSERT_EQ(cut.lines.size(), 2u);
    EXPECT_THAT(cut.lines[0], testing::EndsWith("\u2026"));
    const auto kept = withoutEllipsis(cut.lines[0]);
    EXPECT_TRUE(!kept.empty() && kept.size() < 9 && std::string("Quarterly").starts_with(kept)) << kept;
    EXPECT_EQ(cut.lines[1], "planning");
    EXPECT_EQ(cut.size.height, 2 * lineHeight);
    EXPECT_LE(cut.size.width, narrow);

    // Without it, the word is broken where the line ends, and nothing is left out.
    const auto broken = shown("Quarterly planning", narrow, 100, false);
    EXPECT_GT(broken.lines.size(), 2u);
    EXPECT_THAT(broken.lines[0], testing::Not(testing::HasSubstr("\u2026")));
    EXPECT_THAT("Quarterly", StartsWith(broken.lines[0]));
}

TEST_F(TextTruncation, WordsThatFitWrapAsEverAndTheLastVisibleLineStillEndsInAnEllipsis)
{
    const double width = UxTextWidth("review", font) + 2;
    EXPECT_THAT(shown("Design review", width, 100, true).lines, ElementsAre("Design", "review"));

    const auto oneLine = shown("Quarterly planning review", narrow, lineHeight, true);
    ASSERT_EQ(oneLine.lines.size(), 1u);
    EXPECT_THAT(oneLine.lines[0], testing::EndsWith("\u2026"));
    EXPECT_THAT("Quarterly", StartsWith(withoutEllipsis(oneLine.lines[0])));
}

TEST_F(TextTruncation, ACutWordKeepsItsWholeWidthForWiderLines)
{
    TextLayout layout;
    // The string brings no font of its own; it gets the one passed as default, in which narrow was
    // measured.
    layout.setText(UxAttributedString("Quarterly", {.paragraphStyle = UxParagraphStyle{.truncatesLongWords = true}}),
        {.font = font});
    EXPECT_LE(layout.sizeForWidth(narrow).width, narrow);
    // Asked of the same layout after the narrow pass, so the cut must not have shortened the word
    // for good. The layout's width is rounded up to a whole number, hence the ceil.
    EXPECT_EQ(layout.sizeForWidth(200).width, std::ceil(UxTextWidth("Quarterly", font)));
    EXPECT_EQ(layout.shownText({200, 100}, {}), "Quarterly");
}

}
}
