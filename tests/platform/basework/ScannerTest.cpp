/*
 * Reads integers from short texts and checks the value, the place reached and whether anything is
 * left. A scan skips white space first, and a failed one leaves the rest of the text unread.
 */
#include "basework/UxScanner.h"
#include "basework/UxString.h"

#include <gtest/gtest.h>
#include <limits>

namespace dayloom {
namespace {

TEST(Scanner, ReadsOneIntegerAfterWhiteSpace)
{
    struct Case {
        const char* text;
        std::optional<long long> value;
        bool atEndAfter;
    };
    const Case cases[] = {
        {"42", 42, true},
        {"  \t7", 7, true},
        {"\u00a0\u30003", 3, true},
        {"-5", -5, true},
        {"+12 ", 12, true},
        {"12a", 12, false},
        {"1 2", 1, false},
        {"", std::nullopt, true},
        {"   ", std::nullopt, true},
        {"-", std::nullopt, false},
        {"- 4", std::nullopt, false},
        {"x9", std::nullopt, false},
        {"٣", std::nullopt, false},
    };
    // Trailing white space does not count as something left, so "+12 " is at its end. A sign needs
    // a digit right behind it, so "- 4" gives nothing.
    for (const auto& [text, value, atEndAfter] : cases) {
        UxScanner scanner(text);
        EXPECT_EQ(scanner.scanInteger(), value) << text;
        EXPECT_EQ(scanner.isAtEnd(), atEndAfter) << text;
    }
}

TEST(Scanner, ClampsHugeNumbersAndReadsAllTheirDigits)
{
    UxScanner scanner("99999999999999999999999 1");
    EXPECT_EQ(scanner.scanInteger(), std::numeric_limits<long long>::max());
    // The clamped number must have used up all its digits, or the leftover ones would be read
    // here.
    EXPECT_EQ(scanner.scanInteger(), 1);
    EXPECT_TRUE(scanner.isAtEnd());
    EXPECT_EQ(UxScanner("-99999999999999999999").scanInteger(), std::numeric_limits<long long>::min());
}

TEST(Scanner, CountsItsPlaceInUtf16AndLeavesWhatItCouldNotRead)
{
    UxScanner scanner("\u3000 12€");
    EXPECT_EQ(scanner.scanInteger(), 12);
    // Ideographic space, space and two digits are four units; the euro sign stays unread.
    EXPECT_EQ(scanner.scanLocation(), 4u);
    EXPECT_FALSE(scanner.scanInteger());
    EXPECT_EQ(scanner.scanLocation(), 4u);
}

}
}
