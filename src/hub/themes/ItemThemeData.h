#pragma once

#include <map>
#include <string>

#include "engine/draw/Sprite.h"

namespace flonk {

class FieldVisitor;
struct ObjectTemplate;

// One look for the items, from assets/ItemThemes. Under the keys of the item vocabulary, the file names each kind's
// object template and picture, and each colour's picture. Whatever it leaves empty is none or, if it says
// that it shares the default theme's pieces, the default theme's.
class ItemThemeData {
public:
    const std::string& GetItemThemeName() const { return itemThemeName; }
    const ObjectTemplate* GetItemTemplate(const std::string& itemFlavor) const;
    Sprite GetItemColorSprite(const std::string& colorString) const;
    Sprite GetItemFlavorSprite(const std::string& itemFlavor) const;

    void ShareWith(const ItemThemeData& defaultTheme);
    void Fields(FieldVisitor& field);

private:
    using Names = std::map<std::string_view, std::string>;

    std::string itemThemeName;
    bool sharesDefaultPieces = false;
    Names templateNames;     // by flavour
    Names colorSpriteNames;  // by colour
    Names flavorSpriteNames; // by flavour
};

} // namespace flonk
