/*
 * Creates labels and compares their intrinsic sizes, to check that labels of equal text agree and
 * that a change to one leaves the others alone. The sizes taken first from untouched labels are
 * the reference for those that follow.
 */
#include "paneforge/text/UxTextField.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

// A wrapWidth of 0 sets no limit, so the label keeps its natural width.
Ref<UxTextField> label(const std::string& text, UxFont font = {}, double wrapWidth = 0)
{
    auto field = UxTextField::labelWithString(text, font);
    field->cell()->setLineBreakMode(UxLineBreakMode::WordWrapping);
    field->setPreferredMaxLayoutWidth(wrapWidth);
    return field;
}

TEST(TextSharing, LabelsOfOneTextMeasureAlikeWhateverTheOthersDo)
{
    const std::string text = "Weekly planning with the whole team";
    const auto natural = label(text)->intrinsicContentSize();
    const auto wrapped = label(text, {}, 80)->intrinsicContentSize();
    EXPECT_LE(wrapped.width, 80);
    EXPECT_GT(wrapped.height, natural.height);

    // Wrapping one label must not disturb another that shares its shaping, nor a later one.
    const auto first = label(text);
    EXPECT_EQ(first->intrinsicContentSize(), natural);
    first->setPreferredMaxLayoutWidth(80);
    EXPECT_EQ(first->intrinsicContentSize(), wrapped);
    // Going back to 0 has to bring back the natural size, not one left over from the wrapped pass.
    first->setPreferredMaxLayoutWidth(0);
    EXPECT_EQ(first->intrinsicContentSize(), natural);
    EXPECT_EQ(label(text)->intrinsicContentSize(), natural);
    EXPECT_EQ(label(text, {}, 80)->intrinsicContentSize(), wrapped);
}

TEST(TextSharing, FontsAndTextsKeepTheirOwnMeasure)
{
    const std::string text = "Standup in Room 4";
    const auto regular = label(text)->intrinsicContentSize();
    EXPECT_GT(label(text, UxFont::boldSystemFontOfSize(13))->intrinsicContentSize().width, regular.width);
    EXPECT_GT(label(text, UxFont::systemFontOfSize(17))->intrinsicContentSize().height, regular.height);
    EXPECT_LT(label("Standup in Room", {})->intrinsicContentSize().width, regular.width);
    // Measured again after the other fonts and the shorter text, so a result mixed up with one of
    // theirs would show here.
    EXPECT_EQ(label(text)->intrinsicContentSize(), regular);
}

}
}
