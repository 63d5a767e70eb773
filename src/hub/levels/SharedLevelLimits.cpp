/*
 * Cuts a shared suite, or one record of level stats, down to fixed sizes in place. For a suite,
 * the title and the list of levels are shortened first, then each level left goes to the local
 * overload, which clamps the board and shortens its lists and texts. What lies past a limit is
 * dropped without a message.
 */
#include "hub/levels/SharedLevelLimits.h"

#include <algorithm>

#include "engine/data/Text.h"
#include "hub/levels/CloudChapterDataSpec.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {
namespace {

// 24 * 24 = 576, the cells of the largest board, so a list with one piece to a cell is never cut.
constexpr std::size_t maxCells = maxSharedLevelSide * maxSharedLevelSide;
constexpr std::size_t maxLevels = 500;
constexpr std::size_t maxChoices = 64; // colours, or an emitter's special items
constexpr std::size_t maxNameLength = 100;
constexpr std::size_t maxInfoLength = 400;
constexpr std::size_t maxGoals = 8;
constexpr std::size_t maxFlavorLength = 32;
constexpr std::size_t maxSettingsBytes = 128 << 10;

template <class T>
void Shorten(std::vector<T>& list, std::size_t most) {
    // Taking the smaller size keeps a short list from being padded with default elements.
    list.resize(std::min(list.size(), most));
}

// Line breaks go too, since a few of them take more room than any number of letters.
void Shorten(std::string& text, std::size_t most) {
    text = Text::Left(text, most);
    std::ranges::replace(text, '\n', ' ');
}

// Settings cannot be cut short; without them a piece takes its defaults.
template <class Spec>
void ShortenWithSettings(std::vector<Spec>& specs, std::size_t most) {
    Shorten(specs, most);
    for (Spec& spec : specs)
        if (spec.extra.size() > maxSettingsBytes)
            spec.extra.clear();
}

void PinToSharedLimits(LevelData& level) {
    // A side of 0 becomes 1 and a side of 30 becomes 24.
    level.boardCols = std::clamp(level.boardCols, 1u, maxSharedLevelSide);
    level.boardRows = std::clamp(level.boardRows, 1u, maxSharedLevelSide);
    ShortenWithSettings(level.spotSpecs, maxCells);
    ShortenWithSettings(level.itemSpecs, maxCells);
    Shorten(level.emitterSpecs, 2 * maxCells);
    for (EmitterSpec& emitter : level.emitterSpecs)
        ShortenWithSettings(emitter.emitItemSpecs, maxChoices);
    Shorten(level.portalSpecs, maxCells);
    Shorten(level.shifterSpecs, maxCells);
    // A level may have no goals at all, so this is tested before it is dereferenced.
    if (level.levelGoalSpecs) {
        Shorten(*level.levelGoalSpecs, maxGoals);
        for (LevelGoalSpec& goal : *level.levelGoalSpecs)
            Shorten(goal.flavor, maxFlavorLength);
    }
    Shorten(level.colorRestrictNames, maxChoices);
    Shorten(level.title, maxNameLength);
    Shorten(level.info, maxInfoLength);
}

} // namespace

void PinToSharedLimits(LevelSuite& suite) {
    Shorten(suite.title, maxNameLength);
    // Done before the loop, so that no work goes into levels that are dropped anyway.
    Shorten(suite.levels, maxLevels);
    for (const auto& level : suite.levels)
        PinToSharedLimits(*level);
}

void PinToSharedLimits(CloudChapterLevelStatSpec& stats) {
    Shorten(stats.playerName, maxNameLength);
}

} // namespace flonk
