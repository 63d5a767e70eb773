/*
 * Edits the aim, rotation and ammo of four bomb kinds with one template. The kind's spec type
 * decides at compile time whether there is a spread row. Show writes a spec into the rows and Read
 * builds one from them; ConfigKindUI does the parsing, the JSON and the applying.
 */
#pragma once

#include "editor_panels/FlavorLists.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "items/bombs/AimedBombs.h"

namespace flonk {

// The settings of a line bomb or a spot bomb. The double ones add the angle between their two directions.
template <class Kind>
class ConfigAimedBombItemUI : public ConfigKindUI<Kind> {
public:
    // The base depends on Kind, so its AddChoice is found only through this->.
    ConfigAimedBombItemUI(std::string itemFlavor, const choices::PelletWording& wording)
        : ConfigKindUI<Kind>(std::move(itemFlavor)) {
        constexpr auto asRandom = ConfigChoiceUI::Unlisted::TakeLast;
        if (isDouble)
            deltaPanel = this->AddChoice("delta", "spread", choices::BombSpreads(), asRandom);
        offsetPanel = this->AddChoice("offset", "direction", choices::BombOffsets(), asRandom);
        rotationPanel = this->AddChoice("rotation", "rotation", choices::BombTurns());
        pelletFlavorPanel =
            this->AddChoice("pelletFlavor", "ammo", choices::Pellets(flavorLists::AimedBombPellets(), wording));
    }

private:
    using Spec = typename Kind::ExtraSpec;
    // Tests for exactly this type; a spec derived from it would count as single.
    static constexpr bool isDouble = std::is_same_v<Spec, DoubleAimExtraSpec>;

    void Show(const Spec& spec) override {
        // Needs if constexpr, as the body names dirDelta, which a single bomb's spec need not
        // have.
        if constexpr (isDouble)
            deltaPanel->SetValue(std::to_string(spec.dirDelta));
        offsetPanel->SetValue(std::to_string(spec.initOffset));
        rotationPanel->SetValue(spec.cabooseRotation);
        pelletFlavorPanel->SetValue(spec.pelletFlavor);
    }

    Spec Read() const override {
        // These three fields are common to both spec types, so dirDelta is set apart. The angles
        // travel as text, 2 as "2", and std::stoi throws on text that does not start with a
        // number, so the choices' values must be numeric.
        Spec spec{.initOffset = std::stoi(offsetPanel->GetValue()),
                  .cabooseRotation = rotationPanel->GetValue(),
                  .pelletFlavor = pelletFlavorPanel->GetValue()};
        if constexpr (isDouble)
            spec.dirDelta = std::stoi(deltaPanel->GetValue());
        return spec;
    }

    // Stays null for the single kinds.
    Ref<ConfigChoiceUI> deltaPanel;
    Ref<ConfigChoiceUI> offsetPanel;
    Ref<ConfigChoiceUI> rotationPanel;
    Ref<ConfigChoiceUI> pelletFlavorPanel;
};

using ConfigSingleLineBombItemUI = ConfigAimedBombItemUI<SingleLineBombItem>;
using ConfigSingleSpotBombItemUI = ConfigAimedBombItemUI<SingleSpotBombItem>;
using ConfigDoubleLineBombItemUI = ConfigAimedBombItemUI<DoubleLineBombItem>;
using ConfigDoubleSpotBombItemUI = ConfigAimedBombItemUI<DoubleSpotBombItem>;

} // namespace flonk
