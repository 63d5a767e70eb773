/*
 * Ties a bomb's fixed shape to the cells that it hits. The pattern given at construction picks the
 * call that CollectBlast makes, while the pellet flavour passes from the extra string through
 * UpdateConfig to the base class, and back out through GetExtra.
 */
#include "items/bombs/PatternBombItem.h"

#include "engine/draw/SpriteRenderer.h"

namespace flonk {

PatternBombItem::PatternBombItem(std::string flavor, std::string_view kindName, BombPattern pattern, int maxStage,
                                 int scoreValue)
    : PelletBombItem(std::move(flavor), maxStage, scoreValue), kindName(kindName), pattern(pattern) {
    // The parameter was moved into the base class above, so the name has to be read from the
    // member.
    spriteRenderer->sprite = Sprite("items/" + this->flavor);
}

void PatternBombItem::SubclassInit(const std::string& extra) {
    UpdateConfig(ParseItemExtraSpec<PelletExtraSpec>(extra, kindName));
}

std::string PatternBombItem::GetExtra() const {
    return ToJson(PelletExtraSpec{GetPelletFlavor()});
}

void PatternBombItem::CollectBlast(MultiZapManager& blast, PreZapSpotCondDelegate condition) const {
    switch (pattern) {
    case BombPattern::Corner: return blast.PreZapCorners(1, {}, condition);
    case BombPattern::Side: return blast.PreZapSides(1, {}, condition);
    case BombPattern::Cross: return blast.PreZapHVCross(true, true, 0, {}, condition);
    case BombPattern::Diag: return blast.PreZapDiagCross(0, {}, condition);
    }
}

} // namespace flonk
