#pragma once

#include <optional>

#include "editor_panels/SpotPanelUI.h"

namespace flonk {

class Shifter;

// The base of the panels of vehicles whose track the player draws with a drag. A vehicle lays its track when it is
// made, so these panels store by having the board build a new one.
class TrackPanelUI : public SpotPanelUI {
public:
    void CancelAction() override;

protected:
    using Tiles = std::vector<Ref<Shifter>>;
    static constexpr std::size_t minPathLength = 3;

    void RecordTrack(const std::string& englishGuide);

    // Gives the tiles so far the look of the vehicle's track.
    virtual void PostRecordShifterCallback(const Tiles& recorded) = 0;

    // Stores the track, or gives the English message of the first rule that it breaks. The tiles go either way.
    virtual const char* TakeRecording(const Tiles& recorded) = 0;

    bool isChangingPath = false;

private:
    void EndRecordShifterPath(const std::optional<Tiles>& recorded);
};

} // namespace flonk
