/*
 * Draws a round badge with an icon on top of it, and stays hidden until Show finds a sprite for
 * the icon.
 */
#include "items/shared/PelletBadge.h"

#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {
namespace {

constexpr int badgeOrder = 20;

} // namespace

PelletBadge::PelletBadge(float diameter) : SpriteRenderer(Sprite("items/badge"), layers::itemOverlays, badgeOrder) {
    icon = Add<SpriteRenderer>("icon", Sprite(), layers::itemOverlays, badgeOrder + 1);
    icon->SetScale(0.8f);
    SetScale(diameter);
    // Keeps the rim on the cell's edges: a diameter of 0.46 puts the centre at 0.27, -0.27, and
    // 0.27 plus the radius 0.23 is 0.5.
    SetPosition(Vec2(1, -1) * (0.5f - diameter / 2));
    SetActive(false);
}

void PelletBadge::Show(const std::string& pelletFlavor, Sprite fallback) {
    const Sprite flavorSprite = GameManager::GetItemThemeManager().GetActiveThemeItemSmallFlavorSprite(pelletFlavor);
    icon->sprite = flavorSprite ? flavorSprite : fallback;
    SetActive(static_cast<bool>(icon->sprite));
}

} // namespace flonk
