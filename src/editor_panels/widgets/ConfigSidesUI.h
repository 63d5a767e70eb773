#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"
#include "items/shared/Sides.h"

namespace flonk {

class EveryItemPanel;
class Label;
class LitButton;

// Four switches round the picture of a piece, one for each of its sides: triggers, doors, buckles.
class ConfigSidesUI : public Widget {
public:
    // The switches are named after the stem: "doorTopToggle". The warning, if any, shows while all are off.
    ConfigSidesUI(const std::string& stem, const std::string& englishCaption, const std::string& englishWarning);

    Sides<bool> GetSides() const;
    void SetSides(const Sides<bool>& sides);
    void SetUsable(Side side, bool usable);

    Ref<EveryItemPanel> picture;
    ListenerList<bool> changed; // the player has switched a side on, or off

private:
    void Flip(Side side);

    Sides<Ref<LitButton>> toggles;
    Ref<Label> warningText;
};

} // namespace flonk
