#pragma once

#include <map>

#include "engine/scene/Listeners.h"
#include "engine/ui/Widget.h"

namespace flonk {

class Board;
class Label;

// The grid of powerup buttons in a level. On the playground level it keeps counts of its own, one free use of each,
// in place of the player's.
class LevelPowerupUI : public Widget {
public:
    using ActivatePowerupListenerCallback = Listener<const std::string&>;

    // The label shows what a long-pressed powerup does.
    explicit LevelPowerupUI(Ref<Label> hoverInfoText);

    void Init(Ref<Board> initBoard);
    void RefreshPowerups();

    unsigned GetPowerupPlaygroundCount(const std::string& powerupName) const;
    void DecPowerupPlaygroundCount(std::string powerupName);

    // The buttons are disabled while a powerup is being applied.
    void SetActivePowerupIndicator();
    void ClearActivePowerupIndicator();
    bool IsPowerupActive() const { return isPowerupActive; }
    void Enable() { SetButtonsInteractable(true); }
    void Disable() { SetButtonsInteractable(false); }

    void OnFixedStep() override;

    ListenerList<const std::string& /* powerupName */> activatePowerupListeners;

private:
    void PowerupButtonPressed(const std::string& powerupName);
    void SetPowerupHoverInfo(const std::string& hoverInfo);
    void SetButtonsInteractable(bool on);
    bool CheckPlaygroundName(const char* operation, const std::string& powerupName) const;

    Ref<Label> hoverInfoText;
    Ref<Board> board;
    bool isPowerupActive = false;
    std::map<std::string, unsigned> powerupPlaygroundCountMap;
    double powerupHoverInfoResetTime = 0;
};

} // namespace flonk
