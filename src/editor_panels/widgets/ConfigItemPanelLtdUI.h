#pragma once

#include "editor_panels/widgets/ChoiceStepper.h"

namespace flonk {

// A picker of one colour.
class ConfigItemPanelLtdUI : public ChoiceStepper {
public:
    // The six colours, and "random".
    static std::vector<std::string> DefaultColors();

    explicit ConfigItemPanelLtdUI(std::vector<std::string> colors = DefaultColors());

    const std::string& GetColor() const { return color; }
    void SetColor(const std::string& storedColor); // one that it does not offer becomes its first

    ListenerList<> changed; // by the player

private:
    std::vector<std::string> colors;
    std::string color;
};

} // namespace flonk
