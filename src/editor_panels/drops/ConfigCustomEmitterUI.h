#pragma once

#include "editor/config/EmitterConfig.h"
#include "editor_panels/drops/EmitterKind.h"
#include "engine/ui/Widget.h"

namespace flonk {

class ColorTogglesUI;
class EditBoard;
class EditEmitterItemPanelUI;

// What a custom drop or spawn spot gives: the colours of its plain items, and a row for each special item.
class ConfigCustomEmitterUI : public Widget {
public:
    static constexpr int maxSpecialItemCount = 4;

    explicit ConfigCustomEmitterUI(EmitterKind kind);

    void UpdateConfig(const EmitterConfig& emitterConfig, Ref<EditBoard> editBoard);

    // Empty for all six colours. With none on, a drop gives them all too, and a spawn spot answers "none".
    std::string GetEmitterColor() const;

    // Of rows with the same flavour and colour, only the first counts.
    std::vector<EmitItemSpec> GetEmitItemSpecList() const;

private:
    void ClearSpecialItems();
    void AddSpecialItem(const EmitItemSpec& emitItemSpec);
    void RemoveSpecialItem(Ref<EditEmitterItemPanelUI> row);
    void SpecialItemAddButtonPressed();
    void UpdateAddPanel();

    EmitterKind kind;
    Ref<ColorTogglesUI> colorToggles;
    Ref<Widget> itemPanelContainer;
    Ref<Widget> specialItemAddPanel;
    Ref<EditBoard> editBoard;
};

} // namespace flonk
