#pragma once

#include "engine/scene/Listeners.h"
#include "kit/Panel.h"

namespace flonk {

class Badge;
class Label;

// The player's powerups, for show only, followed by the way into the arcade once that is open.
class PowerupShelf : public Panel {
public:
    PowerupShelf();

    void RefreshPowerups();

    ListenerList<> arcadeButtonListeners;

    // A wider home screen magnifies it.
    Ref<Label> powerupTitleText;

private:
    void AddArcadeButton();
    void RefreshArcadeTokens();
    void OnUpdatePowerupCount(const std::string&) { RefreshPowerups(); }
    void OnUpdateArcadeTokenCount() { RefreshArcadeTokens(); }

    Ref<Widget> powerupButtonContainer;
    Ref<Badge> arcadeTokenBadge;
};

} // namespace flonk
