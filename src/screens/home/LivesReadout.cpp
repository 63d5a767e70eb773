/*
 * Shows the player's lives as a heart picture, a number and a countdown. Listeners registered in
 * the constructor redraw the heart and badges when lives or keys change, while OnFixedStep
 * refreshes the countdown about once per second. The static checks on the level source decide
 * whether lives count at all, and the heart, number and timer all follow them.
 */
#include "screens/home/LivesReadout.h"

#include "engine/scene/Time.h"
#include "engine/ui/ScaleBox.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr Color someLivesColor{0, 0.54f, 0};
constexpr Color noLivesColor{0.69f, 0.36f, 0.36f};
constexpr int livesTimerInterval = 1;

// The first match wins, so infinite tries hide the unlimited heart. Below the maximum the name
// ends in the number of missing lives: 3 of 5 gives "home/livescharging2".
std::string HeartPicture() {
    if (GameManager::IsInfiniTriesEnabled())
        return "home/livesinfinitries";
    if (LivesReadout::AreLivesUnlimited())
        return "home/livesunlimited";
    // More lives than the maximum also count as full, which keeps the subtraction below above
    // zero.
    if (GameManager::GetLives() >= GameManager::GetMaxRegenLives())
        return "home/livesfull";
    return "home/livescharging" + std::to_string(GameManager::GetMaxRegenLives() - GameManager::GetLives());
}

// An empty result makes UpdateLivesTimer hide the text.
std::string TimeLeft() {
    if (LivesReadout::IsSourceFree() || GameManager::IsInfiniTriesEnabled())
        return {};
    return GameManager::IsUnlimitedLivesEnabled() ? GameManager::GetUnlimitedLivesRemTime()
                                                  : GameManager::GetRegenLivesRemTime();
}

} // namespace

LivesReadout::LivesReadout() {
    auto ui = Ui(this).AsRow(8).Pad(14, 4).MinSize(0, 104);
    livesButton = Ui(ui.Add<ScaleBox>("livesButtonBox")).Add<Button>("livesButton").Size(96, 96);
    livesValueText = Ui(livesButton).Text("livesValueText").FontSize(29).Size(34, 36);

    livesTimerText = ui.Text("livesTimerText").FontSize(36).Grow();

    auto badges = ui.Column(2);
    infiniKeyPanel = badges.Picture("infiniKeyPanel", Sprite("prizes/infinikeys"), 44);
    infiniTryPanel = badges.Picture("infiniTryPanel", Sprite("home/triesbadge"), 44);

    GameManager::AddUpdateLivesListener({this, &LivesReadout::OnUpdateLives});
    GameManager::AddUpdateKeysListener({this, &LivesReadout::OnUpdateKeys});
}

bool LivesReadout::IsSourceFree() {
    const std::string dataSource = GameManager::GetLevelDataSource();
    return dataSource == levelSources::player || dataSource == levelSources::cloud;
}

bool LivesReadout::AreLivesUnlimited() {
    return IsSourceFree() || GameManager::IsUnlimitedLivesEnabled() || GameManager::IsInfiniTriesEnabled();
}

void LivesReadout::OnUpdateLives() {
    const unsigned lives = GameManager::GetLives();
    livesValueText->SetText(AreLivesUnlimited() ? "" : std::to_string(lives));
    livesValueText->SetColor(lives > 0 ? someLivesColor : noLivesColor);
    livesButton->SetSprite(Sprite(HeartPicture()));
    infiniTryPanel->SetActive(GameManager::IsInfiniTriesEnabled());
    // Zero makes the next fixed step refresh the timer at once instead of waiting out the
    // interval.
    nextLivesTimerUpdate = 0;
}

void LivesReadout::OnUpdateKeys() {
    infiniKeyPanel->SetActive(GameManager::IsInfiniKeysEnabled());
}

void LivesReadout::OnFixedStep() {
    if (!Time::IsReached(nextLivesTimerUpdate))
        return;
    UpdateLivesTimer();
    // Rounding down ties updates to whole seconds: one made at 12.7 is followed by the next at 13,
    // not 13.7.
    nextLivesTimerUpdate = std::floor(Time::Now()) + livesTimerInterval;
}

void LivesReadout::UpdateLivesTimer() {
    // Unlimited lives can start or end with the source or with time, so the state is compared on
    // each tick and the heart redrawn when it flips.
    if (std::exchange(prevUnlimitedLives, AreLivesUnlimited()) != AreLivesUnlimited())
        OnUpdateLives();
    livesTimerText->SetText(TimeLeft());
    livesTimerText->SetActive(!livesTimerText->Text().empty());
}

} // namespace flonk
