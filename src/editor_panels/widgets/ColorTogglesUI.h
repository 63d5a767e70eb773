#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"

namespace flonk {

class LitButton;

// The six colours, each a button that is lit and ticked while its colour is on.
class ColorTogglesUI : public Widget {
public:
    // The buttons are named after the stem: "symbolRedToggle".
    ColorTogglesUI(const std::string& stem, float pictureSide);

    // Always in the order of the rainbow.
    std::vector<std::string> GetColors() const;
    void SetColors(const std::vector<std::string>& colors);

private:
    struct Swatch {
        std::string color;
        Ref<LitButton> button;
        Ref<Widget> picture;
        Ref<Widget> tick;

        void SetOn(bool on) const;
    };

    std::vector<Swatch> swatches;
};

} // namespace flonk
