/*
 * Builds the picture of an item as a stack of layers, without making the item. Makers are kept by
 * flavour in one table: Register fills it, and Of asks it first and falls back on Icon. Add and
 * AddTrack return the portrait itself, so that a maker can chain them onto an icon or an empty
 * portrait.
 */
#include "items/ItemPortrait.h"

#include <map>

#include "engine/base/Reset.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSpecs.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/KindTraits.h"

namespace flonk {
namespace {

std::map<std::string, ItemPortrait::Maker> makers;
const OnReset forgetMakers([] { makers.clear(); });

} // namespace

void ItemPortrait::Register(const std::string& flavor, Maker maker) {
    // A second maker for the same flavour replaces the first.
    makers[flavor] = std::move(maker);
}

ItemPortrait ItemPortrait::Of(const std::string& flavor, const std::string& extra) {
    // Looking up with find keeps an unknown flavour from leaving an empty maker in the table,
    // which would throw when called.
    const auto found = makers.find(flavor);
    return found != makers.end() ? found->second(extra) : Icon(flavor);
}

ItemPortrait ItemPortrait::Icon(const std::string& flavor, float rotation) {
    const ItemThemeManager& theme = GameManager::GetItemThemeManager();
    ItemPortrait portrait;
    const auto add = [&](Sprite sprite) {
        if (sprite)
            portrait.layers.push_back({sprite, rotation});
    };
    // A plain piece and every zap item show here on a gray body.
    if (const KindTraits& traits = TraitsOf(flavor); traits.isZapItem || (traits.hasColor && flavor != "randomitem"))
        add(theme.GetActiveThemeItemColorSprite("gray"));
    // This comes after the gray body because later layers are drawn in front.
    add(theme.GetActiveThemeItemFlavorSprite(flavor));
    return portrait;
}

ItemPortrait& ItemPortrait::Add(const std::string& spriteName, float rotation) {
    if (Sprite::Exists(spriteName))
        layers.push_back({Sprite(spriteName), rotation});
    return *this;
}

ItemPortrait& ItemPortrait::AddTrack(std::span<const ShifterSpec> pieces, const std::string& spritePrefix) {
    // A piece without a picture is skipped, and the pieces after it are still added.
    for (const ShifterSpec& piece : pieces)
        if (const std::string name = spritePrefix + piece.flavor; Sprite::Exists(name))
            track.push_back({{piece.sourceCol, piece.sourceRow}, Sprite(name)});
    return *this;
}

} // namespace flonk
