#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/BuildInfo.h"

namespace flonk {
namespace {

// The level maker is written in Python, and its tests run from here so that one program runs them all.
TEST(LevelMaker, PassesItsOwnTests) {
    const std::string command =
        fmt::format("python3 -B '{}/tests/tools/levels_test.py' -q 2>&1", BuildInfo::SourceFolder());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
} // namespace flonk
