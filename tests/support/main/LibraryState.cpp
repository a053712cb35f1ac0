#include "Dayloom/DateUtilities.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// The library's cached date formats would carry one test's locale into the next.
class FreshLibraryState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { resetDateFormatCache(); }
};

[[maybe_unused]] const bool isInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLibraryState);
    return true;
}();

}
}
