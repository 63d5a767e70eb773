#pragma once

#include "editor/config/EmitterConfig.h"
#include "engine/ui/Widget.h"

namespace flonk {

class ConfigCustomEmitterUI;
class EditBoard;
class Emitter;
class Label;

// The details of the drop above a column: standard, custom or none. The choice goes to the board at once; the board
// reads the custom colours and items back when the selection ends.
class ConfigEmitterUI : public Widget {
public:
    ConfigEmitterUI();

    void Init(Ref<Emitter> emitter, const EmitterConfig& emitterConfig, Ref<EditBoard> editBoard);
    void UpdateConfig();
    void DeInit();

    std::string GetEditFlavor() const; // "standard", "custom" or "disabled"
    // Chooses standard (0), custom (1) or none (2), and hands the choice to the board.
    void SetConfigIndex(int newIndex);
    // For a switch: off chooses none, and on brings back the choice from before, or standard.
    void SetEmitterEnabled(bool isEnabled);

    // These do not depend on the choice, so a drop that is switched off keeps its custom settings.
    std::string GetEmitterColor() const;
    std::vector<EmitItemSpec> GetEmitItemSpecList() const;

private:
    void StepConfigIndex(int step);

    Ref<Label> configTitleText;
    Ref<Widget> standardEmitterPanel;
    Ref<ConfigCustomEmitterUI> configCustomEmitterUI;
    Ref<Emitter> emitter;
    Ref<EditBoard> editBoard;
    EmitterConfig initEmitterConfig;
    int configIndex = 0;
    int savedConfigIndex = 0;
};

} // namespace flonk
