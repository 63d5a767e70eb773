#pragma once

#include "kit/PanelButton.h"

namespace flonk {

class AudioSource;
class GoalBar;
class GoalTick;
class Label;

// The player's score, with a bar when the level has a target for it. A tap then shows the points still to go.
class ScorePanel : public PanelButton {
public:
    ScorePanel();

    void InitScoreBar(unsigned targetScore, Ref<AudioSource> soundAudioSource);
    void HideScoreBar();
    void UpdateScore(unsigned newScore);

    static std::string GetScoreText(unsigned currScore, unsigned targetScore, bool toGoVersion);

private:
    unsigned Target() const;
    void ScoreButtonPressed();

    Ref<Label> scoreText;
    Ref<GoalBar> scoreBar;
    Ref<GoalTick> scoreGoalCompleteImage;
    unsigned score = 0;
    bool showAltScoreText = false;
};

} // namespace flonk
