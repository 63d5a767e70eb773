/*
 * A bystander piece whose sprite is chosen by whoever constructs it, scattered within 30 either
 * way on setup, with its look copied over to clones.
 */
#include "items_special/pieces/FestItem.h"

#include "engine/draw/SpriteRenderer.h"
#include "items_special/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr float maxTilt = 30;

} // namespace

FestItem::FestItem(std::string_view spriteName) : BystanderItem("festitem") {
    spriteRenderer->sprite = Sprite(spriteName);
}

void FestItem::SubclassInit(const std::string&) {
    Scatter(*spriteRenderer, -maxTilt, maxTilt);
}

void FestItem::SubclassClone(Item& clone) {
    CopyLook(*spriteRenderer, *clone.spriteRenderer);
}

} // namespace flonk
