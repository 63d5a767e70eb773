/*
 * Keeps a small overlay in step with the picture it belongs to: Show sets the tint of one and the
 * sprite of the other from the same colour name.
 */
#include "items/shared/ColorEmblem.h"

#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"

namespace flonk {
namespace {

constexpr int emblemOrder = 10;

} // namespace

// The sprite starts out empty, so no emblem appears before Show is called.
ColorEmblem::ColorEmblem(Ref<SpriteRenderer> tinted, Vec2 position, float diameter)
    : SpriteRenderer(Sprite(), layers::itemOverlays, emblemOrder), tinted(std::move(tinted)) {
    SetPosition(position);
    SetScale(diameter);
}

void ColorEmblem::Show(const std::string& colorName) {
    const bool isPlayable = IsPlayableColor(colorName);
    // White also clears a tint left by an earlier colour.
    tinted->color = isPlayable ? ItemThemeManager::GetColorClassFromString(colorName) : Color::White();
    sprite = isPlayable ? GameManager::GetItemThemeManager().GetActiveThemeItemSmallColorSprite(colorName) : Sprite();
}

} // namespace flonk
