#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Grid.h"
#include "board/ZapSpotItemSpec.h"
#include "board/play/ChargeList.h"
#include "board/play/MasterMoveQueue.h"
#include "board/play/WanderPlans.h"

namespace flonk {

// What the running board keeps track of: its items, the cascade, the match pass, zaps, shifts, bundles, the kinds
// that register with it, and the counters of the events played in the level.

struct CensusState {
    std::map<std::string, unsigned> itemBoardCountMap;
    std::map<std::string, unsigned> itemTotalCountMap;
};

struct SanityState {
    std::map<unsigned, Ref<Item>> itemSanityMap;
    std::map<unsigned, std::string> callbackSanityMap;
    unsigned callbackSanityTotalCount = 0; // of every callback ever wrapped
    double idleSafetyNetCheckTime = 0;
};

struct CascadeState {
    Grid<MasterMoveQueue> masterMoveQueues;

    // For each cell, the first item that left it in the latest cascade.
    Grid<Ref<Item>> lastCascadedItemMap;

    // For each cell, the item that is on its way there. A claim outlives its item, until it is released.
    Grid<std::optional<Ref<Item>>> masterItemDibsOnSpotMap;

    bool cascadeInProgress = false;
    int cascadeCount = 0; // moves that have not landed
    int dropCount = 0;    // items that are falling out below the board
    int activeItemMoveCount = 0;
    int droppedZapItemCount = 0; // since the board was last at rest
    VoidDelegate endCascadeCallback;
};

struct MatchState {
    Grid<bool> matchSpots;
    bool isMatching = false;
    bool matchAfterSwapItems = false;
};

struct ZapState {
    int activeZapCount = 0;
    std::vector<ZapSpotItemSpec> delayedZapList;
    bool isDelayedZapping = false;
    bool nextZapSoundIsSwap = false;
    ListenerList<Ref<Item>, VoidDelegate> zapListeners;
};

struct ShiftState {
    Board::Shifters boardShifters;
    std::vector<Board::Shifters> lines; // the same tiles, ring by ring
    bool anyShifterPathsOverlap = false;
    bool isShifting = false;
    bool shiftedForCurrMove = true;
};

struct BundleGroup {
    std::vector<Ref<BundleItem>> members;
    std::set<unsigned> reachedIds; // by the zap that is going through the group; empty between zaps
};

struct BundleState {
    std::optional<std::map<Cell, Ref<BundleItem>>> masterBundles; // made by the first bundle that registers
    std::map<unsigned, BundleGroup> groups;
};

struct RegistryState {
    std::map<std::string, WanderPlans> wanderPlans; // by flavour
    ChargeList masterGhostBlockerList;
    ChargeList masterTrolleyList;
    ChargeList masterZapFillGunList;
};

// Set only on the levels that the events apply to.
struct EventState {
    Ref<FestLevelButton> festButton;
    Ref<PowerupPartyLevelButton> powerupPartyButton;
    Ref<StickerPartyLevelButton> stickerPartyButton;
    std::shared_ptr<EmitInjector> emitInjector;
    bool isBanked = false; // a try banks once, however often it is logged
};

} // namespace flonk
