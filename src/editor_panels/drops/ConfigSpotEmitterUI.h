#pragma once

#include "editor/config/EmitterConfig.h"
#include "editor_panels/SpotPanelUI.h"
#include "editor_panels/drops/EmitterKind.h"

namespace flonk {

class ConfigCustomEmitterUI;
class LitButton;

// The settings of a drop spot or a spawn spot: standard or custom. The spot's look follows at once; the board reads
// the rest back when the selection ends.
class ConfigSpotEmitterUI : public SpotPanelUI {
public:
    explicit ConfigSpotEmitterUI(EmitterKind kind);

    // A standard one has no colours or items of its own, whatever the custom rows hold.
    EmitterConfig GetSpotEmitterConfig() const;

private:
    void InitFromSpot() override;
    void ModeButtonPressed(bool isStandard);
    void Choose(bool isStandard);

    EmitterKind kind;
    Ref<LitButton> standardEmitterButton;
    Ref<LitButton> customEmitterButton;
    Ref<Widget> standardEmitterPanel;
    Ref<ConfigCustomEmitterUI> customEmitterPanel;
};

} // namespace flonk
