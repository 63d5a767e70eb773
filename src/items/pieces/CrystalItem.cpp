/*
 * Counts zaps in stage and gives each one a flash of the body's tint. SafetyWrappedZap starts a
 * Blend, SubclassUpdate moves the tint along it each frame, and the end of the squeeze drops it
 * and applies the new stage picture and colour.
 */
#include "items/pieces/CrystalItem.h"

#include "board/Board.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/ColorEmblem.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr auto stagePrefix = "items/crystal/stage";
constexpr float lerpColorBaseDeltaTime = 0.06f;

} // namespace

CrystalItem::CrystalItem() : Configurable("crystalitem") {
    spriteRenderer->sprite = Sprite("items/crystal/body");
    stageSpriteRenderer = AddPicture("stageSpriteRenderer", "items/crystal/stage4", 1);
    emblem = Add<ColorEmblem>("emblem", spriteRenderer);
}

ItemPortrait CrystalItem::GetPortrait(const std::string& extra) {
    return ItemPortrait::Icon("crystalitem").Add(StageSpriteName(stagePrefix, ParseExtraSpec(extra).stageCount));
}

void CrystalItem::InitColor() {
    // Outside play the colour is left as it stands and merely shown.
    if (IsInPlay(*this)) {
        color = DrawSafeColor(*this);
        Scatter(*spriteRenderer);
    }
    emblem->Show(color);
}

void CrystalItem::ShowStage() {
    stageSpriteRenderer->sprite = StageSprite(stagePrefix);
}

void CrystalItem::SubclassClone(Item& clone) {
    StagedItem::SubclassClone(clone);
    CopyLook(*spriteRenderer, *clone.spriteRenderer);
}

void CrystalItem::SafetyWrappedZap(VoidDelegate done) {
    ++stage;
    board->PlaySoundCrystalItem();
    if (IsSpent()) {
        // Both halves of this blend end in white, so the body stays white while it goes.
        BlendTo(Color::White());
        return PlayZapAnimation(std::move(done));
    }

    // Drawn now because the blend needs its goal, but color changes after the squeeze, so until
    // then the piece still has its old colour.
    const std::string newColor = DrawOtherColor(*board, color);
    BlendTo(ItemThemeManager::GetColorClassFromString(newColor));
    PlaySqueezeAnimation([this, newColor, done] {
        ShowStage();
        blend.reset();
        color = newColor;
        emblem->Show(color);
        done();
    });
}

void CrystalItem::BlendTo(Color endColor) {
    // Starting from the present tint avoids a jump if an earlier blend was under way.
    blend = Blend{spriteRenderer->color, endColor, Time::Now(), lerpColorBaseDeltaTime / GameManager::GetSpeed()};
}

void CrystalItem::SubclassUpdate() {
    if (!blend)
        return;
    // At speed 1 a half lasts 0.06 s. After 0.03 s halves is 0.5, midway to white; after 0.09 s it
    // is 1.5, midway from white to the goal.
    const float halves = static_cast<float>(Time::Now() - blend->startTime) / blend->halfTime;
    spriteRenderer->color =
        halves < 1 ? Lerp(blend->from, Color::White(), halves) : Lerp(Color::White(), blend->to, halves - 1);
}

} // namespace flonk
