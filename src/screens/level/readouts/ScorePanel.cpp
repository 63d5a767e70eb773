/*
 * Shows the score as a number and, when a target is set, drives a bar and a tick from it. Whether
 * the bar is active decides which mode the panel is in, so there is no separate flag to keep in
 * step. Updates and taps both ask Target for this.
 */
#include "screens/level/readouts/ScorePanel.h"

#include "foundation/utils/Utils.h"
#include "kit/Ui.h"
#include "screens/common/GoalBar.h"
#include "screens/level/readouts/GoalTick.h"

namespace flonk {
namespace {

constexpr Color scoreBarColor = palette::gold;

} // namespace

ScorePanel::ScorePanel() {
    auto ui = Ui(this).Gap(2).Pad(22, 12).OnClick({this, &ScorePanel::ScoreButtonPressed});
    ui.Caption("scoreTitleText", "score");
    scoreText = ui.Text("scoreText").FontSize(40);
    // Hidden until InitScoreBar, so a new panel starts without a target.
    scoreBar = ui.Add<GoalBar>("scoreBar", scoreBarColor).Hidden();
    scoreGoalCompleteImage = ui.Add<GoalTick>("scoreGoalCompleteImage").Pin(anchor::topRight, {-10, -10});
}

void ScorePanel::InitScoreBar(unsigned targetScore, Ref<AudioSource> soundAudioSource) {
    scoreBar->SetActive(true);
    scoreBar->SetColor(scoreBarColor);
    scoreBar->Init(targetScore);
    scoreBar->SetSoundAudioSource(soundAudioSource);
    showAltScoreText = false;
}

void ScorePanel::HideScoreBar() {
    scoreBar->SetActive(false);
    scoreGoalCompleteImage->SetReached(false);
}

// Returns 0 for no target, also when a hidden bar still holds a goal from before.
unsigned ScorePanel::Target() const {
    return scoreBar->IsActive() ? scoreBar->GetGoalValue() : 0;
}

void ScorePanel::UpdateScore(unsigned newScore) {
    score = newScore;
    scoreText->SetText(GetScoreText(score, Target(), showAltScoreText));
    if (Target() == 0)
        return;
    scoreBar->UpdateValue(score);
    // Reaching the goal only switches the tick on; HideScoreBar is what takes it off.
    if (scoreBar->GoalReached())
        scoreGoalCompleteImage->SetReached(true);
}

void ScorePanel::ScoreButtonPressed() {
    // With no target there is no second wording, so a tap must not flip the flag unseen.
    if (Target() == 0)
        return;
    showAltScoreText = !showAltScoreText;
    scoreText->SetText(GetScoreText(score, Target(), showAltScoreText));
}

// With a target of 1000, a score of 700 gives "300 to go" and 1200 gives "0 to go", since the
// score is capped before the subtraction.
std::string ScorePanel::GetScoreText(unsigned currScore, unsigned targetScore, bool toGoVersion) {
    if (targetScore == 0 || !toGoVersion)
        return Utils::GetUintString(currScore);
    return Utils::GetUintString(targetScore - std::min(currScore, targetScore)) + " to go";
}

} // namespace flonk
