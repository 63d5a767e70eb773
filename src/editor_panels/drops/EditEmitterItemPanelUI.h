#pragma once

#include "editor_panels/drops/EmitterKind.h"
#include "hub/levels/LevelSpecs.h"
#include "kit/Panel.h"

namespace flonk {

class ConfigIntegerPanelUI;
class ConfigItemPanelUI;
class ConfigItemPanelXtdUI;
class EditBoard;
class EditEmitterItemPanelUI;
class GlossButton;
class LitButton;

using EmitterEditDelegate = Callback<Ref<EditEmitterItemPanelUI>>;

// One special item of a custom drop or spawn spot, with its chance and, folded away, its limits. A spawn spot's row
// also folds away the item's own settings; opening one group closes the other.
class EditEmitterItemPanelUI : public Panel {
public:
    explicit EditEmitterItemPanelUI(EmitterKind kind);

    // Numbers out of range are pinned.
    void Init(const EmitItemSpec& emitItemSpec, EmitterEditDelegate onDeleteCallback, Ref<EditBoard> editBoard);
    EmitItemSpec GetEmitItemSpec() const;

private:
    enum class Group { None, Item, Limits };

    void AddDropButtons();
    void AddSpawnButtons();
    void ToggleGroup(Group group);
    void ConfigChanged();

    Ref<ConfigItemPanelUI> configItemPanel;
    Ref<ConfigIntegerPanelUI> configEmitRatePanel;
    Ref<Widget> limitsPanel;
    std::vector<Ref<ConfigIntegerPanelUI>> limitSteppers;
    Group openGroup = Group::None;
    EmitterEditDelegate onDeleteCallback;

    // Of a drop's row.
    Ref<GlossButton> addlSettingsButton;

    // Of a spawn spot's row.
    Ref<ConfigItemPanelXtdUI> configItemPanelXtd;
    Ref<LitButton> itemSettingsButton;
    Ref<LitButton> spawnSettingsButton;
};

} // namespace flonk
