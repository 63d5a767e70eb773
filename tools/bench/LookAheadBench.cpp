#include <benchmark/benchmark.h>

#include "bench/BenchBoard.h"
#include "board/moves/Zapbot.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "items/Item.h"
#include "sim/bots/TestBotDirector.h"

namespace flonk {
namespace {

// Times a decision on the largest board, into which the first argument strews that many zap items, in place of plain
// ones; the second names the layout.
template <class Decision>
void TimeDecision(benchmark::State& state, Decision decide) {
    const BenchLayout layout = LayoutOf(state.range(1));
    state.SetLabel(NameOf(layout));
    const Ref<Board> board = OpenBenchBoard(12, 1, layout);
    constexpr const char* zapFlavors[] = {"szap", "tzap", "hzap", "azap", "vzap", "hvzap", "dzap"};
    for (int i = 0; i < state.range(0);) {
        const Ref<Item> plain = board->GetSpotItem(Cell{Random::Int(0, 12), Random::Int(0, 12)});
        if (plain && plain->flavor == "symbol")
            board->DestroyThenCreateSpotItem(plain->col, plain->row, zapFlavors[i++ % 7], board->GetRandomItemColor());
    }

    for (auto _ : state) {
        decide(*board);
        state.PauseTiming();
        Engine::Current().RunFrame(); // frees the hidden items
        state.ResumeTiming();
    }
}

// Must stay under 8 ms.
void HardZapbotChoosesItsMove(benchmark::State& state) {
    TimeDecision(state, [](Board& board) { Zapbot::ChooseByLookAhead(board, board.GetAllValidMoves()); });
}

// The costliest move there is: the look-ahead fills the board with target zaps.
void HardZapbotWeighsColorAndTargetZap(benchmark::State& state) {
    TimeDecision(state, [](Board& board) {
        board.DestroyThenCreateSpotItem(5, 5, "szap", "");
        board.DestroyThenCreateSpotItem(5, 6, "tzap", "red");
        Zapbot::ChooseByLookAhead(board, board.GetAllValidMoves());
    });
}

// Must stay under 2 ms.
void TargetZapChooses(benchmark::State& state) {
    Cell target;
    TimeDecision(state, [&](Board& board) { board.GetTzapTopTargetPos({{0, 0}}, target); });
}

void TargetZapCombinationChooses(benchmark::State& state) {
    Cell target;
    TimeDecision(state, [&](Board& board) { board.GetTzapComboTopTargetPos({{0, 0}}, "hvzap", "red", target); });
}

// "gameSeconds" is the game time played in one real second, and must be 500 or more. The argument names the layout.
void BestBotPlays(benchmark::State& state) {
    constexpr int bestMoveBot = 3;
    constexpr double secondsPerRound = 60;
    const BenchLayout layout = LayoutOf(state.range(0));
    state.SetLabel(NameOf(layout));
    TestBotDirector::Of(*OpenBenchBoard(9, 1, layout))->SetBotIndex(bestMoveBot);
    for (auto _ : state)
        Engine::Current().RunFor(secondsPerRound);
    state.counters["gameSeconds"] = {secondsPerRound, benchmark::Counter::kIsIterationInvariantRate};
}

// Each on plain items and on both mixed layouts; the hard zapbot and the target zap also with 14 zap items about.
void EveryLayout(benchmark::internal::Benchmark* bench, std::initializer_list<long> zapCounts) {
    for (const long zapCount : zapCounts)
        for (const BenchLayout layout : {BenchLayout::plain, BenchLayout::workshop, BenchLayout::oddments})
            bench->Args({zapCount, static_cast<long>(layout)});
}

BENCHMARK(HardZapbotChoosesItsMove)->Apply([](auto* bench) {
                                       EveryLayout(bench, {0, 14});
                                   }) -> Unit(benchmark::kMillisecond);
BENCHMARK(HardZapbotWeighsColorAndTargetZap)
    ->Apply([](auto* bench) { EveryLayout(bench, {0}); }) -> Unit(benchmark::kMillisecond);
BENCHMARK(TargetZapChooses)->Apply([](auto* bench) { EveryLayout(bench, {0, 14}); }) -> Unit(benchmark::kMillisecond);
BENCHMARK(TargetZapCombinationChooses)
    ->Apply([](auto* bench) { EveryLayout(bench, {0}); }) -> Unit(benchmark::kMillisecond);
BENCHMARK(BestBotPlays)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flonk
