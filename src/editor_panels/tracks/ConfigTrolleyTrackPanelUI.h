#pragma once

#include <optional>

#include "engine/scene/Listeners.h"
#include "kit/Panel.h"

namespace flonk {

class ConfigFillColorsUI;
class ModeButton;

// One segment of a trolley's track, with the colours that the station at its end wants.
class ConfigTrolleyTrackPanelUI : public Panel {
public:
    // The segment that closes a loop has no station, and so no colours. Empty colours are the trolley's own.
    ConfigTrolleyTrackPanelUI(int segmentIndex, const std::optional<std::string>& overrideFillColors,
                              bool canBeDeleted);

    std::optional<std::string> GetOverrideFillColors() const;
    bool IsHighlighted() const;

    ListenerList<> deleteListeners;
    ListenerList<> highlightListeners;
    ListenerList<> editListeners;

private:
    Ref<ModeButton> highlightButton;
    Ref<ConfigFillColorsUI> fillColorsPanel;
};

} // namespace flonk
