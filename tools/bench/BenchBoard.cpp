/*
 * Opens boards for the benchmarks: picks a level for the layout, grows it, raises its moves and
 * goals out of reach, seeds the random numbers and runs one frame. OpenBenchBoard does the same
 * and then lets the board settle.
 */
#include "bench/BenchBoard.h"

#include "driver/BoardCommands.h"
#include "driver/FixedLevelHost.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "support/MixedLevels.h"

namespace flonk {
namespace {

// The plain layout leaves the switch and gets the level built below it. Its goals start at 0
// because OpenBenchScene overwrites the count of every goal.
LevelData LevelOf(BenchLayout layout) {
    switch (layout) {
    case BenchLayout::plain: break;
    case BenchLayout::workshop: return WorkshopLevel();
    case BenchLayout::oddments: return OddmentsLevel();
    }
    LevelData level;
    level.precreateItems = true;
    level.levelGoalSpecs = {{"red", 0}, {"blue", 0}};
    return level;
}

} // namespace

Ref<Board> OpenBenchBoard(unsigned size, unsigned seed, BenchLayout layout) {
    OpenBenchScene(size, seed, layout);
    BoardDriver::Settle();
    return BoardDriver::FindBoard();
}

Ref<Board> OpenBenchScene(unsigned size, unsigned seed, BenchLayout layout) {
    constexpr unsigned plenty = 1'000'000;
    LevelData level = LevelOf(layout);
    level.levelId = "bench";
    // The mixed levels are drawn from the bottom left, so a larger board leaves their pieces where they were.
    level.boardCols = std::max(level.boardCols, size);
    // The size only enlarges: a level already larger than the size asked for keeps its own.
    level.boardRows = std::max(level.boardRows, size);
    level.initMoveCount = plenty;
    if (level.levelGoalSpecs)
        for (LevelGoalSpec& goal : *level.levelGoalSpecs)
            goal.count = plenty;

    // Seeded before the board exists, so that the same seed gives the same deal.
    Random::Seed(seed);
    Stage::Open("Bench", [&](Node& root) {
        root.Add<Board>("board", std::make_unique<FixedLevelHost>(level, FixedLevelHost::Rules{}));
    });
    Engine::Current().RunFrame();
    return BoardDriver::FindBoard();
}

BenchLayout LayoutOf(long argument) {
    // The argument is not checked: it must be 0, 1 or 2, the values of the enum.
    return static_cast<BenchLayout>(argument);
}

const char* NameOf(BenchLayout layout) {
    // Indexed by the enum's value, so the names must keep its order: workshop is 1 and finds the
    // second name.
    constexpr const char* names[] = {"plain", "workshop", "oddments"};
    return names[static_cast<int>(layout)];
}

} // namespace flonk
