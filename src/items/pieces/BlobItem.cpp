/*
 * Turns two zaps into two different events through isColored: the first gives the blob a colour,
 * the second plays the zap animation. A match beside it stores its colour in assignColor before
 * zapping, because the zap reads it.
 */
#include "items/pieces/BlobItem.h"

#include "board/Board.h"
#include "items/shared/ColorEmblem.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {

BlobItem::BlobItem() : BystanderItem("blobitem") {
    spriteRenderer->sprite = Sprite("items/blobitem");
    emblem = Add<ColorEmblem>("emblem", spriteRenderer);
}

void BlobItem::InitColor() {
    emblem->Show(color);
    if (IsInPlay(*this))
        Scatter(*spriteRenderer);
}

void BlobItem::SubclassClone(Item& clone) {
    CopyLook(*spriteRenderer, *clone.spriteRenderer);
}

void BlobItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    // An empty result keeps the colour of an earlier match.
    if (std::string matchColor = GetLevelColorAt(*board, {matchCol, matchRow}); !matchColor.empty())
        assignColor = std::move(matchColor);
    ZapOwnSpot(*this, std::move(done));
}

void BlobItem::SafetyWrappedZap(VoidDelegate done) {
    board->PlaySoundBlobItem();
    // The exchange returns the old value, so the first zap falls through and later ones return
    // here.
    if (std::exchange(isColored, true))
        return PlayZapAnimation(std::move(done));
    color = assignColor.empty() ? board->GetRandomItemColor() : assignColor;
    emblem->Show(color);
    done();
}

} // namespace flonk
