#include <benchmark/benchmark.h>

#include "bench/BenchBoard.h"
#include "board/moves/Zapbot.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "items/Item.h"
#include "sim/bots/TestBotDirector.h"

namespace flonk {
namespace {

// Times a decision on the largest board, into which the benchmark's argument strews that many zap items.
template <class Decision>
void TimeDecision(benchmark::State& state, Decision decide) {
    const Ref<Board> board = OpenBenchBoard(12, 1);
    constexpr const char* zapFlavors[] = {"szap", "tzap", "hzap", "azap", "vzap", "hvzap", "dzap"};
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Item> plain = board->GetSpotItem(Cell{Random::Int(0, 12), Random::Int(0, 12)});
        board->DestroyThenCreateSpotItem(plain->col, plain->row, zapFlavors[i % 7], board->GetRandomItemColor());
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

// "gameSeconds" is the game time played in one real second, and must be 500 or more.
void BestBotPlays(benchmark::State& state) {
    constexpr int bestMoveBot = 3;
    constexpr double secondsPerRound = 60;
    TestBotDirector::Of(*OpenBenchBoard(9, 1))->SetBotIndex(bestMoveBot);
    for (auto _ : state)
        Engine::Current().RunFor(secondsPerRound);
    state.counters["gameSeconds"] = {secondsPerRound, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(HardZapbotChoosesItsMove)->Arg(0)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(HardZapbotWeighsColorAndTargetZap)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(TargetZapChooses)->Arg(0)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(TargetZapCombinationChooses)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BestBotPlays)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flonk
