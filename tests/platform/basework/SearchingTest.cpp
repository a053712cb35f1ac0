/*
 * Covers finding things in text: prefixes and substrings compared loosely, sorting, links, and
 * phone numbers with their formatting and comparison. Ranges count UTF-16 units of the searched
 * text, which can differ in length from what was searched for. Detected links and numbers are
 * written out as text and target, so that one string shows what was found and where it leads.
 * Several tests switch the current locale, because sorting and phone numbers follow it.
 */
#include "basework/UxDataDetector.h"
#include "basework/UxPhoneNumbers.h"
#include "basework/UxStringComparison.h"
#include "basework/dates/UxLocale.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

TEST(StringComparison, APrefixAnswersTheRangeThatMatchedNotItsOwnLength)
{
    // The ß folds to "ss", so the six letters of "STRASS" cover only five units. "stras" would end
    // in the middle of the ß and does not match. An empty prefix matches with length 0, which is
    // not the same as no match.
    const std::tuple<const char*, const char*, std::optional<std::size_t>> cases[] = {
        {"Émile", "em", 2},
        {"E\u0301mile", "é", 2},
        {"Straße", "STRASS", 5},
        {"Straße", "stras", std::nullopt},
        {"Łódź", "lodz", 4},
        {"Ａｎｎ", "an", 2},
        {"😀x", "😀", 2},
        {"Al", "Alice", std::nullopt},
        {"Al", "", 0},
    };
    for (const auto& [text, prefix, length] : cases) {
        const auto range = rangeOfPrefix(text, prefix);
        EXPECT_EQ(range ? std::optional(range->length) : std::nullopt, length) << text << " " << prefix;
    }
    // This function ignores case but not accents, unlike the range search above.
    EXPECT_FALSE(hasPrefixCaseInsensitive("Émile", "E"));
    EXPECT_TRUE(hasPrefixCaseInsensitive("MailTo:ann@x.org", "mailto:"));
    EXPECT_FALSE(hasPrefixCaseInsensitive("mail", "mailto:"));
    EXPECT_TRUE(hasPrefixCaseInsensitive("ÉMILE", "émi"));
    EXPECT_TRUE(hasPrefixCaseInsensitive("\u212Aelvin", "kel")) << "the Kelvin sign folds to a plain k";
    // The emoji takes two units, so the last "1" is at 6; searching backwards finds it before the
    // one at 3.
    EXPECT_EQ(rangeOfString("😀 1 é1", "1", UxCompareOptions::Backwards), (UxRange{6, 1}));
    EXPECT_EQ(rangeOfString("São Paulo", "O P", UxCompareOptions::Loose), (UxRange{2, 3}));
}

TEST(StringComparison, SortsAndCutsAsAReaderWould)
{
    // Digits are compared as numbers; letter by letter, "10" would come before "9".
    EXPECT_TRUE(localizedStandardCompare("room 9", "Room 10") < 0);
    EXPECT_TRUE(localizedStandardCompare("Äpfel", "Zebra") < 0);
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("sv_SE"));
    // Swedish places Ä after Z, whereas the locale before it sorted Ä with A.
    EXPECT_TRUE(localizedStandardCompare("Äpfel", "Zebra") > 0);

    // Index 2 is inside the first emoji of a joined sequence: two units, a joiner and two more
    // make five, and the whole is returned.
    EXPECT_EQ(rangeOfComposedCharacterSequenceAtIndex("a👩‍💻e\u0301", 2), (UxRange{1, 5}));
    EXPECT_EQ(rangeOfComposedCharacterSequenceAtIndex("a👩‍💻e\u0301", 7), (UxRange{6, 2}));
    // An index past the end gives an empty range at the end.
    EXPECT_EQ(rangeOfComposedCharacterSequenceAtIndex("a", 5), (UxRange{1, 0}));
}

/// Each match as "text>target".
std::string found(std::string_view text)
{
    std::vector<std::string> lines;
    // A match without a URL is written as "phone".
    for (const auto& match : UxDataDetector::matchesInString(text))
        lines.push_back(substring(text, match.range) + '>' + (match.URL ? match.URL->absoluteString() : "phone"));
    return joined(lines, " | ");
}

TEST(DataDetector, FindsLinksWithoutThePunctuationAroundThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"😀 (see https://a.org/x_(y)).", "https://a.org/x_(y)>https://a.org/x_(y)"},
        {"www.example.museum, example.com/ü?",
            "www.example.museum>http://www.example.museum | example.com/ü>http://example.com/%C3%BC"},
        {"<ann@a.org>,bo@b.org.", "ann@a.org>mailto:ann@a.org | bo@b.org>mailto:bo@b.org"},
        {"详见https://a.org。", "https://a.org>https://a.org"},
        {"https://a.org/j/2025550143", "https://a.org/j/2025550143>https://a.org/j/2025550143"},
        {"notes.txt e.g. v1.2 a@b http:// note:this", ""},
        {"javascript://a.com/%0aalert(1) file:///bin/example.com", ""},
    };
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(found(text), matches);
}

TEST(DataDetector, TellsPhoneNumbersFromOtherNumbers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Call (202) 555-0143 or +44 20 7946 0958.", "(202) 555-0143>phone | +44 20 7946 0958>phone"},
        {"room 12 202-555-0143 10:30", "202-555-0143>phone"},
        {"(tel:+1 555 010 0199)", "+1 555 010 0199>phone"},
        {"2026-06-10 14:00, 10.06.2026, 192.168.100.200, 3.14159265, 2019-2026", ""},
        {"order #2025550143, A2025550143, $2025550143, 1234567890, 1 2 3 4 5 6 7 8 9 10", ""},
    };
    // The second half are near misses: dates, an IP address, decimals, a span of years, and digits
    // that follow "#", "$" or a letter.
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(found(text), matches);

    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de_DE"));
    EXPECT_EQ(found("Tel. 030 901820, Konto 30901820"), "030 901820>phone");
}

TEST(DataDetector, FinishesLongTextsThatWouldStallABacktrackingSearch)
{
    for (const std::string unit : {"a", "a.", "a@", "(", "12 ", "x://(", "file://a", "+1 202 555 0143, ", "a.com "}) {
        std::string text;
        while (text.size() < 100'000)
            text += unit;
        const auto matches = UxDataDetector::matchesInString(text + " https://end.org");
        ASSERT_FALSE(matches.empty()) << unit;
        // The units are plain ASCII, so the byte count is also the UTF-16 position. The link
        // follows one space and is 15 units long, and it must be found after 100,000 characters of
        // near matches.
        EXPECT_EQ(matches.back().range, (UxRange{text.size() + 1, 15})) << unit;
    }
}

TEST(PhoneNumbers, AreGroupedByTheirCountryAndKeepTheirPauses)
{
    EXPECT_EQ(UxPhoneNumbers::formatted("2025550143"), "(202) 555-0143");
    // What follows the first pause is kept as it was typed and is not grouped.
    EXPECT_EQ(UxPhoneNumbers::formatted("+442079460958,,123#"), "+44 20 7946 0958,,123#");
    // No country has this code, so the spacing is left alone.
    EXPECT_EQ(UxPhoneNumbers::formatted("+999 1234 5678"), "+999 1234 5678");
    EXPECT_EQ(UxPhoneNumbers::formatted("reception"), "reception");
    // Digits of other scripts become plain ones, so the Arabic two follows the 20.
    EXPECT_EQ(UxPhoneNumbers::normalized("(+20) ٢ 1234-5678"), "+20212345678");
}

TEST(PhoneNumbers, CompareWithTheirCountryCodeWhereTheirCountryIsKnown)
{
    // Without a country code a number is the current locale's: "020" is a London number only in Britain.
    EXPECT_EQ(UxPhoneNumbers::comparable("(202) 555-0143"), "+12025550143");
    // This does not fit an American number, so it gets no country code and only loses its spaces.
    EXPECT_EQ(UxPhoneNumbers::comparable("020 7946 0958"), "02079460958");
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_GB"));
    EXPECT_EQ(UxPhoneNumbers::comparable("020 7946 0958,,123#"), "+442079460958,,123#");
    EXPECT_EQ(UxPhoneNumbers::comparable("+44 (20) 7946-0958"), "+442079460958");
    // With digits present the letters are dropped, so only "12" is compared.
    EXPECT_EQ(UxPhoneNumbers::comparable("reception 12"), "12");
}

// Reduced to their digits, all these texts would be empty and so equal to one another. Their
// wording is compared instead, without regard to case or outer spaces.
TEST(PhoneNumbers, TextsWithoutDigitsAreComparedAsTheyRead)
{
    // Stored numbers such as "n/a" are no numbers, and are not one another.
    EXPECT_NE(UxPhoneNumbers::comparable("n/a"), UxPhoneNumbers::comparable("call me"));
    EXPECT_NE(UxPhoneNumbers::comparable("#"), UxPhoneNumbers::comparable(""));
    EXPECT_EQ(UxPhoneNumbers::comparable(" N/A "), UxPhoneNumbers::comparable("n/a"));
}

}
}
