#pragma once

#include <optional>
#include <set>

#include "board/Board.h"
#include "board/Grid.h"
#include "board/ZapSpotItemSpec.h"
#include "board/play/ChargeList.h"
#include "board/play/MasterMoveQueue.h"
#include "board/play/WanderPlans.h"
#include "engine/scene/Time.h"
#include "hub/levels/LevelData.h"

// All that a board knows of the level on it, concern by concern. Only the board's own files and the editor's board
// include this. Assigning a fresh BoardPlayState forgets the level.
namespace flonk {

class PowerupDirector;

struct GridState {
    Grid<Ref<Spot>> boardSpots;
    Grid<Ref<Item>> masterBoard;
    Ref<Node> boardPanel;
};

struct ColorState {
    Board::Colors itemColors;
    std::map<std::string, std::string> itemColorScrambleMap;
};

struct CensusState {
    std::map<std::string, unsigned> itemBoardCountMap;
    std::map<std::string, unsigned> itemTotalCountMap;
};

struct SanityState {
    std::map<unsigned, Ref<Item>> itemSanityMap;
    std::map<unsigned, std::string> callbackSanityMap;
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

// What one side has achieved.
struct SideTally {
    unsigned score = 0;
    std::map<std::string, unsigned> zapCountMap;
    int versusSpotZapCount = 0;
    Ref<Item> versusTrackCarItem;
};

struct GoalState {
    std::vector<LevelGoalSpec> levelGoals;
    std::vector<std::string> levelGoalFlavorList;
    bool isSpotZapLevel = false;
    SideTally player;
    SideTally opponent;
    std::set<unsigned> itemZapLog; // the items that have been counted
};

struct TurnState {
    unsigned remainingMoveCount = 0;
    unsigned usedMoveCount = 0;
    bool isPlayerMoveDone = false;
    bool isCaboosing = false;
    bool caboosedForCurrMove = true;
    double cabooseDelayTimeLimit = 0;
};

struct TouchState {
    enum class Action { None, Swap, Combine, Nudge };

    // The move that is shown but neither committed nor retracted. The spots still name its items as they were.
    Action lastTouchDelayedAction = Action::None;
    Cell lastTouchSource;
    Cell lastTouchTarget;
    Ref<Spot> lastTouchSourceSpot;
    Ref<Spot> lastTouchTargetSpot; // none for a nudge
    bool lastTouchSwapWithoutMatch = false;

    bool touchInProgress = false;
    bool touchFinalized = true;
    Ref<Item> draggedItem;
    std::vector<Ref<Item>> slidingItems; // one entry for each slide of a shown move or its retraction
    Board::ItemClickOverrideDelegate itemClickOverrideCallback;
};

struct ShuffleState {
    bool isShuffleDying = false;
    bool isFailMessageShown = false;
    unsigned shuffleCount = 0;
    VoidDelegate shuffleDoneCallback;
};

struct ShiftState {
    Board::Shifters boardShifters;
    std::vector<Board::Shifters> lines; // the same tiles, ring by ring
    bool anyShifterPathsOverlap = false;
    bool isShifting = false;
    bool shiftedForCurrMove = true;
};

struct VersusState {
    bool isVersusLevel = false;
    std::string versusOpponentSkillLevel;
    bool isVersusOpponentTurn = false;
    bool waitingForVersusTurnChange = false;
    bool isVersusTrackCarLevel = false;
    unsigned versusTrackCarLevelLapCount = 1;
};

struct EndingState {
    bool endLevelInProgress = false;
    bool expediteEndLevel = false;
    bool forceEndLevel = false; // no more matches are made, so that the board can come to rest
    double lastRequestedCheckTime = 0;
    double checkEndLevelStartTime = 0;
    double forceEndLevelStartTime = 0;
    bool isVictoryAnnounced = false;
    bool incLivesOnVictory = false;
    bool autoShowChapterKeyInfo = false;
    std::shared_ptr<LevelTrySpec> victoryLevelTrySpec;
    Ref<Node> miniGame;
};

// What goes into the record of the try, apart from moves, score and shuffles.
struct TryState {
    double levelStartTime = 0;
    double levelSuspendTime = 0;
    double pauseStartTime = 0;
    bool possibleVictoryAfterNoMovesLeft = false;
    unsigned levelRescueCount = 0;
    unsigned powerupUseCount = 0;
    unsigned adWatchCount = 0;
};

// Set only on the levels that the events apply to.
struct EventState {
    Ref<FestLevelButton> festButton;
    Ref<PowerupPartyLevelButton> powerupPartyButton;
    Ref<StickerPartyLevelButton> stickerPartyButton;
    std::shared_ptr<EmitInjector> emitInjector;
    bool isBanked = false; // a try banks once, however often it is logged
};

struct BundleGroup {
    std::vector<Ref<BundleItem>> members;
    std::set<unsigned> reachedIds; // by the zap that is going through the group; empty between zaps
};

struct BundleState {
    std::map<Cell, Ref<BundleItem>> masterBundles;
    std::map<unsigned, BundleGroup> groups;
};

struct RegistryState {
    std::map<std::string, WanderPlans> wanderPlans; // by flavour
    ChargeList masterGhostBlockerList;
    ChargeList masterTrolleyList;
    ChargeList masterZapFillGunList;
};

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
