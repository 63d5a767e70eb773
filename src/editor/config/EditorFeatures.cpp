/*
 * Decides which kinds and tools the editor may offer, by turning a kind into its guarding feature
 * and asking the unlock manager about that feature. The goal menu filters its lists through
 * Offered and the spot menu asks IsFlavorOffered for its entries. No answer is cached here, so a
 * menu made earlier keeps what was unlocked at that time.
 */
#include "editor/config/EditorFeatures.h"

#include <map>
#include <set>

#include "hub/GameManager.h"
#include "hub/unlocks/UnlockableFeatureManager.h"

namespace flonk::editorFeatures {
namespace {

// The feature that unlocks each kind in the editor, named as the unlock packs name it. A kind that no feature
// guards is always offered.
const std::map<std::string, std::string> featureOfFlavor = {
    {"emitter", "spotemitters"},
    {"spawn", "spotspawns"},
    {"grillcascade", "spotgrills"},
    {"grillnocascade", "spotgrills"},
    {"grilltogglecascade", "spottogglegrills"},
    {"blobitem", "blobitems"},
    {"bundleitem", "bundleitems"},
    {"cornerbomb", "cornerbombs"},
    {"cornercombobomb", "cornercombobombs"},
    {"crossbomb", "crossbombs"},
    {"crosscombobomb", "crosscombobombs"},
    {"crystalitem", "crystalitems"},
    {"diagbomb", "diagbombs"},
    {"diagcombobomb", "diagcombobombs"},
    {"discitem", "discitems"},
    {"doublelinebomb", "doublelinebombs"},
    {"doublespotbomb", "doublespotbombs"},
    {"factoryitem", "factoryitems"},
    {"featheritem", "featheritems"},
    {"firecrackerbomb", "firecrackerbombs"},
    {"ghostblocker", "ghostblockers"},
    {"glitterpopper", "glitterpoppers"},
    {"magnetitem", "magnetitems"},
    {"ranklebox", "rankleboxes"},
    {"shellitem", "shellitems"},
    {"sidebomb", "sidebombs"},
    {"sidecombobomb", "sidecombobombs"},
    {"singlelinebomb", "singlelinebombs"},
    {"singlespotbomb", "singlespotbombs"},
    {"slipstickblocker", "slipstickblockers"},
    {"sneakyblocker", "sneakyblockers"},
    {"staritem", "droppableitems"},
    {"trackcar", "trackcars"},
    {"trolley", "trolleys"},
    {"trolleystation", "trolleys"},
    {"twingotitem", "twingotitems"},
    {"zapbug", "zapbugs"},
    {"zapcar", "zapcars"},
    {"zapfillgun", "zapfillguns"},
    {"zapgarage", "zapgarages"},
    {"zapglitter", "glitterpoppers"},
    {"zapgun", "zapguns"},
    {"zapseq", "zapseqs"},
};

} // namespace

// Fixes the category under which the manager is asked, so callers pass the bare feature name.
bool IsUnlocked(const std::string& featureName) {
    return GameManager::GetUnlockableFeatureManager().IsFeatureUnlocked("editorfeature", featureName);
}

std::vector<std::string> Names() {
    // A set, because several kinds can share a feature: both "trolley" and "trolleystation" give
    // "trolleys", which must be listed once. It also yields the sorted order.
    std::set<std::string> names = {"portals", "shifters"}; // the board tools; the rest guard kinds
    for (const auto& entry : featureOfFlavor)
        names.insert(entry.second);
    return {names.begin(), names.end()};
}

bool IsFlavorOffered(const std::string& flavor) {
    const auto found = featureOfFlavor.find(flavor);
    // The lookup comes first, so the manager is not asked about a kind missing from the table. An
    // empty flavor is such a kind and passes.
    return found == featureOfFlavor.end() || IsUnlocked(found->second);
}

std::vector<std::string> Offered(std::vector<std::string> flavors) {
    // Works on its own copy of the list, and erase_if keeps the order of what remains, on which
    // the goal menu relies.
    std::erase_if(flavors, [](const std::string& flavor) { return !IsFlavorOffered(flavor); });
    return flavors;
}

} // namespace flonk::editorFeatures
