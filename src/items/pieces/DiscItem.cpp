/*
 * Counts zaps in stage and goes off at lastStage. Detonate scans the whole board for items of the
 * disc's colour and marks them, and Strike, once the marking is done, removes the disc and zaps
 * the marked cells or puts pellets there. SimZap collects the same colour for a collector without
 * touching the disc's state, which is how a magnet sets off a swallowed copy.
 */
#include "items/pieces/DiscItem.h"

#include "board/Board.h"
#include "board/IBoardProxy.h"
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "items/shared/ColorEmblem.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/PelletBadge.h"

namespace flonk {
namespace {

constexpr float zapSoundDelay = 0.02f;

} // namespace

DiscItem::DiscItem() : Configurable("discitem") {
    emblem = Add<ColorEmblem>("emblem", spriteRenderer, Vec2(0, 0), 0.3f);
    pelletBadge = Add<PelletBadge>("pelletBadge", 0.42f);
    ShowStage();
}

void DiscItem::InitColor() {
    // Edit mode gets a fixed colour instead of a drawn one; a locked disc keeps the colour it has.
    if (board->IsEditModeActive())
        color = "white";
    else if (!IsLocked())
        color = DrawSafeColor(*this);
    emblem->Show(color);
}

void DiscItem::UpdateConfig(const ExtraSpec& spec) {
    pelletFlavor = spec.pelletFlavor;
    pelletBadge->Show(pelletFlavor);
    pelletBadge->icon->color.a = pelletFlavor.ends_with("bomb") ? 1 : 0.9f;
}

void DiscItem::SubclassClone(Item& clone) {
    auto& copy = dynamic_cast<DiscItem&>(clone);
    copy.stage = stage;
    // The sprite name is built from stage, so the copy's picture has to be chosen again.
    copy.ShowStage();
}

void DiscItem::ShowStage() {
    spriteRenderer->sprite = Sprite(fmt::format("items/disc/stage{}", stage));
}

void DiscItem::SafetyWrappedZap(VoidDelegate done) {
    // A zap that arrives after the disc has gone off is answered at once, so Detonate runs a
    // single time.
    if (stage == lastStage)
        return done();
    board->PlaySoundDiscItem(++stage);
    // The board keeps the second sound, since a disc that has nothing of its colour to hit is gone at once.
    if (stage == lastStage)
        board->CallAfter("PlayZapSound", zapSoundDelay, [board = board] { board->PlaySoundItemZap(); });

    // Only the picture waits for the squeeze: the board need not.
    PlaySqueezeAnimation([this] { ShowStage(); });
    if (stage == lastStage)
        Detonate(std::move(done));
    else
        done();
}

bool DiscItem::IsOfOwnColor(const Ref<Item>& item) const {
    // Empty cells pass null, so the item is tested first.
    return item && item->IsZappable() && item->GetColor() == color;
}

// The disc does not hit itself, since it is not zappable while it goes off.
void DiscItem::Detonate(VoidDelegate done) {
    board->IncItemZapCount(this);
    SetIsRotating();

    MultiZapManager blast(board, this, pelletFlavor);
    for (int c = 0; c < board->GetBoardCols(); ++c) {
        for (int r = 0; r < board->GetBoardRows(); ++r) {
            const Spot& other = *board->GetSpot(c, r);
            // Items already queued for destruction are passed over. With a pellet flavour, a cell
            // must also be able to take that pellet.
            if (IsOfOwnColor(other.GetItem()) && !other.GetItem()->IsQueuedForDestroy() &&
                (pelletFlavor.empty() || MultiZapManager::PreZapIsSpotItemReplaceable(other, pelletFlavor)))
                blast.PreZapItem(c, r);
        }
    }
    blast.WhenPreZapDone(Held([this, blast, done] { Strike(blast, done); }));
}

void DiscItem::Strike(const MultiZapManager& blast, VoidDelegate done) {
    // The disc leaves before its targets are hit. The closure below therefore captures board by
    // value and does not use this.
    RemoveFromBoard();

    const VoidDelegate finish = [board = board, done] {
        board->SetNeedCascade();
        done();
    };
    if (!pelletFlavor.empty()) {
        blast.CreatePelletItems();
        return finish();
    }
    board->ZapSpotItemList(blast.GetItemPosList(), finish, false, true);
    // Tells the listeners beside the hit cells, as a match would. The pellet branch returns
    // earlier and sends no such notice.
    board->NotifyMatchListeners(blast.GetItemPosList(), {});
}

void DiscItem::SimZap(MultiZapManager& collector) {
    // Cells are read through the collector's helper and not through board, so the result fits the
    // view that the collector works on. The pellet flavour plays no part here.
    const IBoardProxy& view = collector.GetHelper();
    for (int c = 0; c < view.GetBoardCols(); ++c)
        for (int r = 0; r < view.GetBoardRows(); ++r)
            if (IsOfOwnColor(view.GetItem(c, r)))
                collector.PreZapItem(c, r);
}

} // namespace flonk
