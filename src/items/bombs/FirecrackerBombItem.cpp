/*
 * Goes off in two phases: the targets are drawn first, and a fuse burns before the pellets fly to
 * them. Detonate parks done in fuseCallback, LightFuseAndRun takes it out after the last frame,
 * and Fire hands it to Strike once the pellets have arrived. With no targets there is no fuse, and
 * the bomb vanishes and finishes at once.
 */
#include "items/bombs/FirecrackerBombItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/bombs/ScatteredTargets.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/PelletBadge.h"

namespace flonk {
namespace {

constexpr int fuseFrameCount = 6;

// Which of the board's firecracker sounds.
constexpr int launchSound = 1;
constexpr int hitSound = 2;
constexpr int sizzleSound = 3;

bool IsTargetable(const Item& item) {
    const Spot& spot = *item.spot;
    if (!spot.CanHaveItem() || spot.IsBusy() || spot.IsPreZapping() || spot.SuppressItemZap() || item.IsDibsTarget())
        return false;
    // Only an item that its next zap destroys qualifies; an ordinary bomb that has not been armed
    // yet, for instance, is passed over.
    return IsFreeToZap(item) && item.ZapDestroysItem() &&
           !IsOneOf(item, {"bundleitem", "factoryitem", "locktranslucent", "ranklebox", "zapbug", "zapcar", "trackcar",
                           "trolley"});
}

} // namespace

FirecrackerBombItem::FirecrackerBombItem() : Configurable("firecrackerbomb") {
    spriteRenderer->sprite = Sprite("items/firecrackerbomb");
    sizzleSpriteRenderer = spriteRenderer->Add<SpriteRenderer>("sizzleSpriteRenderer", Sprite(), layers::itemOverlays);
}

void FirecrackerBombItem::SubclassInit(const std::string& extra) {
    Configurable::SubclassInit(extra);
    if (IsInPlay(*this))
        Scatter(*spriteRenderer);
}

// The look-ahead cannot know where it will strike, and makes do with its corners.
void FirecrackerBombItem::CollectBlast(MultiZapManager& blast, PreZapSpotCondDelegate condition) const {
    blast.PreZapCorners(1, {}, condition);
}

void FirecrackerBombItem::Detonate(VoidDelegate done) {
    std::vector<Ref<Item>> targets = DrawScatteredTargets(*this, IsTargetable);
    if (targets.empty()) {
        board->PlaySoundFirecrackerBomb(hitSound);
        Vanish();
        return Finish(done);
    }
    fuseCallback.Hold(std::move(done));
    StartRoutine(LightFuseAndRun(std::move(targets)));
}

Routine FirecrackerBombItem::LightFuseAndRun(std::vector<Ref<Item>> targets) {
    // At speed 0 a frame lasts 0.12 seconds and the whole fuse 0.72; at speed 1 it is 0.02 and
    // 0.12.
    const float stepDelay = (1 - GameManager::GetSpeedPercent()) * 0.1f + 0.02f;
    // Mirrors the fuse along with the body, so that the two pictures still fit together.
    sizzleSpriteRenderer->flipX = spriteRenderer->flipX;
    for (int frame = 0; frame < fuseFrameCount; ++frame) {
        board->PlaySoundFirecrackerBomb(sizzleSound);
        sizzleSpriteRenderer->sprite = Sprite(fmt::format("items/firecracker/fuse{}", frame));
        co_await WaitSeconds(stepDelay);
    }
    sizzleSpriteRenderer->sprite = {};

    board->PlaySoundFirecrackerBomb(launchSound);
    PlayRogroAnimation([this] {
        spriteRenderer->SetActive(false);
        pelletBadge->SetActive(false);
    });
    Fire(targets, fuseCallback.Take());
}

void FirecrackerBombItem::Fire(const std::vector<Ref<Item>>& targets, VoidDelegate done) {
    // With a pellet flavor set, the pellets carry that flavor, and the hit sound below is left
    // out.
    const bool zaps = GetPelletFlavor().empty();
    MultiZapManager blast(board, this, zaps ? "firecrackerpellet" : GetPelletFlavor());
    for (const Ref<Item>& item : targets)
        blast.PreZapItem(item->col, item->row);
    blast.WhenPreZapDone(Held([this, zaps, blast, done] {
        if (zaps)
            board->PlaySoundFirecrackerBomb(hitSound);
        Strike(blast, done);
    }));
}

} // namespace flonk
