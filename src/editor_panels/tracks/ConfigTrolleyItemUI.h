#pragma once

#include "editor_panels/tracks/TrackPanelUI.h"
#include "editor_panels/tracks/TrolleyTrack.h"

namespace flonk {

class ConfigTrolleyTrackPanelUI;

// The settings of a trolley, with a row for each segment of its track. The track grows and shrinks at its end. The
// board puts up and takes down the stations whenever it builds the trolley anew.
class ConfigTrolleyItemUI : public TrackPanelUI {
public:
    ConfigTrolleyItemUI();

private:
    void InitFromSpot() override;
    void StoreConfig() override;
    void PostRecordShifterCallback(const Tiles& recorded) override;
    const char* TakeRecording(const Tiles& recorded) override;

    void StoreTrolley(bool suppressPanelUpdate);
    void ClearTrackPanels();
    void RebuildTrackPanels(const std::vector<std::string>& stationItemColors);
    void TrackAddButtonPressed();
    void TrackRemove(std::size_t segmentIndex);
    void TrackHighlight(std::size_t segmentIndex);

    Ref<ConfigIntegerPanelUI> configStageCountPanel;
    Ref<ConfigFillColorsUI> fillColorsPanel;
    Ref<ConfigChoiceUI> pelletFlavorPanel;
    Ref<Widget> configTrackPanel;
    Ref<Widget> trackAddButton;
    std::vector<Ref<ConfigTrolleyTrackPanelUI>> configTrackUIs;
    Track shifterSpecs;
};

} // namespace flonk
