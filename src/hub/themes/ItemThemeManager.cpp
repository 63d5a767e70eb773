/*
 * Loads the item themes at construction, lets them borrow from the default one, and looks items up
 * in the theme that GameManager names at that moment. Sprites pass from the theme through
 * ArtRezManager, which picks the resolution. LookOf combines colour and kind into a base picture,
 * a tint and an overlay, and the two setters put these on images or renderers.
 */
#include "hub/themes/ItemThemeManager.h"

#include "engine/data/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "hub/GameManager.h"
#include "hub/themes/ArtRezManager.h"

namespace flonk {
namespace {

constexpr int smaller = -1;
constexpr int larger = 1;

Sprite Stepped(Sprite sprite, int extraRezDelta) {
    const ArtRezManager& artRez = GameManager::GetArtRezManager();
    // The one-argument form goes down to a single step, where the other stops at 2. With a rez
    // delta of 2 and only the next finer variant at hand, passing 0 on would miss that variant.
    return extraRezDelta == 0 ? artRez.GetRezSprite(sprite) : artRez.GetRezSprite(sprite, extraRezDelta);
}

} // namespace

ItemThemeManager::ItemThemeManager() {
    LoadItemThemeListFromResources();
}

void ItemThemeManager::LoadItemThemeListFromResources() {
    // Of two themes with one name the first loaded stays, as emplace does not overwrite.
    for (const auto& theme : Resources::LoadAll<ItemThemeData>("ItemThemes"))
        itemThemeMap.emplace(theme->GetItemThemeName(), *theme);
    // Sharing waits until all themes are in the map, as the default may be loaded last.
    if (const ItemThemeData* defaultTheme = GetItemThemeData(""))
        for (auto& [name, theme] : itemThemeMap)
            theme.ShareWith(*defaultTheme);
}

const ItemThemeData* ItemThemeManager::GetItemThemeData(const std::string& itemThemeName) const {
    const auto found = itemThemeMap.find(itemThemeName);
    return found == itemThemeMap.end() ? nullptr : &found->second;
}

const ItemThemeData* ItemThemeManager::ActiveTheme() const {
    // The name is asked for on each call, so a change of theme shows at the next lookup.
    return GetItemThemeData(GameManager::GetItemThemeName());
}

const ObjectTemplate* ItemThemeManager::GetActiveThemeItemTemplate(const std::string& itemFlavor) const {
    const ItemThemeData* theme = ActiveTheme();
    return theme ? theme->GetItemTemplate(itemFlavor) : nullptr;
}

Sprite ItemThemeManager::FlavorSprite(const std::string& itemFlavor, int extraRezDelta) const {
    const ItemThemeData* theme = ActiveTheme();
    return theme ? Stepped(theme->GetItemFlavorSprite(itemFlavor), extraRezDelta) : Sprite();
}

Sprite ItemThemeManager::ColorSprite(const std::string& colorString, int extraRezDelta) const {
    const ItemThemeData* theme = ActiveTheme();
    return theme ? Stepped(theme->GetItemColorSprite(colorString), extraRezDelta) : Sprite();
}

Sprite ItemThemeManager::GetActiveThemeItemFlavorSprite(const std::string& itemFlavor) const {
    return FlavorSprite(itemFlavor, 0);
}

Sprite ItemThemeManager::GetActiveThemeItemColorSprite(const std::string& colorString) const {
    return ColorSprite(colorString, 0);
}

Sprite ItemThemeManager::GetActiveThemeItemSmallFlavorSprite(const std::string& itemFlavor) const {
    // With a rez delta of 1 the two steps cancel and the theme's own picture comes back.
    return FlavorSprite(itemFlavor, smaller);
}

Sprite ItemThemeManager::GetActiveThemeItemSmallColorSprite(const std::string& colorString) const {
    return ColorSprite(colorString, smaller);
}

Sprite ItemThemeManager::GetActiveThemeItemLargeFlavorSprite(const std::string& itemFlavor) const {
    return FlavorSprite(itemFlavor, larger);
}

Sprite ItemThemeManager::GetActiveThemeItemLargeColorSprite(const std::string& colorString) const {
    return ColorSprite(colorString, larger);
}

// A coloured item is its colour's picture with the kind's on top. Without a colour's picture, the kind's stands alone.
ItemThemeManager::Look ItemThemeManager::LookOf(const std::string& itemFlavor, const std::string& itemColor,
                                                int extraRezDelta) const {
    const bool isRandom = itemFlavor == "randomitem";
    const bool hasColor = ItemRequiresColorAttribute(itemFlavor);
    std::string colorKey;
    // A coloured "randomitem" has the random picture as its base, and its colour argument names
    // the kind laid on top. "szap", when it has no colour trait, still gets the gray picture as
    // its base.
    if (hasColor)
        colorKey = isRandom ? "random" : itemColor;
    else if (itemFlavor == "szap")
        colorKey = "gray";

    const Sprite flavorSprite = FlavorSprite(isRandom ? itemColor : itemFlavor, extraRezDelta);
    // A colour's picture already carries the colour, so its tint is white.
    if (const Sprite colorSprite = ColorSprite(colorKey, extraRezDelta))
        return {colorSprite, Color::White(), flavorSprite};
    // Here the kind's picture is tinted instead, and the overlay left out of the braces is an
    // empty sprite, which makes the setters hide theirs.
    return {flavorSprite, hasColor ? GetColorClassFromString(colorKey) : Color::White()};
}

void ItemThemeManager::SetItemImageSprite(const std::string& itemFlavor, const std::string& itemColor,
                                          const Ref<Image>& itemImage, const Ref<Image>& overlayImage,
                                          const std::string& altSize) const {
    const int extraRezDelta = altSize == "large" ? larger : altSize == "small" ? smaller : 0;
    const Look look = LookOf(itemFlavor, itemColor, extraRezDelta);
    if (itemImage) {
        itemImage->SetSprite(look.sprite);
        itemImage->SetColor(look.tint);
    }
    // The overlay is set and switched even when the look has none, so an image reused for another
    // item does not keep the old one.
    if (overlayImage) {
        overlayImage->SetSprite(look.overlay);
        overlayImage->SetActive(static_cast<bool>(look.overlay));
    }
}

void ItemThemeManager::SetItemRendererSprite(const std::string& itemFlavor, const std::string& itemColor,
                                             const Ref<SpriteRenderer>& itemRenderer,
                                             const Ref<SpriteRenderer>& overlayRenderer) const {
    const Look look = LookOf(itemFlavor, itemColor, 0);
    if (itemRenderer) {
        itemRenderer->sprite = look.sprite;
        // "random" is not in the colour table, so without a base picture its tint would be mid
        // grey; the renderer draws it in white.
        itemRenderer->color = itemFlavor == "randomitem" ? Color::White() : look.tint;
    }
    if (overlayRenderer) {
        overlayRenderer->sprite = look.overlay;
        overlayRenderer->enabled = static_cast<bool>(look.overlay);
    }
}

} // namespace flonk
