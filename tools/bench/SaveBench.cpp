#include <benchmark/benchmark.h>

#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

// A save happens inside a frame, at the end of a try or when a setting changes: what it costs there, written and
// synced to the disk.
void PlayerRecordSaves(benchmark::State& state) {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    for (auto _ : state)
        player.SavePlayerData();
}
BENCHMARK(PlayerRecordSaves)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flonk
