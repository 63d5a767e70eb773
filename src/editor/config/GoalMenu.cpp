/*
 * Builds the list of goals once, in the constructor, through a run of calls to Offer. Offer drops
 * the locked kinds and stores the rest with a display name and a flag that GoalCheck later reads
 * to word a shortage. The order of the calls is the order of the menu.
 */
#include "editor/config/GoalMenu.h"

#include <algorithm>

#include "board/Board.h"
#include "editor/config/EditorFeatures.h"
#include "hub/language/Localize.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {
namespace {

constexpr bool turnsUp = true;
constexpr bool placed = false;

// Settles three goals with texts of their own before the item themes are asked for a name.
std::string GetGoalDisplayName(const std::string& goalFlavor) {
    if (goalFlavor == "zapseq")
        return Localize("fire zap sequencers");
    if (goalFlavor == "zapspots")
        return Localize("zap spots");
    if (goalFlavor == "zapglitter")
        return Localize("zap glitter items");
    return ItemThemeManager::GetItemGoalDisplayName(goalFlavor, true);
}

} // namespace

// The goal menu, in the order that players know: keep it.
GoalMenu::GoalMenu() {
    // The feature table has no entry for "score" or "zapspots", so these two are offered whatever
    // is unlocked.
    Offer({"score", "zapspots", "grillcascade", "grillnocascade", "grilltogglecascade"}, placed);
    // Rankle boxes can bring breakdown blockers into play, so the flag depends on whether those
    // boxes are unlocked.
    Offer({"breakdownblocker"}, editorFeatures::IsFlavorOffered("ranklebox") ? turnsUp : placed);
    Offer({"locktranslucent"}, placed);
    Offer(Board::GetBaseItemColors(), turnsUp);
    Offer({"tzap", "hzap", "vzap", "azap", "hvzap", "dzap", "szap"}, turnsUp);
    Offer({"diagbomb", "zapgun", "staritem", "blobitem", "sidebomb", "featheritem", "shellitem", "ranklebox"}, turnsUp);
    Offer({"magnetitem"}, placed);
    Offer({"discitem"}, turnsUp);
    Offer({"zapfillgun", "zapcar"}, placed);
    Offer({"cornerbomb", "crossbomb"}, turnsUp);
    Offer({"trackcar", "sneakyblocker", "trolley"}, placed);
    Offer({"diagcombobomb", "sidecombobomb", "cornercombobomb", "crosscombobomb"}, turnsUp);
    Offer({"bundleitem", "factoryitem"}, placed);
    Offer({"crystalitem", "doublelinebomb", "doublespotbomb", "singlelinebomb", "singlespotbomb"}, turnsUp);
    Offer({"twingotitem", "slipstickblocker", "zapgarage"}, turnsUp);
    Offer({"zapseq", "glitterpopper", "zapglitter", "ghostblocker"}, placed);
    Offer({"zapbug", "firecrackerbomb"}, turnsUp);
}

// One call gives its whole group the same flag, so a kind with the other flag needs a call of its
// own.
void GoalMenu::Offer(const std::vector<std::string>& goalFlavors, bool isDynamicItem) {
    for (const std::string& flavor : editorFeatures::Offered(goalFlavors))
        goalConfigs.push_back({flavor, GetGoalDisplayName(flavor), isDynamicItem});
}

const GoalConfig* GoalMenu::Find(const std::string& goalFlavor) const {
    // The pointer leads into the menu's own list, which stays unchanged after construction, so it
    // must not outlive the menu.
    const auto found = std::ranges::find(goalConfigs, goalFlavor, &GoalConfig::goalFlavor);
    return found != goalConfigs.end() ? &*found : nullptr;
}

} // namespace flonk
