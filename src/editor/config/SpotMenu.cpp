/*
 * Holds the full list of menu entries and copies the unlocked ones into each menu. Indexes count
 * within that copy, so they hold for one menu and can differ in another made after an unlock.
 * GetConfigFlavor searches the full list instead, so a cell with a locked kind still finds its
 * entry.
 */
#include "editor/config/SpotMenu.h"

#include <algorithm>

#include "editor/config/EditorFeatures.h"

namespace flonk {
namespace {

// The prefix keeps spot entries apart from item entries: "spawn" becomes "spotspawn", with no
// item.
SpotConfig SpotEntry(const std::string& flavor) {
    return {.configFlavor = "spot" + flavor, .spotFlavor = flavor};
}

SpotConfig ItemEntry(const std::string& flavor) {
    return {.configFlavor = "item" + flavor, .itemFlavor = flavor};
}

// The spot menu, in the order that players know: keep it.
const std::vector<SpotConfig> allEntries = {
    {.configFlavor = "spotempty"},
    SpotEntry("blocker"),
    SpotEntry("passthru"),
    SpotEntry("emitter"),
    SpotEntry("spawn"),
    SpotEntry("grillcascade"),
    SpotEntry("grillnocascade"),
    SpotEntry("grilltogglecascade"),
    ItemEntry("breakdownblocker"),
    ItemEntry("locktranslucent"),
    ItemEntry("zapgun"),
    ItemEntry("zapfillgun"),
    ItemEntry("zapcar"),
    ItemEntry("trackcar"),
    ItemEntry("sneakyblocker"),
    ItemEntry("trolley"),
    ItemEntry("trolleystation"),
    {.configFlavor = "itembundle", .itemFlavor = "bundleitem"},
    {.configFlavor = "itemfactory", .itemFlavor = "factoryitem"},
    ItemEntry("doublelinebomb"),
    ItemEntry("doublespotbomb"),
    ItemEntry("singlelinebomb"),
    ItemEntry("singlespotbomb"),
    ItemEntry("zapgarage"),
    ItemEntry("zapseq"),
    ItemEntry("ghostblocker"),
    ItemEntry("zapbug"),
    {.configFlavor = "itemsymbol", .itemFlavor = "symbol", .itemColor = "red"},
};

} // namespace

SpotMenu::SpotMenu() {
    // Both kinds must be offered. The one that an entry leaves empty has no guard and passes, so
    // "spotempty" and "itemsymbol" are in the menu whatever is locked.
    for (const SpotConfig& entry : allEntries)
        if (editorFeatures::IsFlavorOffered(entry.spotFlavor) && editorFeatures::IsFlavorOffered(entry.itemFlavor))
            entries.push_back(entry);
}

std::optional<int> SpotMenu::IndexOf(const std::string& configFlavor) const {
    const auto found = std::ranges::find(entries, configFlavor, &SpotConfig::configFlavor);
    if (found == entries.end())
        return {};
    return static_cast<int>(found - entries.begin());
}

std::string SpotMenu::GetConfigFlavor(const std::string& spotFlavor, const std::string& itemFlavor) {
    // An empty spot kind would match "spotempty" here and hide the item, so it is passed over.
    // With no item either, the second search finds "spotempty" by its empty item. A spawn spot
    // holding a zap gun gives "spotspawn"; a "staritem" on a plain spot matches nothing and gives
    // "itemsymbol".
    const auto bySpot = std::ranges::find(allEntries, spotFlavor, &SpotConfig::spotFlavor);
    if (!spotFlavor.empty() && bySpot != allEntries.end())
        return bySpot->configFlavor;
    const auto byItem = std::ranges::find(allEntries, itemFlavor, &SpotConfig::itemFlavor);
    return byItem != allEntries.end() ? byItem->configFlavor : "itemsymbol";
}

} // namespace flonk
