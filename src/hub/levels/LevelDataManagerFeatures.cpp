/*
 * Works out which features a level uses beyond the basic ones, which flavours are named inside an
 * item's settings, and how long a track car race is. GetLevelUnlockableFeatureList builds a
 * FeatureList, whose constructor walks through the level's parts and passes each name through Add.
 * For items it calls back into the manager's static functions, which read the settings as JSON
 * through ItemSettings. Nothing here touches the manager's state, so the results depend on the
 * arguments alone.
 */
#include <algorithm>
#include <set>

#include "engine/data/Json.h"
#include "engine/data/Text.h"
#include "hub/levels/LevelDataManager.h"

namespace flonk {
namespace {

using Names = std::vector<std::string>;

// What every player knows from the first chapter, and so is never a feature.
const std::set<std::string> basicNames{"score",  "red",     "orange",   "yellow", "green", "blue",
                                       "purple", "blocker", "passthru", "symbol", "azap",  "dzap",
                                       "hvzap",  "hzap",    "szap",     "tzap",   "vzap",  "randomitem"};

// Kinds whose settings name one pellet under pelletFlavor. For a kind that is not listed
// GetExtraPelletFlavor gives an empty text; the zapgun, with its five pellet keys, is handled
// apart.
const std::set<std::string> singlePelletKinds{
    "cornerbomb",      "crossbomb",     "diagbomb",       "sidebomb",       "cornercombobomb", "crosscombobomb",
    "diagcombobomb",   "sidecombobomb", "singlelinebomb", "doublelinebomb", "singlespotbomb",  "doublespotbomb",
    "firecrackerbomb", "discitem",      "factoryitem",    "trolley",        "zapfillgun"};

// The few keys of an item's settings that the library looks at. Each kind of item reads its own settings in full.
struct ItemSettings {
    std::string itemFlavor;
    // The held item's own settings, as a text inside the text, which takes a second Parse to read.
    std::string itemExtra;
    std::string pelletFlavor;
    std::string pelletTopFlavor;
    std::string pelletBottomFlavor;
    std::string pelletLeftFlavor;
    std::string pelletRightFlavor;
    unsigned lapCount = 0;

    // An empty or unreadable text gives what the items themselves fall back on.
    static ItemSettings Parse(const std::string& extra) {
        ItemSettings settings;
        // A failed parse discards whatever was read. Since "randomitem" is a basic name, Add then
        // drops it, and a bundle with unreadable settings adds no feature beyond itself.
        return FromJson(extra, settings) ? settings : ItemSettings{.itemFlavor = "randomitem", .lapCount = 5};
    }

    void Fields(FieldVisitor& field) {
        field("itemFlavor", itemFlavor);
        field("itemExtra", itemExtra);
        field("pelletFlavor", pelletFlavor);
        field("pelletTopFlavor", pelletTopFlavor);
        field("pelletBottomFlavor", pelletBottomFlavor);
        field("pelletLeftFlavor", pelletLeftFlavor);
        field("pelletRightFlavor", pelletRightFlavor);
        field("lapCount", lapCount);
    }
};

bool HoldsAnItem(const std::string& itemFlavor) {
    return itemFlavor == "bundleitem" || itemFlavor == "locktranslucent";
}

// Gathers a level's features in the order in which they are first met.
class FeatureList {
public:
    explicit FeatureList(const LevelData& level) {
        for (const LevelGoalSpec& goal : level.Goals())
            Add(goal.flavor);
        if (!level.portalSpecs.empty())
            Add("portal");
        if (!level.shifterSpecs.empty())
            Add("shifter");
        AddEmitters(level.emitterSpecs);
        AddSpots(level.spotSpecs);
        for (const ItemSpec& item : level.itemSpecs)
            AddItem(item, level.IsVersus());
    }

    Names names;

private:
    void Add(const std::string& name) {
        // Keeps out empty names, basic names in whatever letter case, and repeats. "Red" is
        // dropped as basic, while a name that passes is stored as it was written.
        if (!name.empty() && !basicNames.contains(Text::ToLower(name)) && std::ranges::count(names, name) == 0)
            names.push_back(name);
    }

    void AddAll(const Names& more) {
        for (const std::string& name : more)
            Add(name);
    }

    void AddEmitters(const std::vector<EmitterSpec>& emitters) {
        bool anySpawns = false;
        bool anyCustom = false;
        for (const EmitterSpec& emitter : emitters) {
            for (const EmitItemSpec& item : emitter.emitItemSpecs)
                Add(item.flavor);
            // A spawning emitter counts only as such, even if it has a colour. One with neither
            // colour nor items sets no flag, so a level that merely spells out plain emitters does
            // not get "emitters".
            if (emitter.flavor == "spawn")
                anySpawns = true;
            else if (!emitter.color.empty() || !emitter.emitItemSpecs.empty())
                anyCustom = true;
        }
        if (anySpawns)
            Add("spawnspots");
        if (anyCustom)
            Add("emitters");
    }

    void AddSpots(const std::vector<SpotSpec>& spots) {
        bool anyMissing = false;
        for (const SpotSpec& spot : spots) {
            Add(spot.flavor);
            // Add has just skipped both flavours as basic names; whatever their number, they are
            // reported once, as "missingspots".
            anyMissing |= spot.flavor == "blocker" || spot.flavor == "passthru";
        }
        if (anyMissing)
            Add("missingspots");
    }

    void AddItem(const ItemSpec& item, bool isVersusLevel) {
        Add(item.flavor);
        // Without settings only the item's own flavour counts, and the special cases below,
        // ranklebox and trackcar included, are skipped.
        if (item.extra.empty())
            return;
        AddAll(LevelDataManager::GetExtraItemFlavorList(item.flavor, item.extra));
        // Looks one level deeper. For a bundle that holds a zapgun, the call above gives "zapgun"
        // and this one gives the pellets in the zapgun's own settings. A bundle within the bundle
        // still gives the flavour it holds, but not the pellets of that item.
        if (HoldsAnItem(item.flavor)) {
            const ItemSettings held = ItemSettings::Parse(item.extra);
            AddAll(LevelDataManager::GetExtraItemFlavorList(held.itemFlavor, held.itemExtra));
        } else if (item.flavor == "ranklebox") {
            // These four are fixed and not read from the settings.
            AddAll({"blobitem", "breakdownblocker", "featheritem", "shellitem"});
        } else if (item.flavor == "trackcar" && isVersusLevel) {
            Add("trackcarrace");
        }
    }
};

} // namespace

Names LevelDataManager::GetLevelUnlockableFeatureList(const LevelData& levelData) {
    return FeatureList(levelData).names;
}

Names LevelDataManager::GetExtraItemFlavorList(const std::string& itemFlavor, const std::string& itemExtra) {
    if (HoldsAnItem(itemFlavor))
        return {ItemSettings::Parse(itemExtra).itemFlavor};
    return GetExtraPelletFlavorList(itemFlavor, itemExtra);
}

Names LevelDataManager::GetExtraPelletFlavorList(const std::string& itemFlavor, const std::string& itemExtra) {
    if (itemFlavor == "zapgun") {
        const ItemSettings gun = ItemSettings::Parse(itemExtra);
        // Keys without a pellet stay in the list as empty texts. Add filters them out, but another
        // caller has to expect them.
        return {gun.pelletFlavor, gun.pelletTopFlavor, gun.pelletBottomFlavor, gun.pelletLeftFlavor,
                gun.pelletRightFlavor};
    }
    const std::string pelletFlavor = GetExtraPelletFlavor(itemFlavor, itemExtra);
    return pelletFlavor.empty() ? Names{} : Names{pelletFlavor};
}

std::string LevelDataManager::GetExtraPelletFlavor(const std::string& itemFlavor, const std::string& itemExtra) {
    // Empty for a kind outside the set, and also for settings that name no pellet or cannot be
    // read.
    return singlePelletKinds.contains(itemFlavor) ? ItemSettings::Parse(itemExtra).pelletFlavor : "";
}

unsigned LevelDataManager::GetVersusTrackCarLevelDataLapCount(const LevelData& levelData) {
    if (!levelData.IsVersus())
        return 0;
    std::vector<unsigned> laps;
    // A car with empty settings is counted too, with the fallback of five laps.
    for (const ItemSpec& item : levelData.itemSpecs)
        if (item.flavor == "trackcar")
            laps.push_back(ItemSettings::Parse(item.extra).lapCount);
    if (laps.size() != 2)
        return 0;
    // The shorter race wins, so 3 and 5 laps give 3. A 0 from the first car is passed over, so 0
    // and 4 give 4.
    return laps[0] == 0 ? laps[1] : std::min(laps[0], laps[1]);
}

} // namespace flonk
