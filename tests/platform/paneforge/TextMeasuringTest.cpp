/*
 * Measures attributed strings and checks two things about the sizes that come back: they are the
 * same whichever thread asks, and giving digits one width leaves letters as they were. One string
 * is measured first on the main thread, and those sizes are what all threads must then reproduce.
 */
#include "paneforge/text/UxAttributedString.h"

#include <gtest/gtest.h>
#include <thread>

namespace dayloom {
namespace {

TEST(TextMeasuring, GivesTheSameSizesOnEveryThread)
{
    UxAttributedString text("Lunch with the team at the place by the river, שלום, 日本語");
    text.addAttributes({.font = UxFont::boldSystemFontOfSize(13)}, {0, 5});
    const auto wrapped = text.size(120);
    const auto single = text.size();
    ASSERT_GT(wrapped.height, single.height);
    const auto measureMany = [&] {
        for (int count = 0; count < 100; ++count) {
            EXPECT_EQ(text.size(120), wrapped);
            EXPECT_EQ(text.size(), single);
        }
    };
    // Declared last, so the threads are joined before the string and the sizes they read by
    // reference go away.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 3; ++thread)
        threads.emplace_back(measureMany);
    measureMany();
}

TEST(TextMeasuring, MonospacedDigitsKeepTheirWidthAndLeaveOtherCharactersAlone)
{
    const auto width = [](std::string_view text, bool monospaced, UxFontWeight weight = UxFontWeight::Regular) {
        UxAttributedString string{std::string(text)};
        // The range counts UTF-16 units while size() counts bytes; the two agree here because the
        // samples are ASCII.
        string.addAttributes(
            {.font = UxFont{.pointSize = 12, .weight = weight, .hasMonospacedDigits = monospaced}}, {0, text.size()});
        return string.size().width;
    };
    // Were the digits already equally wide, the equalities below would hold without the attribute
    // doing anything.
    ASSERT_NE(width("1111", false), width("0000", false)) << "The desktop's font has proportional figures";
    for (const auto weight : {UxFontWeight::Regular, UxFontWeight::Bold}) {
        EXPECT_EQ(width("1111", true, weight), width("0000", true, weight));
        EXPECT_EQ(width("11:11 AM", true, weight), width("10:40 AM", true, weight));
        EXPECT_GE(width("1111", true, weight), width("0000", false, weight));
        EXPECT_EQ(width("AM", true, weight), width("AM", false, weight));
    }
}

}
}
