#include "bench/BenchBoard.h"

#include "driver/BoardCommands.h"
#include "driver/FixedLevelHost.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"

namespace flonk {

Ref<Board> OpenBenchBoard(unsigned size, unsigned seed) {
    constexpr unsigned plenty = 1'000'000;
    LevelData level;
    level.levelId = "bench";
    level.boardCols = level.boardRows = size;
    level.precreateItems = true;
    level.initMoveCount = plenty;
    level.levelGoalSpecs = {{"red", plenty}, {"blue", plenty}};

    Random::Seed(seed);
    Stage::Open("Bench", [&](Node& root) {
        root.Add<Board>("board", std::make_unique<FixedLevelHost>(level, FixedLevelHost::Rules{}));
    });
    Engine::Current().RunFrame();
    BoardDriver::Settle();
    return BoardDriver::FindBoard();
}

} // namespace flonk
