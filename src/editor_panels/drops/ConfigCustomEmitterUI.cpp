/*
 * Keeps the settings of a custom emitter in its widgets: UpdateConfig fills the toggles and rows,
 * and the getters turn them back into a filter string and a list of specs. Adding or removing a
 * row changes the container, then refreshes the add button and plays a sound. UpdateConfig has to
 * run before the buttons are used, as it supplies the board that plays it.
 */
#include "editor_panels/drops/ConfigCustomEmitterUI.h"

#include "board/Emitter.h"
#include "editor/EditBoard.h"
#include "editor_panels/drops/EditEmitterItemPanelUI.h"
#include "editor_panels/widgets/ColorTogglesUI.h"
#include "editor_panels/widgets/PanelParts.h"
#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "hub/themes/ItemVocabulary.h"

namespace flonk {

ConfigCustomEmitterUI::ConfigCustomEmitterUI(EmitterKind kind) : Widget(Layout::Column(panelParts::gap)), kind(kind) {
    const auto ui = Ui(this);
    panelParts::Caption(ui, "plain items");
    colorToggles = ui.Add<ColorTogglesUI>("colorToggles", "symbol", 44.0f);
    panelParts::Caption(ui, "special items");
    itemPanelContainer = ui.Column(panelParts::gap).Named("itemPanelContainer");
    specialItemAddPanel = panelParts::Button(ui, "specialItemAddButton", "add special item", "plus", palette::green)
                              .OnClick({this, &ConfigCustomEmitterUI::SpecialItemAddButtonPressed});
}

void ConfigCustomEmitterUI::UpdateConfig(const EmitterConfig& emitterConfig, Ref<EditBoard> board) {
    // Set before the loop below, because AddSpecialItem hands it to each row.
    editBoard = board;
    const std::string& filter = emitterConfig.emitterColor;
    colorToggles->SetColors(filter.empty() ? std::vector(playableColors.begin(), playableColors.end())
                                           : Text::Split(filter, '.'));

    ClearSpecialItems();
    for (const EmitItemSpec& spec : emitterConfig.emitItemSpecList) {
        // Six specs fill four rows and the fifth ends the loop, so the last two are not in the
        // list that the getter later reads from the rows.
        if (itemPanelContainer->ChildCount() == maxSpecialItemCount) {
            Log("{}.UpdateConfig too many special items, ignoring extras",
                kind == EmitterKind::Drop ? "EditEmitterPopoverUI" : "ConfigCustomEmitterXtdUI");
            break;
        }
        AddSpecialItem(spec);
    }
    UpdateAddPanel();
}

std::string ConfigCustomEmitterUI::GetEmitterColor() const {
    const std::vector<std::string> colors = colorToggles->GetColors();
    // Asked before the join, since joining no names gives the empty string, which stands for all
    // colours.
    if (colors.empty() && kind == EmitterKind::Spawn)
        return "none";
    return colors.size() == playableColors.size() ? "" : Text::Join(colors, ".");
}

std::vector<EmitItemSpec> ConfigCustomEmitterUI::GetEmitItemSpecList() const {
    std::vector<EmitItemSpec> specs;
    for (const auto& row : itemPanelContainer->FindAll<EditEmitterItemPanelUI>()) {
        const EmitItemSpec spec = row->GetEmitItemSpec();
        // The rate plays no part: rows A at 10, B at 20 and A at 30 give A at 10 and B at 20.
        const auto isSameItem = [&](const EmitItemSpec& other) {
            return other.flavor == spec.flavor && other.color == spec.color;
        };
        if (std::ranges::none_of(specs, isSameItem))
            specs.push_back(spec);
    }
    return specs;
}

void ConfigCustomEmitterUI::ClearSpecialItems() {
    itemPanelContainer->DestroyChildren();
}

void ConfigCustomEmitterUI::AddSpecialItem(const EmitItemSpec& emitItemSpec) {
    const auto row = itemPanelContainer->Add<EditEmitterItemPanelUI>("specialItemRow", kind);
    row->Init(emitItemSpec, WhileAlive([this](auto deleted) { RemoveSpecialItem(deleted); }), editBoard);
}

void ConfigCustomEmitterUI::SpecialItemAddButtonPressed() {
    AddSpecialItem({.rate = Emitter::defaultEmitRate});
    UpdateAddPanel();
    editBoard->PlaySoundItemSwap();
}

void ConfigCustomEmitterUI::RemoveSpecialItem(Ref<EditEmitterItemPanelUI> row) {
    row->Destroy();
    // The add button returns when four rows become three, so the row must have left the container
    // before this counts.
    UpdateAddPanel();
    editBoard->PlaySoundItemSwap();
}

void ConfigCustomEmitterUI::UpdateAddPanel() {
    specialItemAddPanel->SetActive(itemPanelContainer->ChildCount() < maxSpecialItemCount);
}

} // namespace flonk
