#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/BuildInfo.h"

namespace flonk {
namespace {

// The baker's tests are written in its own language, and run from here so that one program runs them all.
TEST(Baker, PassesItsOwnTests) {
    const std::string command = fmt::format("python3 -B '{}/tests/tools/bake_test.py' -q", BuildInfo::SourceFolder());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(Baker, CalendarKeepsItsPromises) {
    const std::string command =
        fmt::format("python3 -B '{}/tests/tools/calendar_test.py' -q", BuildInfo::SourceFolder());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
} // namespace flonk
