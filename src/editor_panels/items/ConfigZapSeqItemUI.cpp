/*
 * Edits a sequence of up to five zaps and the order in which they are taken. The spec stores
 * flavours and colours as two comma-separated lists, matched by position. Show spreads them over
 * five pickers, and Read gathers the filled pickers into lists again.
 */
#include "editor_panels/items/ConfigZapSeqItemUI.h"

#include "editor/EditBoard.h"
#include "editor_panels/widgets/ConfigItemPanelUI.h"
#include "editor_panels/widgets/PanelParts.h"
#include "engine/data/Text.h"

namespace flonk {
namespace {

using Names = std::vector<std::string>;

constexpr int slotCount = 5;
// The empty flavour lets a slot be left unused.
const Names seqFlavors{"hzap", "vzap", "azap", "hvzap", "dzap", ""};
const Names seqColors{"random", "red", "orange", "yellow", "green", "blue", "purple"};

// Makes exactly five entries: "hzap,vzap" with an empty filler gives those two and three empty
// ones, and a sixth entry would be cut off.
Names Slots(const std::string& stored, const std::string& whenEmpty, const std::string& filler) {
    Names entries = Text::Split(stored.empty() ? whenEmpty : stored, ',');
    entries.resize(slotCount, filler);
    return entries;
}

} // namespace

ConfigZapSeqItemUI::ConfigZapSeqItemUI(std::string itemFlavor) : ConfigKindUI(std::move(itemFlavor)) {
    seqTraversalPanel = AddChoice("seqTraversal", "sequence",
                                  {{"in order", Localize("in order"), Sprite("editor/arrow"), -90},
                                   {"random", Localize("random"), Icon("shuffle")}});
    // Counts from 1 for the names and captions; the picker of slot 1 is configSeqItems[0].
    for (int slot = 1; slot <= slotCount; ++slot) {
        const auto entry = Ui(this).Panel("slot" + std::to_string(slot));
        panelParts::MakeEntry(*entry);
        panelParts::Caption(entry, "")->SetText(Localize("zap") + " " + std::to_string(slot));
        configSeqItems.push_back(
            entry.Add<ConfigItemPanelUI>("configSeqItem", seqColors).OnChange(this, [this] { ControlChanged(); }));
    }
}

void ConfigZapSeqItemUI::Show(const Spec& spec) {
    seqTraversalPanel->SetValue(spec.isRandomSeq ? "random" : "in order");
    const Names flavors = Slots(spec.itemFlavorSeq, Spec::defaultItemFlavorSeq, "");
    // Missing colours become random, so a short colour list still gives each flavour a colour.
    const Names colors = Slots(spec.itemColorSeq, Spec::defaultItemColorSeq, "random");
    for (int slot = 0; slot < slotCount; ++slot)
        configSeqItems[slot]->Init({flavors[slot], colors[slot]}, editBoard, seqFlavors);
}

ZapSeqItemExtraSpec ConfigZapSeqItemUI::Read() const {
    Names flavors;
    Names colors;
    for (const auto& picker : configSeqItems) {
        const PickedItem item = picker->GetItem();
        // Unused slots are skipped in both lists, which keeps them matched but closes gaps: zaps
        // in slots 1 and 3 come back in slots 1 and 2.
        if (item.flavor.empty())
            continue;
        // For a random zap the picker gives "randomitem" as the flavour and the zap's own flavour
        // as the colour. So {"randomitem", "hzap"} is stored as flavour hzap, colour random.
        const bool isRandom = item.flavor == "randomitem";
        flavors.push_back(isRandom ? item.color : item.flavor);
        colors.push_back(isRandom ? "random" : item.color);
    }
    // With no slot filled the default sequence is stored. The traversal is set afterwards, so it
    // holds in both cases.
    Spec spec = flavors.empty() ? Spec::Default() : Spec{Text::Join(flavors, ","), Text::Join(colors, ",")};
    spec.isRandomSeq = seqTraversalPanel->GetValue() == "random";
    return spec;
}

} // namespace flonk
