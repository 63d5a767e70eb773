/*
 * Keeps one theme's template and picture names in three maps and resolves them on request. Fields
 * has to fill the maps before ShareWith runs, since sharing only completes entries that exist.
 */
#include "hub/themes/ItemThemeData.h"

#include "engine/data/Json.h"
#include "engine/scene/Templates.h"
#include "hub/themes/ItemVocabulary.h"

namespace flonk {
namespace {

constexpr std::pair<std::string_view, std::string_view> colorFields[] = {
    {"red", "itemColorRedSprite"},     {"orange", "itemColorOrangeSprite"}, {"yellow", "itemColorYellowSprite"},
    {"green", "itemColorGreenSprite"}, {"blue", "itemColorBlueSprite"},     {"purple", "itemColorPurpleSprite"},
    {"white", "itemColorWhiteSprite"}, {"gray", "itemColorGraySprite"},
};

// An absent key and a blank name both give an empty view; a found name is a view into the map.
std::string_view NameFor(const std::map<std::string_view, std::string>& names, std::string_view key) {
    const auto found = names.find(key);
    return found == names.end() ? std::string_view() : found->second;
}

} // namespace

const ObjectTemplate* ItemThemeData::GetItemTemplate(const std::string& itemFlavor) const {
    return Templates::Find(NameFor(templateNames, itemFlavor));
}

Sprite ItemThemeData::GetItemColorSprite(const std::string& colorString) const {
    // "random" has no entry among the colours: it borrows the picture of the "randomitem" kind.
    return colorString == "random" ? GetItemFlavorSprite("randomitem") : Sprite(NameFor(colorSpriteNames, colorString));
}

Sprite ItemThemeData::GetItemFlavorSprite(const std::string& itemFlavor) const {
    const std::string_view name = NameFor(flavorSpriteNames, itemFlavor);
    // A name without a picture gives an empty sprite, which callers can test for.
    return Sprite::Exists(name) ? Sprite(name) : Sprite();
}

void ItemThemeData::ShareWith(const ItemThemeData& defaultTheme) {
    if (!sharesDefaultPieces)
        return;
    // A name blank in both themes stays blank, and running this on the default theme itself
    // changes nothing.
    for (const auto names :
         {&ItemThemeData::templateNames, &ItemThemeData::colorSpriteNames, &ItemThemeData::flavorSpriteNames})
        for (auto& [key, name] : this->*names)
            if (name.empty())
                name = NameFor(defaultTheme.*names, key);
}

void ItemThemeData::Fields(FieldVisitor& field) {
    field("itemThemeName", itemThemeName);
    field("sharesDefaultPieces", sharesDefaultPieces);
    // Indexing makes an entry even for a blank field, which is what lets ShareWith find it later.
    // The map keys are views, so the vocabulary's text must outlive the theme.
    for (const ItemKind& kind : ItemKinds())
        if (!kind.templateField.empty())
            field(kind.templateField, templateNames[kind.flavor]);
    for (const auto& [color, key] : colorFields)
        field(key, colorSpriteNames[color]);
    for (const ItemKind& kind : ItemKinds())
        if (!kind.spriteField.empty())
            field(kind.spriteField, flavorSpriteNames[kind.flavor]);
}

} // namespace flonk
