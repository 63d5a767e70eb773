#pragma once

#include "board/ending/EndingStates.h"
#include "board/moves/MoveStates.h"
#include "board/play/PlayStates.h"
#include "board/setup/SetupStates.h"
#include "engine/scene/Time.h"

// All that a board knows of the level on it, concern by concern; each concern's part is declared beside its sources.
// Only the board's own files and the editor's board include this. Assigning a fresh BoardPlayState forgets the level.
namespace flonk {

class PowerupDirector;

struct BoardPlayState {
    GridState grid;
    ColorState colors;
    CensusState census;
    SanityState sanity;
    CascadeState cascade;
    MatchState match;
    ZapState zaps;
    GoalState goals;
    TurnState turn;
    TouchState touch;
    ShuffleState shuffle;
    ShiftState shift;
    VersusState versus;
    EndingState ending;
    TryState levelTry;
    EventState events;
    BundleState bundles;
    RegistryState registries;
    std::shared_ptr<PowerupDirector> powerupDirector;
    std::map<unsigned, Ref<Pellet>> activePellets;
};

} // namespace flonk
