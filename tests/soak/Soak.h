#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

namespace flonk::soak {

// What a random board may rightly run into.
inline constexpr const char* fairProblems[] = {"ShuffleItems found no valid way", "forfeiting turn",
                                               "CascadeSpotPortal short circuit", "Board.SpotNudgeItem",
                                               "nowhere to put its special item", "Bundle.AssignGroupId"};

inline int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// FLONK_SOAK=500 plays that many seeds, and FLONK_SOAK_SEED names the first.
inline auto Seeds(int usualCount) {
    const int first = NumberFromEnvironment("FLONK_SOAK_SEED", 1);
    return testing::Range(first, first + NumberFromEnvironment("FLONK_SOAK", usualCount));
}

} // namespace flonk::soak
