/*
 * A bystander piece that tilts its picture a little when in play, and answers a zap with its own
 * sound and the zap animation, which takes the done-callback along.
 */
#include "items/pieces/FeatherItem.h"

#include "board/Board.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr float maxTilt = 7;

} // namespace

FeatherItem::FeatherItem() : BystanderItem("featheritem") {
    spriteRenderer->sprite = Sprite("items/featheritem");
}

void FeatherItem::SubclassInit(const std::string&) {
    if (IsInPlay(*this))
        Scatter(*spriteRenderer, -maxTilt, maxTilt);
}

void FeatherItem::SubclassClone(Item& clone) {
    CopyLook(*spriteRenderer, *clone.spriteRenderer);
}

void FeatherItem::SafetyWrappedZap(VoidDelegate done) {
    // The item suppresses the general zap sound, so this is where its own is started.
    board->PlaySoundFeatherItem();
    PlayZapAnimation(std::move(done));
}

} // namespace flonk
