// A chapter key is celebrated by blowing the board up and playing a minigame in its place.
#include "board/BoardAudio.h"
#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"
#include "board/Emitter.h"
#include "board/IMiniGame.h"
#include "board/Portal.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "foundation/utils/SceneHelper.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "items/Item.h"

namespace flonk {
namespace {

// An empty reference is passed over, so callers need not test for parts that a board lacks.
void Hide(const Ref<Node>& node) {
    if (node)
        node->SetActive(false);
}

// Spots, emitters and items shake and explode alike.
template <class Action>
void ForEmitterAndItem(const Spot& spot, Action action) {
    // The action must accept both emitters and items, hence the generic lambdas at the calls.
    // Items that are already inactive are left out.
    if (spot.HasEmitter())
        action(*spot.GetEmitter());
    if (spot.HasItem() && spot.GetItem()->IsActive())
        action(*spot.GetItem());
}

} // namespace

void Board::BeginMiniGame(std::string miniGameName, std::string miniGameConfig) {
    StartRoutine(BlowBoardToSmithereens(std::move(miniGameName), std::move(miniGameConfig)));
}

// The strings are taken by value because the routine goes on after its caller has returned, when
// references could dangle. Counted from the start, the pieces shake at 0.5 seconds, the sound
// plays at 1.8, the board explodes at 2.5 and the minigame starts at 3.0.
Routine Board::BlowBoardToSmithereens(std::string miniGameName, std::string miniGameConfig) {
    LightBoard();
    co_await WaitSeconds(0.5f);
    ShakeBoard();
    co_await WaitSeconds(1.3f);
    PlaySoundFlonkUltra();
    co_await WaitSeconds(0.7f);
    ExplodeBoard();
    co_await WaitSeconds(0.5f);
    EndSmithereens();
    StartMiniGame(miniGameName, miniGameConfig);
}

// Only the spots shake at this stage; their emitters and items join in with ShakeBoard.
void Board::LightBoard() {
    for (const Ref<Spot>& spot : state->grid.boardSpots)
        spot->SetIsShaking();
    // An item hidden here is inactive, so ForEmitterAndItem leaves it out of the shaking and the
    // explosion that follow.
    for (const Ref<Item>& item : FindAll<Item>())
        if (item->flavor == "trolleystation" || item->flavor == "trackcarflag")
            Hide(item);
    for (const Ref<Portal>& portal : FindAll<Portal>())
        Hide(portal);

    // The vehicles' tracks are only hidden, since they are theirs to take up.
    for (const Ref<Shifter>& tile : std::exchange(state->shift, {}).boardShifters)
        tile->Destroy();
    for (const Ref<Shifter>& tile : FindAll<Shifter>())
        Hide(tile);
}

void Board::ShakeBoard() {
    for (const Ref<Spot>& spot : state->grid.boardSpots)
        ForEmitterAndItem(*spot, [](auto& piece) { piece.SetIsShaking(); });
}

void Board::ExplodeBoard() {
    // Shaking is cleared before the explosion is set, so that a piece is not left in both states.
    const auto explode = [](auto& piece) {
        piece.ClearIsShaking();
        piece.SetIsExploding();
    };
    for (const Ref<Spot>& spot : state->grid.boardSpots) {
        explode(*spot);
        ForEmitterAndItem(*spot, explode);
    }
    Hide(state->grid.boardPanel);
}

void Board::EndSmithereens() {
    // The exploding state is cleared while the piece is still active, and only then is the piece
    // switched off.
    const auto vanish = [](auto& piece) {
        piece.ClearIsExploding();
        piece.SetActive(false);
    };
    for (const Ref<Spot>& spot : state->grid.boardSpots) {
        vanish(*spot);
        ForEmitterAndItem(*spot, vanish);
        Hide(spot->GetSpawnEmitter());
    }
    Hide(sceneRefs->readoutCanvas);
    Hide(sceneRefs->backgroundSprite);
    if (GameManager::IsMusicOn())
        audio->FadeOutMusic();
    // The minigame is shown at the saved camera size; the board's own size comes back when it is
    // done.
    Camera::Main().orthoSize = savedCameraOrthoSize;
}

void Board::StartMiniGame(const std::string& miniGameName, const std::string& miniGameConfig) {
    const VoidDelegate onDone = WhileAlive([this] {
        Camera::Main().orthoSize = boardCameraOrthoSize;
        // With the end of the level under way, the victory carries on from here. Otherwise the
        // level scene is loaded again, since the board has been blown up.
        if (state->ending.endLevelInProgress)
            FinishLevelVictory();
        else
            SceneHelper::LoadScene(sceneNames::level);
    });

    // Any other name, an empty one included, gets "minigame1".
    const bool isKnown = miniGameName == "minigame2" || miniGameName == "minigame3" || miniGameName == "minigame4";
    // The minigame is kept in the ending state because CanPause refuses a pause while it is
    // active.
    if (const ObjectTemplate* miniGameTemplate = Templates::Find(isKnown ? miniGameName : "minigame1"))
        state->ending.miniGame = miniGameTemplate->Create(*Parent());
    if (const Ref<IMiniGame> miniGame = state->ending.miniGame.As<IMiniGame>()) {
        miniGame->Init(miniGameConfig, onDone);
    } else {
        LogError("Board.BlowBoardToSmithereens has no minigame for {}", miniGameName);
        // Finishing at once keeps the game from getting stuck on an emptied board when there is no
        // minigame to report back.
        onDone();
    }
}

} // namespace flonk
