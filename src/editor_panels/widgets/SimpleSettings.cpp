/*
 * Reads and rewrites an item's settings text, choosing the settings type by the item's flavour. A
 * stage count is changed by parsing the text, replacing one field and writing it out again, while
 * a pellet always gets a fresh text. Ask ItemIsStaged before using the stage functions: they treat
 * any flavour other than "zapbug" and "crystalitem" as a slipstickblocker.
 */
#include "editor_panels/widgets/SimpleSettings.h"

#include "editor_panels/FlavorLists.h"
#include "items/blockers/SlipStickBlockerItem.h"
#include "items/bombs/AimedBombs.h"
#include "items/devices/ZapBugItem.h"
#include "items/pieces/CrystalItem.h"
#include "items/shared/PelletExtraSpec.h"

namespace flonk::simpleSettings {
namespace {

// Kind must offer a nested ExtraSpec with a stageCount and a static ParseExtraSpec. The other
// fields of the spec pass through unchanged.
template <class Kind>
std::string Restaged(const std::string& itemExtra, unsigned stageCount) {
    typename Kind::ExtraSpec spec = Kind::ParseExtraSpec(itemExtra);
    spec.stageCount = stageCount;
    return ToJson(spec);
}

} // namespace

bool ItemIsStaged(const std::string& itemFlavor) {
    return itemFlavor == "crystalitem" || itemFlavor == "slipstickblocker" || itemFlavor == "zapbug";
}

unsigned GetItemStageCount(const std::string& itemFlavor, const std::string& itemExtra) {
    if (itemFlavor == "zapbug")
        return ZapBugItem::ParseExtraSpec(itemExtra).stageCount;
    return itemFlavor == "crystalitem" ? CrystalItem::ParseExtraSpec(itemExtra).stageCount
                                       : SlipStickBlockerItem::ParseExtraSpec(itemExtra).stageCount;
}

std::vector<std::string> GetPelletFlavors(const std::string& itemFlavor) {
    if (itemFlavor.ends_with("bomb"))
        return flavorLists::BombPellets();
    return itemFlavor == "discitem" ? flavorLists::DiscPellets() : flavorLists::Flavors();
}

std::string WithStageCount(const std::string& itemFlavor, unsigned stageCount, const std::string& itemExtra) {
    if (itemFlavor == "zapbug")
        return Restaged<ZapBugItem>(itemExtra, stageCount);
    return itemFlavor == "crystalitem" ? Restaged<CrystalItem>(itemExtra, stageCount)
                                       : Restaged<SlipStickBlockerItem>(itemExtra, stageCount);
}

std::string WithPellet(const std::string& itemFlavor, const std::string& pelletFlavor) {
    // No pellet means an empty text, not a spec with an empty flavour in it.
    if (pelletFlavor.empty())
        return "";
    // The prefix picks the spec type. The old settings are not passed in, so any earlier
    // cabooseRotation is replaced by "random".
    if (itemFlavor.starts_with("single"))
        return ToJson(SingleAimExtraSpec{.cabooseRotation = "random", .pelletFlavor = pelletFlavor});
    if (itemFlavor.starts_with("double"))
        return ToJson(DoubleAimExtraSpec{.cabooseRotation = "random", .pelletFlavor = pelletFlavor});
    return ToJson(PelletExtraSpec{pelletFlavor});
}

} // namespace flonk::simpleSettings
