#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/BuildInfo.h"

namespace flonk {
namespace {

// A newcomer's first chapters of the shipped campaign, through the real home screen, cards and levels, with the best
// test bot retrying lost levels and missed keys; the whole campaign is the same script without --chapters.
TEST(CampaignJourney, TheBestBotGetsThroughTheFirstChaptersAndOpensTheArcade) {
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "flonk-drive";
    const std::string command = fmt::format("python3 -B '{}/tools/levels/journey' --chapters 3 --driver '{}' 2>&1",
                                            BuildInfo::SourceFolder(), driver.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
} // namespace flonk
