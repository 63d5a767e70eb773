#pragma once

#include <map>

#include "engine/ui/Widget.h"

namespace flonk {

class ChoiceStepper;
class EditBoard;
class Spot;
class SpotPanelUI;
struct EmitterConfig;

// The details of the selected spot: what stands in it, two arrows that step through the spot menu, and the one
// settings panel that goes with it. A panel is built when it is first needed, and kept.
class ConfigSpotUI : public Widget {
public:
    ConfigSpotUI();

    void Init(Ref<Spot> spot, Ref<EditBoard> board);
    void UpdateConfig();
    void DeInit();

    // Ends what the open panel has going on the board, such as the recording of a track. The board calls it before
    // the selection or the menu entry changes.
    void CancelAction();

    // What the panel of a drop spot, or of a spawn spot, shows now.
    EmitterConfig GetSpotEmitterConfig() const;
    EmitterConfig GetSpotSpawnEmitterConfig() const;

private:
    void StepMenu(int step);
    Ref<SpotPanelUI> PanelFor(const std::string& flavor);

    Ref<ChoiceStepper> configTitlePanel;
    std::map<std::string, Ref<SpotPanelUI>> panels; // by flavour
    Ref<SpotPanelUI> openPanel;
    Ref<Spot> spot;
    Ref<EditBoard> board;
};

} // namespace flonk
