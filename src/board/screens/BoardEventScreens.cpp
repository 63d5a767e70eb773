// The timed events on a level: their counters in the side panel, their cards, and what a win banks.
#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"
#include "board/Emitter.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "board/screens/BoardReadouts.h"
#include "engine/draw/Preload.h"
#include "engine/draw/SpriteRenderer.h"
#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "items/Item.h"
#include "screens/level/events/FestLevelButton.h"
#include "screens/level/events/FestLevelUI.h"
#include "screens/level/events/PowerupPartyLevelButton.h"
#include "screens/level/events/PowerupPartyLevelUI.h"
#include "screens/level/events/StickerPartyLevelButton.h"
#include "screens/level/events/StickerPartyLevelUI.h"

namespace flonk {
namespace {

// What an event shows only while it runs: its items on the board and the stickers on pieces, flying to its counter
// too, and the same on its cards.
void PreloadLook(const std::string& asker, const std::vector<Sprite>& sprites) {
    // The same sprites are asked for once in each space, and the second request goes under a name
    // of its own.
    Preload::Pictures(asker, sprites, Preload::Space::World);
    Preload::Pictures(asker + " on its cards", sprites, Preload::Space::Canvas);
}

void PreloadLook(const std::string& asker, const CoinEventSpec& look) {
    PreloadLook(asker, {look.sprite, look.bgSprite, look.smallSprite, look.smallBgSprite});
}

// The board is tested when the callback runs, not when it is made, so a press that comes after the
// board has gone does nothing.
VoidDelegate PauseWith(Ref<Board> board, void (Board::*pause)()) {
    return [board, pause] {
        if (board)
            (*board.*pause)();
    };
}

} // namespace

// The calendar never runs two of these at once, but should it, each gets its counter.
void BoardReadouts::InitTimedEvents() const {
    // Clearing the state first matters twice over: isBanked starts anew for this try, and the
    // button of an event that does not apply stays null. The other methods here take a null button
    // to mean that the event is not running.
    EventState& events = state.events;
    events = {};
    const IBoardProtocol& host = board.GetBoardProtocol();
    const std::string source = host.GetLevelDataSourceName();

    FestManager& fest = GameManager::GetFestManager();
    // Two things must hold: the scene has a button for the fest, and the fest covers the source
    // that the level came from.
    if (refs.festButton && fest.CoversSource(source)) {
        events.festButton = refs.festButton;
        events.festButton->Init(&board, PauseWith(&board, &Board::PauseToFest));
        PreloadLook("fest", fest.GetLook());
        // One injector is made for the level and shared by the emitters that qualify, so whatever
        // it keeps is common to them.
        events.emitInjector = fest.GetNewEmitInjector();
        events.emitInjector->Init(&board);
        // Only emitters with more than two colours in their list take the injector. One that lists
        // three gets it, and one that lists two emits as before.
        for (int col = 0; col < board.GetBoardCols(); ++col)
            for (int row = 0; row < board.GetBoardRows(); ++row)
                if (const Ref<Emitter> emitter = board.GetSpot(col, row)->GetEmitter();
                    emitter && emitter->GetItemColorList().size() > 2)
                    emitter->SetEmitInjector(events.emitInjector);
    }

    // Besides covering the source, the party must still have a reward to give for this very level;
    // otherwise no counter appears and nothing can be banked.
    PowerupPartyManager& powerupParty = GameManager::GetPowerupPartyManager();
    if (refs.powerupPartyButton && powerupParty.CoversSource(source) &&
        powerupParty.IsLevelRewardAvailable(host.GetLevelId())) {
        PreloadLook("powerup party", {Sprite("events/bolt"), Sprite("events/boltbg")});
        events.powerupPartyButton = refs.powerupPartyButton;
        events.powerupPartyButton->Init(&board, PauseWith(&board, &Board::PauseToPowerupParty));
    }

    if (refs.stickerPartyButton && GameManager::GetStickerPartyManager().CoversSource(source)) {
        PreloadLook("sticker party", GameManager::GetStickerPartyManager().GetLook());
        events.stickerPartyButton = refs.stickerPartyButton;
        events.stickerPartyButton->Init(&board, PauseWith(&board, &Board::PauseToStickerParty));
    }
}

// Only a plain win banks: coins of a defeat, of an abandoned try and of a contest are lost.
void BoardReadouts::BankTimedEvents(const std::string& result) const {
    EventState& events = state.events;
    // The exchange is reached only for a victory, as the first test cuts the condition short. A
    // call with another result therefore leaves isBanked false, the first victory sets it and goes
    // on, and a second victory returns here without adding the coins again.
    if (result != "victory" || std::exchange(events.isBanked, true))
        return;
    const std::string levelId = board.GetBoardProtocol().GetLevelId();
    if (events.festButton && events.festButton->GetCollectedFestCoinCount() > 0)
        GameManager::GetFestManager().IncLevelFestCoinCount(levelId, events.festButton->GetCollectedFestCoinCount());
    // This event banks a yes or no for the level, where the other two add up a count of coins.
    if (events.powerupPartyButton && events.powerupPartyButton->IsLevelRewardEarned())
        GameManager::GetPowerupPartyManager().SetLevelRewardCollected(levelId);
    if (events.stickerPartyButton && events.stickerPartyButton->GetCollectedFestCoinCount() > 0)
        GameManager::GetStickerPartyManager().IncLevelFestCoinCount(
            levelId, events.stickerPartyButton->GetCollectedFestCoinCount());
}

// The level resumes through the callback given to the canvas. Without a canvas nothing would end
// the pause, so that is tested before BeginPause. The sticker party below follows the same steps.
void Board::PauseToFest() {
    if (!sceneRefs->festCanvas || !CanPause())
        return;
    BeginPause(false);
    sceneRefs->festCanvas->Init(this, WhileAlive([this] { ResumeLevelTry(); }));
}

void Board::PauseToStickerParty() {
    if (!sceneRefs->stickerPartyCanvas || !CanPause())
        return;
    BeginPause(false);
    sceneRefs->stickerPartyCanvas->Init(this, WhileAlive([this] { ResumeLevelTry(); }));
}

// The button is needed as well as the canvas, since the number of bolts to show is read from it,
// and it is null when the party does not apply to the level.
void Board::PauseToPowerupParty() {
    if (!sceneRefs->powerupPartyCanvas || !CanPause() || !state->events.powerupPartyButton)
        return;
    BeginPause(false);
    sceneRefs->powerupPartyCanvas->Init(state->events.powerupPartyButton->GetCollectedBoltCount(),
                                        WhileAlive([this] { ResumeLevelTry(); }));
}

void Board::FestItemCollected(Ref<SpriteRenderer> sprite) {
    if (const Ref<FestLevelButton>& button = state->events.festButton)
        button->FestItemCollected(std::move(sprite));
}

// The button is chosen once, at the set-up, but whether the party is active is asked again for
// each item. Items that come after it has ended get no sticker.
void Board::InitItemTag(Item& item) {
    if (!item.IsLocked() && item.tagSpriteRenderer && state->events.stickerPartyButton &&
        GameManager::GetStickerPartyManager().IsStickerPartyActive())
        state->events.stickerPartyButton->InitItemTagSprite(item, item.tagSpriteRenderer);
}

// The sticker leaves the item, which may be gone before the sticker has arrived.
void Board::CollectItemTag(Item& item) {
    // A renderer without a sprite counts as no sticker, so an item that was never tagged passes
    // through here unchanged.
    const Ref<StickerPartyLevelButton>& button = state->events.stickerPartyButton;
    const Ref<SpriteRenderer> tag = item.tagSpriteRenderer;
    if (!button || !tag || !tag->sprite)
        return;
    tag->SetParent(this);
    // With the item's pointer cleared, a second call for the same item stops at the test above,
    // and the sticker is counted once. The local copy is what still refers to it for the counter.
    item.tagSpriteRenderer = nullptr;
    button->TagItemCollected(tag);
}

} // namespace flonk
