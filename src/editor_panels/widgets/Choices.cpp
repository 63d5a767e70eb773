/*
 * Builds lists of Choice records that pair a stored value with its label, picture, rotation and
 * description. The functions return a fresh list and keep no state between calls. Texts pass
 * through Localize during the call, so a list made earlier does not follow a later change of
 * language.
 */
#include "editor_panels/widgets/Choices.h"

#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/Sides.h"
#include "kit/Icon.h"

namespace flonk::choices {
namespace {

Choice NoTurn() {
    return {"", Localize("none")};
}

// The prefix decides the picture: "cw45" starts with "cw" and gets the clockwise one, while
// "ccw45" starts with "cc" and falls through to the other. A new value has to keep to this scheme.
Choice Turn(const std::string& value, const std::string& english, const std::string& description) {
    const Sprite picture = value == "random"
                               ? Icon("shuffle")
                               : Sprite(value.starts_with("cw") ? "editor/clockwise" : "editor/counterclockwise");
    return {value, Localize(english), picture, 0, description};
}

Choice RandomAngle() {
    return {"-1", Localize("random"), Icon("shuffle")};
}

} // namespace

Choices Directions(const std::vector<std::string>& names) {
    Choices list;
    // The parsed side is dereferenced unchecked, so the names must be ones that ParseSide knows.
    // Its number counts quarter turns: a side numbered 1 rotates the arrow by -90.
    for (const std::string& name : names)
        list.push_back({name, Localize(name), Sprite("editor/arrow"), -90.0f * static_cast<int>(*ParseSide(name))});
    return list;
}

Choices QuarterTurns() {
    const std::string quarter = Localize("rotates a quarter turn after each move");
    return {NoTurn(), Turn("cw", "clockwise", quarter), Turn("ccw", "counter clockwise", quarter),
            Turn("random", "random", quarter)};
}

Choices BombTurns() {
    const std::string eighth = Localize("rotates an eighth turn after each move");
    const std::string quarter = Localize("rotates a quarter turn after each move");
    // "random" is the same stored value as in QuarterTurns, but here it is described as an eighth
    // turn.
    return {NoTurn(),
            Turn("cw45", "clockwise 45", eighth),
            Turn("cw90", "clockwise 90", quarter),
            Turn("ccw45", "counter clockwise 45", eighth),
            Turn("ccw90", "counter clockwise 90", quarter),
            Turn("random", "random 45", eighth)};
}

Choices BombOffsets() {
    Choices list;
    // Gives eight entries, 0 to 315. The stored number is positive and the rotation negative: "45"
    // draws the arrow at -45.
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const std::string number = std::to_string(degrees);
        list.push_back({number, number, Sprite("editor/arrow"), static_cast<float>(-degrees)});
    }
    list.push_back(RandomAngle());
    return list;
}

Choices BombSpreads() {
    Choices list;
    // The number serves as value, label and end of the sprite's name, as in "editor/spread90".
    for (const std::string number : {"45", "90", "135", "180"})
        list.push_back({number, number, Sprite("editor/spread" + number)});
    list.push_back(RandomAngle());
    return list;
}

Choices Pellets(const std::vector<std::string>& flavors, const PelletWording& wording) {
    const auto describe = [&](const std::string& noun) {
        return wording.lead.empty() ? "" : Localize(wording.lead) + " " + noun;
    };
    Choices list;
    for (const std::string& flavor : flavors) {
        // The empty flavour has no item name to look up, so its label and noun come from the
        // wording. For the others isPlural affects only the description.
        if (flavor.empty())
            list.push_back({"", Localize(wording.plainLabel), Icon("bolt"), 0, describe(Localize(wording.plainNoun))});
        else
            list.push_back({flavor, ItemThemeManager::GetItemDisplayName(flavor, true),
                            GameManager::GetItemThemeManager().GetActiveThemeItemSmallFlavorSprite(flavor), 0,
                            describe(ItemThemeManager::GetItemDisplayName(flavor, wording.isPlural))});
    }
    return list;
}

} // namespace flonk::choices
