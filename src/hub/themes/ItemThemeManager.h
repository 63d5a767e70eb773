#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Ref.h"
#include "hub/themes/ItemThemeData.h"

namespace flonk {

class Image;
class SpriteRenderer;

// Says what an item looks like in the active theme, what it is called, and what zapping it is worth. An unknown
// flavour, colour or theme is no error: it gives no template, no sprite, mid grey or 0.
class ItemThemeManager {
public:
    ItemThemeManager();

    const ItemThemeData* GetItemThemeData(const std::string& itemThemeName) const;

    const ObjectTemplate* GetActiveThemeItemTemplate(const std::string& itemFlavor) const;
    Sprite GetActiveThemeItemFlavorSprite(const std::string& itemFlavor) const;
    Sprite GetActiveThemeItemColorSprite(const std::string& colorString) const;

    // The same pictures, a step coarser or finer.
    Sprite GetActiveThemeItemSmallFlavorSprite(const std::string& itemFlavor) const;
    Sprite GetActiveThemeItemSmallColorSprite(const std::string& colorString) const;
    Sprite GetActiveThemeItemLargeFlavorSprite(const std::string& itemFlavor) const;
    Sprite GetActiveThemeItemLargeColorSprite(const std::string& colorString) const;

    // Paints a picture and the overlay on top of it as an item; either may be none. The size is "small", "large" or
    // empty. For a "randomitem" the colour names the kind of item.
    void SetItemImageSprite(const std::string& itemFlavor, const std::string& itemColor, const Ref<Image>& itemImage,
                            const Ref<Image>& overlayImage, const std::string& altSize = "") const;
    void SetItemRendererSprite(const std::string& itemFlavor, const std::string& itemColor,
                               const Ref<SpriteRenderer>& itemRenderer,
                               const Ref<SpriteRenderer>& overlayRenderer) const;

    static Color GetColorClassFromString(const std::string& colorString);

    // The kinds that are made in a level's colours, in the order of their registration.
    static std::vector<std::string> GetItemRequiresColorFlavorList();
    static bool ItemRequiresColorAttribute(const std::string& itemFlavor);
    static bool IsMatchablePlayerItemFlavor(const std::string& flavor);

    static std::string GetItemDisplayName(const std::string& itemFlavor, bool isPlural = false,
                                          bool suppressLocalization = false);
    static std::string GetItemGoalDisplayName(const std::string& itemGoalName, bool isPlural = false,
                                              bool suppressLocalization = false);

    // The key is one flavour, or two joined by "+".
    static int GetZapCombineScoreValue(const std::string& zapComboFlavor);

    // For zapping an item on its own (no target), or for combining two, in either order.
    static int GetItemZapCombineScoreValue(const std::string& sourceFlavor, const std::string& targetFlavor = "");

private:
    struct Look {
        Sprite sprite;
        Color tint;
        Sprite overlay;
    };

    void LoadItemThemeListFromResources();
    const ItemThemeData* ActiveTheme() const;
    Sprite FlavorSprite(const std::string& itemFlavor, int extraRezDelta) const;
    Sprite ColorSprite(const std::string& colorString, int extraRezDelta) const;
    Look LookOf(const std::string& itemFlavor, const std::string& itemColor, int extraRezDelta) const;

    std::map<std::string, ItemThemeData> itemThemeMap;
};

} // namespace flonk
