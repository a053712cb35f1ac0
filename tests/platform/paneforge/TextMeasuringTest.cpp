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
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 3; ++thread)
        threads.emplace_back(measureMany);
    measureMany();
}

}
}
