/*
 * Keeps two registries by flavor and answers which looks a kind has: a registered Maker decides
 * alone, and otherwise each colour is paired with each of the settings.
 */
#include "items/ItemLooks.h"

#include <map>

#include "board/Board.h"
#include "engine/base/Reset.h"
#include "hub/themes/KindTraits.h"

namespace flonk {
namespace {

std::map<std::string, ItemLooks::Maker> makers;
std::map<std::string, std::pair<ItemLooks::SettingsMaker, int>> settingsMakers;
// After a reset both registries are empty, and Of falls back to colours alone until kinds register
// again.
const OnReset forgetMakers([] {
    makers.clear();
    settingsMakers.clear();
});

} // namespace

void ItemLooks::Register(const std::string& flavor, Maker maker) {
    makers[flavor] = std::move(maker);
}

void ItemLooks::RegisterSettings(const std::string& flavor, SettingsMaker maker, int span) {
    settingsMakers[flavor] = {std::move(maker), span};
}

std::vector<ItemLook> ItemLooks::Of(const std::string& flavor, Cell at) {
    if (const auto found = makers.find(flavor); found != makers.end())
        return found->second(at);

    // Every colour that a level can ask for, and the one that it draws in play.
    std::vector<std::string> colors{""};
    if (TraitsOf(flavor).hasColor) {
        colors = Board::GetBaseItemColors();
        colors.push_back("random");
    }
    std::vector<std::string> settings;
    int span = 1;
    if (const auto found = settingsMakers.find(flavor); found != settingsMakers.end()) {
        settings = found->second.first(at);
        span = found->second.second;
    }
    // Without this one entry the inner loop would never run, and a kind without settings would
    // have no look. Five base colours and no settings give six looks, "random" included.
    if (settings.empty())
        settings.push_back("");

    std::vector<ItemLook> looks;
    for (const std::string& color : colors)
        for (const std::string& extra : settings)
            looks.push_back({color, extra, span});
    return looks;
}

} // namespace flonk
