/*
 * Hangs a bolt over a random zap item after each move and counts it when that item is zapped in
 * place. The board drives this through two listeners that Init registers: the post-move one picks
 * the item and places the bolt, and the zap one checks the catch and sends a copy flying.
 * Collected bolts count at once, while the fill waits for OnReeled.
 */
#include "screens/level/events/PowerupPartyLevelButton.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "events/RewardDataManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/Item.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr float faintAlpha = 0.33f;
// Above the emitters, whose windows hide the items that are on their way in.
constexpr SortingLayer boltLayer = layers::effects;

} // namespace

PowerupPartyLevelButton::PowerupPartyLevelButton() {
    // The bolt counter has no name on it: the level's powerup beside the bolt that fills.
    logoText->SetActive(false);
    powerupImage =
        Ui(this).Gap(6).Pad(10, 8).Picture("powerupImage", {}, 46).Tint(Color::White().WithAlpha(faintAlpha));
}

void PowerupPartyLevelButton::Init(Ref<Board> owner, VoidDelegate onPress) {
    const PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    targetBoltCount = party.GetLevelRewardBoltCount();
    owner->AddPostMoveListener({this, &PowerupPartyLevelButton::PostMoveCallback});
    owner->AddZapCountListener({this, &PowerupPartyLevelButton::OnZapCountChange});
    // Empties the coin at the start; with a target of 0 there is no share to show, and the
    // laid-out fill stays.
    if (targetBoltCount > 0)
        festImageMask->SetAnchors({0, 0}, {1, 0});

    levelRewardPowerupName = party.GetLevelRewardPowerupName();
    powerupImage->SetSprite(GameManager::GetRewardDataManager().GetRewardPrizeSprite(levelRewardPowerupName));
    powerupImage->SetColor(Color::White().WithAlpha(faintAlpha));

    const Gradient look{party.GetLogoGradientStart(), party.GetLogoGradientEnd()};
    // Must precede MakeBolt, which adds its node to the board that Show stores.
    Show(owner, std::move(onPress), look, Sprite("events/bolt"), Sprite("events/boltbg"));
    bolt = MakeBolt("bolt");
    bolt->SetActive(false);
}

Ref<Node> PowerupPartyLevelButton::MakeBolt(const std::string& name) const {
    const Ref<Node> holder = board->Add<Node>(name);
    holder->Add<SpriteRenderer>("boltSprite", Sprite("events/bolt"), boltLayer);
    PlaceBolt(*holder, 0);
    return holder;
}

// Just above the top row of that column, but never out of sight. The board may have moved since the last move.
void PowerupPartyLevelButton::PlaceBolt(Node& holder, int col) const {
    holder.SetWorldPosition(board->GetWorldXYFromCR(col, board->GetBoardRows()));
    const Ref<SpriteRenderer> sprite = holder.Find("boltSprite").As<SpriteRenderer>();
    // Clears the shift left by the last placement, which would otherwise distort the measurement
    // below.
    sprite->SetPosition({});
    const Camera& camera = Camera::Main();
    const float viewTop = camera.WorldPosition().y + camera.orthoSize;
    const float spriteTop = sprite->WorldPosition().y + sprite->Bounds().max.y;
    // Only the sprite is lowered, not its holder: a top at 10.5 in a view that ends at 10 moves it
    // down by 0.5.
    if (spriteTop > viewTop)
        sprite->SetPosition({0, viewTop - spriteTop});
}

void PowerupPartyLevelButton::PostMoveCallback() {
    itemIdMap.clear();
    // Collected bolts include those still in flight, so no further bolt appears while the last one
    // is on its way.
    if (board->IsLevelTryOver() || collectedBoltCount >= targetBoltCount) {
        bolt->SetActive(false);
        return;
    }
    // A hidden bolt counts as having no column, so its return is heard even over the same column
    // as before.
    const int previous = bolt->IsActive() ? boltCol : -1;
    const std::vector<Ref<Item>> items = board->GetItemList(specialItemFlavorRegex);

    if (items.empty()) {
        bolt->SetActive(false);
        return;
    }
    // Only items present after the move can catch the bolt; one created later, during the next
    // move, is not in the map and is ignored.
    for (const Ref<Item>& item : items)
        itemIdMap[item->id] = item;
    boltCol = Random::Pick(items)->col;
    PlaceBolt(*bolt, boltCol);
    bolt->SetActive(true);
    if (boltCol != previous)
        board->PlaySoundBolt();
}

// At most one bolt a move: it stays away until the next move puts it back.
void PowerupPartyLevelButton::OnZapCountChange(const std::string&, unsigned, Ref<Item> item) {
    // The column is checked as well as the id, since the item may have moved out from under the
    // bolt before it was zapped.
    if (!item || !bolt->IsActive() || !itemIdMap.contains(item->id) || item->col != boltCol)
        return;
    // A second node makes the flight, because Reel's picture is destroyed on landing while the
    // hovering bolt is used again next move. MakeBolt places it over column 0, hence the move to
    // the bolt's position.
    const Ref<Node> caught = MakeBolt("caughtBolt");
    caught->SetWorldPosition(bolt->WorldPosition());
    bolt->SetActive(false);
    BoltItemCollected(caught->Find("boltSprite").As<SpriteRenderer>());
}

void PowerupPartyLevelButton::BoltItemCollected(Ref<SpriteRenderer> sprite) {
    ++collectedBoltCount;
    // The wait shrinks as the game speeds up: at speed 2 it is 0.2 instead of 0.4.
    if (sprite)
        Reel(std::move(sprite), reelStartTimeDelta / GameManager::GetSpeed());
}

void PowerupPartyLevelButton::OnReeled() {
    if (targetBoltCount > 0) {
        // The powerup loses its faintness only when the last needed bolt has landed, not when it
        // is caught.
        const unsigned count = std::min(reeledCoinCount, targetBoltCount);
        SetFill(count, targetBoltCount);
        if (count == targetBoltCount)
            powerupImage->SetColor(Color::White());
    }
    PlayArrivalSound(reeledCoinCount == targetBoltCount);
}

} // namespace flonk
