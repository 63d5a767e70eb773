/*
 * Tilts the coin at random, offers one look for each fest theme, and during a fest level hands the
 * board a flying copy of the picture before the ordinary bystander zap runs.
 */
#include "items/pieces/FestItem.h"

#include "board/Board.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr float maxTilt = 30;

} // namespace

FestItem::FestItem(std::string_view spriteName) : BystanderItem("festitem") {
    spriteRenderer->sprite = Sprite(spriteName);
}

std::vector<ItemLook> FestItem::GetLooks() {
    std::vector<ItemLook> looks;
    for (const char* theme : themes)
        looks.push_back({.templateName = std::string("item.festitem.") + theme});
    return looks;
}

void FestItem::SubclassInit(const std::string&) {
    Scatter(*spriteRenderer, -maxTilt, maxTilt);
}

void FestItem::SubclassClone(Item& clone) {
    CopyLook(*spriteRenderer, *clone.spriteRenderer);
}

void FestItem::SafetyWrappedZap(VoidDelegate done) {
    if (IsInPlay(*this) && board->IsFestLevel()) {
        // The copy hangs from the board, not from the item, so it takes over the world position
        // and rotation to start exactly where the coin was seen.
        const Ref<SpriteRenderer> flight =
            board->Add<SpriteRenderer>("festItemFlight", spriteRenderer->sprite, layers::items);
        flight->SetWorldPosition(spriteRenderer->WorldPosition());
        flight->SetRotation(spriteRenderer->WorldRotation());
        // Otherwise the coin would show twice, in its cell and in flight.
        spriteRenderer->SetActive(false);
        board->FestItemCollected(flight);
    }
    BystanderItem::SafetyWrappedZap(std::move(done));
}

} // namespace flonk
