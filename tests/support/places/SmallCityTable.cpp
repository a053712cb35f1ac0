#include "places/VgoCityDatabase.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// A few hundred cities of the tests' own: the whole table takes seconds to read under the race checker, and every
/// test reads it again in a process of its own.
class SmallCityTable : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override
    {
        VgoCityDatabase::setCityTableFolder(DAYLOOM_SMALL_CITY_TABLE);
    }
};

[[maybe_unused]] const bool isInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SmallCityTable);
    return true;
}();

}
}
