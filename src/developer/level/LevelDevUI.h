#pragma once

#include "developer/DevPager.h"
#include "developer/level/LevelDevRatingUI.h"
#include "developer/level/LevelDevStatsUI.h"

namespace flonk {

// What testers and the test bots made of the level being played.
class LevelDevUI : public DevPager {
public:
    LevelDevUI() {
        pages = {Page{"level rating", card->AddHidden<LevelDevRatingUI>("levelDevRatingPanel")},
                 Page{"testbot stats", card->AddHidden<LevelDevStatsUI>("levelDevStatsPanel")}};
    }
};

} // namespace flonk
