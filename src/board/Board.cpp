/*
 * Holds the board's life cycle, its timed waits and the basic lookups in its grid. OnStart
 * connects the parts that outlast a level, and the first frame with a finished layout builds the
 * level; from then on each frame runs the state machine. What belongs to the current level lives
 * in the shared state and in child nodes, and TearDownLevel clears both.
 */
#include "board/Board.h"

#include "board/BoardAudio.h"
#include "board/BoardPlayState.h"
#include "board/BoardProtocol.h"
#include "board/BoardSceneRefs.h"
#include "board/BoardStateManager.h"
#include "board/Emitter.h"
#include "board/Portal.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "board/SpotAnimDirector.h"
#include "board/match/MatchTemplateManager.h"
#include "board/screens/BoardReadouts.h"
#include "board/zap/Pellet.h"
#include "engine/scene/Routine.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

// Decides which children TearDownLevel destroys. The audio and the animation director are children
// too and must survive, so a new kind of level piece has to be added here.
bool BelongsToLevel(const Ref<Node>& child) {
    return child.As<Item>() || child.As<Spot>() || child.As<Emitter>() || child.As<Portal>() || child.As<Shifter>() ||
           child.As<Pellet>();
}

} // namespace

Board::Board() : Board(std::make_unique<BoardProtocol>()) {}

// The state manager receives the board before the protocol and later members are built, so its
// constructor must not use them.
Board::Board(std::unique_ptr<IBoardProtocol> host)
    : state(std::make_unique<BoardPlayState>()), boardStateManager(std::make_unique<BoardStateManager>(*this)),
      shuffleFailMessage(
          "no valid moves left! you can try using powerups to finish the level or click the pause button "
          "and retry or quit"),
      boardProtocol(std::move(host)), sceneRefs(std::make_unique<BoardSceneRefs>()),
      matchTemplateManager(std::make_unique<MatchTemplateManager>()) {
    audio = Add<BoardAudio>("audio");
    spotAnimDirector = Add<SpotAnimDirector>("spotAnimDirector", this);
}

// Defined here because the header only declares the types that the unique pointers own, and
// deleting them needs the full types.
Board::~Board() = default;

void Board::OnStart() {
    Utils::StopwatchReset(true, "");
    audio->InitAudio();
    BoardReadouts(*this).Connect();
    ProcessLatentLogLevelTry();
    SubclassInit();
}

void Board::OnFrame() {
    if (!inited) {
        if (!IsLaidOut())
            return;
        // Set before the build, so IsInited already answers true inside InitLevel.
        inited = true;
        InitLevel();
        AdjustLRPanels();
        if (boardProtocol->CascadeOnFirstUpdate()) {
            SetNeedCascade();
            SetNeedMatch();
        }
        if (std::exchange(state->ending.autoShowChapterKeyInfo, false))
            PauseToShowChapterKeyInfo();
    }
    FollowWindowSize();
    boardStateManager->UpdateActiveState();
    IdleSafetyNet();
}

void Board::OnDestroy() {
    if (GameManager::IsGamePaused())
        GameManager::UnPauseGame();
}

// Nobody is told: whoever waits for a piece of this level goes with it.
void Board::TearDownLevel() {
    // Runs while the items and the state still exist; the loop below also reads the panel from the
    // state, which is reset last. The inited flag stays set, so OnFrame will not rebuild the level
    // and the caller must.
    DisableSuggestedMoveAnim();
    for (const Ref<Node>& child : Children())
        if (BelongsToLevel(child) || child == state->grid.boardPanel)
            child->Destroy();
    CancelAllCalls();
    StopAllRoutines();
    boardStateManager->Reset();
    *state = {};
}

void Board::WaitAsync(VoidDelegate doneCallback, float delay) {
    StartRoutine(WaitAsyncRoutine(std::move(doneCallback), delay));
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine Board::WaitAsyncRoutine(VoidDelegate doneCallback, float delay) {
    co_await WaitSeconds(delay);
    doneCallback();
}

int Board::GetBoardCols() const {
    return state->grid.boardSpots.Cols();
}

int Board::GetBoardRows() const {
    return state->grid.boardSpots.Rows();
}

bool Board::IsOnBoard(Cell cell) const {
    return state->grid.boardSpots.Contains(cell);
}

Ref<Spot> Board::GetSpot(int col, int row) const {
    return GetSpot({col, row});
}

// Off the board this gives null, so callers can ask for the neighbours of an edge cell without
// checking bounds first.
Ref<Spot> Board::GetSpot(Cell cell) const {
    return IsOnBoard(cell) ? state->grid.boardSpots[cell] : nullptr;
}

} // namespace flonk
