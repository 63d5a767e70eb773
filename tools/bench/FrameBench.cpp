#include <benchmark/benchmark.h>

#include "bench/BenchBoard.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"

namespace flonk {
namespace {

void ZapBottomRows(Board& board, int rowCount) {
    CellList cells;
    for (int row = 0; row < rowCount; ++row)
        for (int col = 0; col < board.GetBoardCols(); ++col)
            cells.push_back({col, row});
    board.ZapSpotItemList(cells, [&board] { board.SetNeedCascade(); });
}

// Logic and painting, up to where SDL takes over, while the largest board bursts, falls and refills. Must stay under 1
// ms.
void CascadeFrame(benchmark::State& state) {
    const Ref<Board> board = OpenBenchBoard(12, 1);
    Engine& engine = Engine::Current();
    engine.GetRenderer().Paint(); // loads the pictures
    for (auto _ : state) {
        if (!board->IsDoingStuff())
            ZapBottomRows(*board, 3);
        engine.RunFrame();
        benchmark::DoNotOptimize(&engine.GetRenderer().Paint());
    }
}

BENCHMARK(CascadeFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flonk
