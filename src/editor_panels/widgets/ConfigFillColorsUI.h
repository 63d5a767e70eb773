#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"

namespace flonk {

class ConfigItemPanelLtdUI;
class LitButton;

// The six colours that a fill gun or a trolley station wants: one for all, or one for each. Changing the mode leaves
// the pickers as they are.
class ConfigFillColorsUI : public Widget {
public:
    // The fallback fills the pickers that a stored text says nothing about. A station has a third mode, "base", in
    // which it wants what its trolley wants.
    ConfigFillColorsUI(const std::string& englishCaption, std::string fallbackColor, bool offersBase = false);

    // One colour, or six with commas between; empty for "base".
    std::string GetFillColors() const;
    void SetFillColors(const std::string& text);

    ListenerList<> changed; // by the player

private:
    enum class Mode { Base, Single, Multi };

    void SetMode(Mode newMode);
    void ModeButtonPressed(Mode newMode);

    std::string fallbackColor;
    Mode mode = Mode::Single;
    Ref<LitButton> baseFillItemButton;
    Ref<LitButton> singleFillItemButton;
    Ref<LitButton> multiFillItemButton;
    Ref<ConfigItemPanelLtdUI> configSingleFillItem;
    Ref<Widget> configMultiFillItemOuterPanel;
    std::vector<Ref<ConfigItemPanelLtdUI>> configMultiFillItems;
};

} // namespace flonk
