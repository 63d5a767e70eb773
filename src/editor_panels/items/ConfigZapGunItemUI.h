/*
 * Edits a zap gun's triggers, rotation, base ammo and the ammo of each side. The four trigger
 * flags share one sides panel, while the five ammo settings have a row each. Show and Read must
 * cover the same fields, because a change stores the whole spec that Read builds.
 */
#pragma once

#include "editor_panels/FlavorLists.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigSidesUI.h"
#include "items/devices/ZapGunItem.h"

namespace flonk {

// The settings of a zap gun. Each trigger may have ammo of its own.
class ConfigZapGunItemUI : public ConfigKindUI<ZapGunItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        // Clockwise from the top, as Read unpacks them.
        triggerPanel->SetSides({spec.triggerTop, spec.triggerRight, spec.triggerBottom, spec.triggerLeft});
        rotationPanel->SetValue(spec.cabooseRotation);
        pelletFlavorPanel->SetValue(spec.pelletFlavor);
        pelletTopFlavorPanel->SetValue(spec.pelletTopFlavor);
        pelletBottomFlavorPanel->SetValue(spec.pelletBottomFlavor);
        pelletLeftFlavorPanel->SetValue(spec.pelletLeftFlavor);
        pelletRightFlavorPanel->SetValue(spec.pelletRightFlavor);
    }

    Spec Read() const override {
        const auto [top, right, bottom, left] = triggerPanel->GetSides().values;
        // The spec's order is top, bottom, left, right, unlike the panel's. With just the right
        // trigger on, the panel gives {false, true, false, false}, and the names carry that true
        // to triggerRight.
        return {.triggerTop = top,
                .triggerBottom = bottom,
                .triggerLeft = left,
                .triggerRight = right,
                .cabooseRotation = rotationPanel->GetValue(),
                .pelletFlavor = pelletFlavorPanel->GetValue(),
                .pelletTopFlavor = pelletTopFlavorPanel->GetValue(),
                .pelletBottomFlavor = pelletBottomFlavorPanel->GetValue(),
                .pelletLeftFlavor = pelletLeftFlavorPanel->GetValue(),
                .pelletRightFlavor = pelletRightFlavorPanel->GetValue()};
    }

    // Offers the same pellets as the base row, but with wording that points back to the base ammo.
    // It runs while the members below are still being initialised, so it must not use them.
    Ref<ConfigChoiceUI> AddSideAmmo(const std::string& stem, const std::string& caption) {
        return AddChoice(stem, caption, choices::Pellets(flavorLists::GunPellets(), {"base ammo"}));
    }

    Ref<ConfigSidesUI> triggerPanel = AddSides("trigger", "triggers", "with no trigger on, the gun will never fire");
    Ref<ConfigChoiceUI> rotationPanel = AddQuarterTurns();
    Ref<ConfigChoiceUI> pelletFlavorPanel = AddChoice(
        "pelletFlavor", "base ammo", choices::Pellets(flavorLists::GunPellets(), {"standard", "fires a line of"}));
    Ref<ConfigChoiceUI> pelletTopFlavorPanel = AddSideAmmo("pelletTopFlavor", "top trigger's ammo");
    Ref<ConfigChoiceUI> pelletBottomFlavorPanel = AddSideAmmo("pelletBottomFlavor", "bottom trigger's ammo");
    Ref<ConfigChoiceUI> pelletLeftFlavorPanel = AddSideAmmo("pelletLeftFlavor", "left trigger's ammo");
    Ref<ConfigChoiceUI> pelletRightFlavorPanel = AddSideAmmo("pelletRightFlavor", "right trigger's ammo");
};

} // namespace flonk
