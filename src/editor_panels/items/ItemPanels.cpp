/*
 * Ties each item flavor in a fixed table to a function that builds its settings panel. Entry makes
 * the table's rows, fixing the panel's class at compile time and hiding it behind a common
 * function type. AddItemPanel looks a flavor up and runs its function, so a new kind of item needs
 * just one more row.
 */
#include "editor_panels/items/ItemPanels.h"

#include "editor_panels/items/ConfigAimedBombItemUI.h"
#include "editor_panels/items/ConfigBreakdownBlockerItemUI.h"
#include "editor_panels/items/ConfigFactoryItemUI.h"
#include "editor_panels/items/ConfigGhostBlockerItemUI.h"
#include "editor_panels/items/ConfigSneakyBlockerItemUI.h"
#include "editor_panels/items/ConfigZapBugItemUI.h"
#include "editor_panels/items/ConfigZapCarItemUI.h"
#include "editor_panels/items/ConfigZapFillGunItemUI.h"
#include "editor_panels/items/ConfigZapGarageItemUI.h"
#include "editor_panels/items/ConfigZapGunItemUI.h"
#include "editor_panels/items/ConfigZapSeqItemUI.h"

namespace flonk {
namespace {

struct ItemPanel {
    std::string flavor;
    std::function<Ref<ConfigItemUI>(Node& parent)> add;
};

// The closure captures by copy, because it outlives this call and its parameters. The panel's
// constructor gets the flavor first and then the extra arguments, such as a Wording.
template <class Panel, class... Args>
ItemPanel Entry(std::string flavor, std::string name, Args... args) {
    return {flavor, [=](Node& parent) { return parent.Add<Panel>(name, flavor, args...); }};
}

using Wording = choices::PelletWording;

// Filled during static initialization, so AddItemPanel must not be called from another file's
// static initializer.
const ItemPanel itemPanels[] = {
    Entry<ConfigBreakdownBlockerItemUI>("breakdownblocker", "configBreakdownBlockerPanel"),
    Entry<ConfigSneakyBlockerItemUI>("sneakyblocker", "configSneakyBlockerPanel"),
    Entry<ConfigGhostBlockerItemUI>("ghostblocker", "configGhostBlockerPanel"),
    Entry<ConfigFactoryItemUI>("factoryitem", "configFactoryPanel"),
    Entry<ConfigZapBugItemUI>("zapbug", "configZapBugPanel"),
    Entry<ConfigZapCarItemUI>("zapcar", "configZapCarPanel"),
    Entry<ConfigZapGarageItemUI>("zapgarage", "configZapGaragePanel"),
    Entry<ConfigZapGunItemUI>("zapgun", "configZapGunPanel"),
    Entry<ConfigZapFillGunItemUI>("zapfillgun", "configZapFillGunPanel"),
    Entry<ConfigZapSeqItemUI>("zapseq", "configZapSeqPanel"),
    Entry<ConfigSingleLineBombItemUI>("singlelinebomb", "configSingleLineBombPanel",
                                      Wording{"standard", "fires a line of"}),
    Entry<ConfigSingleSpotBombItemUI>("singlespotbomb", "configSingleSpotBombPanel",
                                      Wording{"standard", "fires a single", "zap", false}),
    Entry<ConfigDoubleLineBombItemUI>("doublelinebomb", "configDoubleLineBombPanel",
                                      Wording{"standard", "fires two lines of"}),
    Entry<ConfigDoubleSpotBombItemUI>("doublespotbomb", "configDoubleSpotBombPanel",
                                      Wording{"standard", "fires a pair of"}),
};

} // namespace

Ref<ConfigItemUI> AddItemPanel(Node& parent, const std::string& itemFlavor) {
    // An exact, linear match on the flavor field: "zapgun" passes over eight rows before it
    // reaches its own at index 7. Were a flavor listed twice, the earlier row would win.
    const auto found = std::ranges::find(itemPanels, itemFlavor, &ItemPanel::flavor);
    return found != std::end(itemPanels) ? found->add(parent) : nullptr;
}

} // namespace flonk
