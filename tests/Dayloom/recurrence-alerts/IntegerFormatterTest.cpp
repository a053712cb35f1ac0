/*
 * Checks which partial texts an integer formatter accepts, first by calling it directly and then
 * through a text field that receives simulated typing. The fixture builds each formatter from a
 * digit limit and an optional minimum, and tests add a maximum where they need one. A refusal
 * shows in two ways: a false result and one more beep counted by the workspace.
 */
#include "Dayloom/recurrence-alerts/DlmIntegerFormatter.h"
#include "paneforge/text/UxTextField.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct IntegerFormatter : testing::Test, WindowFixture {
    // A digit limit of 0 means no limit, which is how the twelve-digit number below passes.
    Ref<DlmIntegerFormatter> formatterWithDigits(int digits, std::optional<double> minimum = {})
    {
        auto formatter = make<DlmIntegerFormatter>();
        formatter->setMinimumIntegerDigits(0);
        formatter->setMaximumIntegerDigits(digits);
        formatter->setMinimum(minimum);
        return formatter;
    }
};

TEST_F(IntegerFormatter, AcceptsOnlyOneWholeNumberThatFitsAndBeepsAtEachRefusal)
{
    struct Case {
        int digits;
        std::optional<double> minimum;
        std::optional<double> maximum;
        const char* text;
        bool accepted;
    };
    // Limits apply to the text as it stands: with a minimum of 10, "1" is refused although one
    // more digit could make it 12.
    const Case cases[] = {
        {5, {}, {}, "12345", true},
        {5, {}, {}, "123456", false},
        {5, {}, {}, "12a", false},
        {5, {}, {}, "", true},
        {5, {}, {}, "-5", true},
        {5, {}, {}, "-", false},
        {3, {}, {}, " 42", true},
        {3, {}, {}, "1 2", false},
        {3, {}, {}, "42 ", true},
        {0, {}, {}, "123456789012", true},
        {4, 0, {}, "-5", false},
        {4, 0, {}, "-", false},
        {4, 0, {}, "0", true},
        {4, 10, {}, "1", false},
        {4, 10, {}, "12", true},
        {4, {}, 999, "999", true},
        {4, {}, 999, "1000", false},
        // The sign counts as a digit.
        {2, {}, {}, "-12", false},
    };
    for (const auto& test : cases) {
        auto formatter = formatterWithDigits(test.digits, test.minimum);
        formatter->setMaximum(test.maximum);
        // The beep count runs on across the cases, so only its growth is compared.
        const int beepsBefore = workspace->beeps;
        std::string replacement = "untouched";
        std::string error = "untouched";
        EXPECT_EQ(formatter->isPartialStringValid(test.text, &replacement, &error), test.accepted) << test.text;
        EXPECT_EQ(workspace->beeps - beepsBefore, test.accepted ? 0 : 1) << test.text;
        EXPECT_EQ(replacement, "untouched");
        EXPECT_EQ(error, "untouched");
    }
}

TEST_F(IntegerFormatter, HugeNumbersNeitherOverflowNorPassTheirLimits)
{
    const auto formatter = formatterWithDigits(0, 0);
    formatter->setMaximum(99999);
    // With the digit limit off, only the bounds can refuse these values, which do not fit in 64
    // bits.
    EXPECT_FALSE(formatter->isPartialStringValid("99999999999999999999999", nullptr, nullptr));
    EXPECT_FALSE(formatter->isPartialStringValid("-99999999999999999999999", nullptr, nullptr));
    EXPECT_TRUE(formatter->isPartialStringValid("99999", nullptr, nullptr));
}

TEST_F(IntegerFormatter, AFieldKeepsTheLastTextThatTheFormatterAccepted)
{
    const auto field = make<UxTextField>(UxRect{0, 0, 120, 22});
    field->setFormatter(formatterWithDigits(3, 0));
    showLoose(field);
    user.click(field);
    // 4 is taken, x and the minus sign each beep, and 2 makes 42. Then 1 makes 421, and 7 would be
    // a fourth digit: the third beep.
    user.type("4x-2");
    EXPECT_EQ(field->stringValue(), "42");
    user.type("17");
    EXPECT_EQ(field->stringValue(), "421");
    EXPECT_EQ(workspace->beeps, 3);

    // Deleting is an edit like any other: an emptied field is fine.
    for (int i = 0; i < 3; ++i)
        user.press(Key::Backspace);
    EXPECT_EQ(field->stringValue(), "");
    EXPECT_EQ(workspace->beeps, 3);
}

}
}
