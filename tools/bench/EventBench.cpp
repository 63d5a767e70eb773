#include <benchmark/benchmark.h>

#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/coins/StickerPartyManager.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "events/prizes/PrizeLadderEventManager.h"

namespace flonk {
namespace {

// The start-up reads the whole event calendar: should stay well under 50 ms.
void EventCalendarLoads(benchmark::State& state) {
    for (auto _ : state) {
        FestManager fest;
        StickerPartyManager stickers;
        PowerupPartyManager powerups;
        PrizeGridEventManager grid;
        PrizeLadderEventManager ladder;
        benchmark::DoNotOptimize(&ladder);
    }
}
BENCHMARK(EventCalendarLoads)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flonk
