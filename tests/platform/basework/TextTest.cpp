/*
 * Checks the text helpers: ranges and case changes on UTF-8 strings, reading of integers, formats,
 * URLs and unique identifiers. Each test feeds plain and awkward input to free functions or
 * factories and compares the result, with no state carried between calls. Malformed input has to
 * give a defined result, such as a replacement character, a limit of the range or an empty
 * optional.
 */
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "basework/UxURL.h"
#include "basework/UxUUID.h"

#include <gmock/gmock.h>
#include <limits>
#include <set>

namespace dayloom {
namespace {

TEST(Strings, RangesCountUTF16AndNeverSplitACharacter)
{
    // In UTF-16 units this is 1 for a, 2 for the emoji, and 1 each for é, the stray byte and the
    // exclamation mark: 6.
    const std::string text = "a😀é\xff!";
    EXPECT_EQ(utf16Length(text), 6u);
    EXPECT_EQ(substring(text, {1, 2}), "😀");
    // Unit 2 is the second half of the emoji, so the range is widened to take in the whole
    // character.
    EXPECT_EQ(substring(text, {2, 2}), "😀é");
    // The range runs far past the end and is cut to what is there.
    EXPECT_EQ(replacingRange(text, {4, 99}, "."), "a😀é.");
    EXPECT_EQ(toUTF8(toUTF16(text)), "a😀é\uFFFD!");
    EXPECT_EQ(trimWhiteSpace("\u00a0 a b\n"), "a b");
    EXPECT_EQ(trimWhiteSpace(" \t"), "");
}

TEST(Strings, LowercaseASCIIAndOtherScriptsAlike)
{
    EXPECT_EQ(lowercased("MAILTO:Ann.O@Example.ORG?x=[Z]"), "mailto:ann.o@example.org?x=[z]");
    // A sigma at the end of a word has its own small form, so the two capitals in ΣΑΣ come out
    // differently.
    EXPECT_EQ(lowercased("ÉTÉ Straße ΣΑΣ"), "été straße σας");
    EXPECT_EQ(lowercased(""), "");
}

TEST(Strings, IntegerValueReadsTheLeadingNumberAndStopsAtTheEndsOfItsRange)
{
    EXPECT_EQ(integerValue(" \u00a0-12ab"), -12);
    EXPECT_EQ(integerValue("+7 8"), 7);
    EXPECT_EQ(integerValue("x1"), 0);
    EXPECT_EQ(integerValue(""), 0);
    // A number too large stops at the limit instead of wrapping round.
    EXPECT_EQ(integerValue("99999999999999999999"), std::numeric_limits<long long>::max());
    EXPECT_EQ(integerValue("-99999999999999999999"), std::numeric_limits<long long>::min());
}

TEST(Strings, CaseChangesMapASCIILetterForLetterAndOtherTextByItsLetters)
{
    // The brackets and, below, the tilde lie next to the letters in ASCII. Flipping the case bit
    // of every byte would turn [ into { and ~ into ^.
    EXPECT_EQ(lowercased("MAILTO:Ann.Lee@Example.ORG [1]"), "mailto:ann.lee@example.org [1]");
    EXPECT_EQ(uppercased("mailto:ann@x.org ~"), "MAILTO:ANN@X.ORG ~");
    // The dotted capital İ becomes two code points, and ß below becomes SS, so a case change may
    // alter the length.
    EXPECT_EQ(lowercased("ÉMILE Ÿ İ"), "émile ÿ i̇");
    EXPECT_EQ(uppercased("straße ǆ"), "STRASSE Ǆ");
    EXPECT_EQ(lowercased(""), "");
}

TEST(Formats, TakePositionsAndSurviveWrongArguments)
{
    EXPECT_EQ(stringWithFormat("%2$@ of %1$@", "May", 3), "3 of May");
    // 2.25 is exact in binary and lies halfway, so it is rounded to the even digit, 2.2.
    EXPECT_EQ(stringWithFormat("%02ld:%.1f%% %s", 7, 2.25, std::string("x")), "07:2.2% x");
    // The text goes in for %d although the types differ. %n, the missing ninth argument and the
    // lone percent sign each leave nothing, so only the two spaces remain.
    EXPECT_EQ(stringWithFormat("%d %n %9$@%", "text"), "text  ");
    EXPECT_EQ(localizedString("Time range %@ to %@", "%@ to %@"), "%@ to %@");
    EXPECT_EQ(localizedString("show as"), "show as");
}

TEST(URLs, ParseOrRefuse)
{
    for (const char* text : {"", "a b", "http://x/%zz", "http://é", "100%"})
        EXPECT_FALSE(UxURL::withString(text)) << text;

    const auto url = *UxURL::withString("HTTP://me@example.org:80/a%20b/c.txt?q=1#f");
    EXPECT_EQ(url.scheme(), "http");
    EXPECT_EQ(url.host(), "example.org");
    EXPECT_EQ(url.path(), "/a b/c.txt");
    EXPECT_EQ(url.lastPathComponent(), "c.txt");
    // A colon after the first slash belongs to the path and does not end a scheme.
    EXPECT_EQ(UxURL::withString("example.org/a:b")->scheme(), "");
    // A file path is taken literally: # starts no fragment and % no escape.
    EXPECT_EQ(UxURL::fileURLWithPath("/a #1/50%").path(), "/a #1/50%");
    // The escape that is already valid stays, while the space and the lone percent sign are
    // escaped.
    EXPECT_EQ(addingPercentEscapes("?n=a%2Fb c%"), "?n=a%2Fb%20c%25");
}

TEST(UUIDs, AreRandomVersionFourInUpperCase)
{
    std::set<std::string> seen;
    for (int count = 0; count < 100; ++count) {
        const auto uuid = UxUUIDString();
        // The 4 marks the version, and 8, 9, A or B the variant.
        EXPECT_THAT(uuid, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}
}
