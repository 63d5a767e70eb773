/*
 * Detonates in two stages: CollectBlast sends the pellets to the cells of the subclass's choosing,
 * and Strike runs once the blast reports them done. The pellet flavour decides both which cells
 * qualify and what Strike does to them.
 */
#include "items/bombs/PelletBombItem.h"

#include "board/Board.h"
#include "items/shared/PelletBadge.h"

namespace flonk {

PelletBombItem::PelletBombItem(std::string flavor, int maxStage, int scoreValue)
    : BombItem(std::move(flavor), maxStage, scoreValue), pelletBadge(Add<PelletBadge>("pelletBadge", 0.42f)) {}

void PelletBombItem::SetPelletFlavor(const std::string& newFlavor) {
    pelletFlavor = newFlavor;
    pelletBadge->Show(pelletFlavor);
}

void PelletBombItem::Detonate(VoidDelegate done) {
    MultiZapManager blast(board, this, pelletFlavor);
    CollectBlast(blast, pelletFlavor.empty() ? nullptr : MultiZapManager::PreZapIsSpotItemReplaceable);
    // The blast is captured by copy, because the local one ends with this function.
    blast.WhenPreZapDone(Held([this, blast, done] { Strike(blast, done); }));
}

void PelletBombItem::Strike(const MultiZapManager& blast, VoidDelegate done) {
    if (!pelletFlavor.empty()) {
        Vanish();
        blast.CreatePelletItems();
        return Finish(done);
    }

    if (VanishesBeforeZapping())
        Vanish();
    board->ZapSpotItemList(blast.GetItemPosList(), Held([this, done] {
                               // A bomb that vanished before zapping is gone by now and must not
                               // vanish twice.
                               if (!IsGone())
                                   Vanish();
                               Finish(done);
                           }));
}

} // namespace flonk
