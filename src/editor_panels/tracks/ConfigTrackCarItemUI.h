#pragma once

#include "editor_panels/tracks/TrackPanelUI.h"
#include "hub/levels/LevelSpecs.h"

namespace flonk {

class ModeButton;

// The settings of a track car: its laps, and its track, which is a loop or has an open end. Cars may share cells as
// long as they run through them the same way.
class ConfigTrackCarItemUI : public TrackPanelUI {
public:
    ConfigTrackCarItemUI();

    void CancelAction() override;

private:
    void InitFromSpot() override;
    void StoreConfig() override;
    void PostRecordShifterCallback(const Tiles& recorded) override;
    const char* TakeRecording(const Tiles& recorded) override;

    const char* CheckTrackOverlapIssues(const Tiles& recorded) const;
    void EditTrack();
    void AnimatePathButtonPressed();
    void SetAnimating(bool on);

    Ref<ConfigIntegerPanelUI> configLapCountPanel;
    Ref<Label> trackErrorText;
    Ref<ModeButton> animatePathButton;
    std::vector<ShifterSpec> shifterSpecs;
};

} // namespace flonk
