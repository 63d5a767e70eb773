#include <benchmark/benchmark.h>

#include "foundation/SavedFile.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

// A save happens inside a frame, at the end of a try or when a setting changes. The frame pays for the record's
// text and its sealing; the writer then writes and syncs it to the disk.
void PlayerRecordSaves(benchmark::State& state) {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    for (auto _ : state) {
        player.SavePlayerData();
        state.PauseTiming();
        SavedFile::Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(PlayerRecordSaves)->Unit(benchmark::kMillisecond);

// The whole of a save, as when the game must be sure of it: on quit, or in the editor.
void PlayerRecordSavesToTheDisk(benchmark::State& state) {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    for (auto _ : state) {
        player.SavePlayerData();
        SavedFile::Flush();
    }
}
BENCHMARK(PlayerRecordSavesToTheDisk)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flonk
