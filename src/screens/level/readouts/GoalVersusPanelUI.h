#pragma once

#include "kit/PanelButton.h"

namespace flonk {

class AudioSource;
class GoalBar;
class GoalTick;
class Label;
class LanguageLocalizer;

// One goal of a versus level, with the player's and the zapbot's progress side by side. Values can fall, since each
// side takes spots back from the other.
class GoalVersusPanelUI : public PanelButton {
public:
    GoalVersusPanelUI();

    // The suffix follows both column titles.
    void Init(const std::string& flavor, const std::string& titleText, unsigned targetValue, Color opponentColor,
              const std::string& nameSuffix);

    // Only the player's bar chimes.
    void SetSoundAudioSource(Ref<AudioSource> source);
    void UpdatePlayerValue(unsigned newValue) { UpdateSide(player, newValue); }
    void UpdateOpponentValue(unsigned newValue) { UpdateSide(opponent, newValue); }
    std::string GetDisplayValue(unsigned currValue) const;

private:
    struct Side {
        Ref<Label> titleText;
        Ref<Label> valueText;
        Ref<GoalTick> completeImage;
        Ref<GoalBar> bar;
        unsigned value = 0;
    };

    void UpdateSide(Side& side, unsigned newValue);
    void OnPress();

    Ref<Label> goalTitleText;
    Side player;
    Side opponent;
    Ref<LanguageLocalizer> localizer;
    std::string goalFlavor;
    unsigned goalTargetValue = 0;
    bool showAltValue = false;
};

} // namespace flonk
