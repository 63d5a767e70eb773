#pragma once

#include "editor_panels/SpotPanelUI.h"
#include "items/vehicles/TrolleyStationItem.h"
#include "kit/Ui.h"

namespace flonk {

// The panel of a trolley's station, which has nothing of its own to set: it shows the station as it stands.
class ConfigTrolleyStationItemUI : public SpotPanelUI {
private:
    void InitFromSpot() override {
        if (const auto station = GetItemAs<TrolleyStationItem>()) {
            stationImage->SetSprite(station->GetStationSprite());
            stationImage->SetRotation(static_cast<float>(station->GetConfig().stationAngle));
        }
    }

    Ref<Image> stationImage = Ui(this).Picture("stationImage", {}, 120);
};

} // namespace flonk
