#pragma once

namespace flonk {

struct CloudChapterLevelStatSpec;
struct LevelSuite;

inline constexpr unsigned maxSharedLevelSide = 24;

// Shared levels are written by strangers. These cut what the server sent down to sizes that the game can build and
// show in a moment, all of them well beyond anything that the editor makes.
void PinToSharedLimits(LevelSuite& suite);
void PinToSharedLimits(CloudChapterLevelStatSpec& stats);

} // namespace flonk
