#pragma once

#include <string>
#include <vector>

#include "board/Board.h"

namespace flonk {

// What the board keeps of moves: the turn, the finger's move, shuffles and the turns of a versus level.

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

struct VersusState {
    bool isVersusLevel = false;
    std::string versusOpponentSkillLevel;
    bool isVersusOpponentTurn = false;
    bool waitingForVersusTurnChange = false;
    bool isVersusTrackCarLevel = false;
    unsigned versusTrackCarLevelLapCount = 1;
};

} // namespace flonk
