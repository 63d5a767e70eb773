/*
 * Builds one button for each powerup in the player's list and passes a press on to
 * activatePowerupListeners; applying the powerup is left to those who listen. Any change of a
 * playground count rebuilds the whole grid, so the numbers on the buttons come from one place,
 * RefreshPowerups. The hover label belongs to the caller, and is put back to its default line by a
 * timer that OnFixedStep checks.
 */
#include "screens/level/powerups/LevelPowerupUI.h"

#include "board/Board.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/player/PowerupDataManager.h"
#include "screens/common/PowerupButton.h"

namespace flonk {
namespace {

// The line and the descriptions that take its place read the same in every language.
constexpr char defaultPowerupHoverInfo[] = "press and hold a powerup\nto see its description here";
// In the units of Time::Now.
constexpr double powerupHoverInfoResetDeltaTime = 7;

} // namespace

LevelPowerupUI::LevelPowerupUI(Ref<Label> hoverInfoText) : Widget(Layout::Grid(3, 5)), hoverInfoText(hoverInfoText) {
    EditLayout().cellsHoldContent = true;
    hoverInfoText->SetText(defaultPowerupHoverInfo);
}

void LevelPowerupUI::Init(Ref<Board> initBoard) {
    board = initBoard;
    // The map is filled before the first refresh, which reads the counts from it.
    if (board->IsPowerupPlaygroundLevel())
        for (const PowerupData& powerup : GameManager::GetPlayerPowerupList(true))
            powerupPlaygroundCountMap[powerup.internalName] = 1;
    RefreshPowerups();
}

void LevelPowerupUI::RefreshPowerups() {
    // The old buttons go first, or each refresh would add a second set.
    DestroyChildren();
    for (const PowerupData& powerup : GameManager::GetPlayerPowerupList(true)) {
        // A used-up powerup stays in the map with a count of 0, so it is still found here and
        // shows 0 instead of falling back to the player's own count.
        const auto free = powerupPlaygroundCountMap.find(powerup.internalName);
        const unsigned count =
            free != powerupPlaygroundCountMap.end() ? free->second : GameManager::GetPowerupCount(powerup.internalName);
        Add<PowerupButton>("powerupButton")
            ->Init(powerup, count, WhileAlive([this](const std::string& name) { PowerupButtonPressed(name); }),
                   WhileAlive([this](const std::string& info) { SetPowerupHoverInfo(info); }));
    }
}

// Guards both playground methods: it logs the reason for a refusal under the name given in
// operation. After true, the name is known to be in the map, so the callers' at() cannot throw.
bool LevelPowerupUI::CheckPlaygroundName(const char* operation, const std::string& powerupName) const {
    if (!board || !board->IsPowerupPlaygroundLevel())
        Log("LevelPowerupUI.{} called on non-playground level", operation);
    else if (!powerupPlaygroundCountMap.contains(powerupName))
        Log("LevelPowerupUI.{} called with unknown powerup name {}", operation, powerupName);
    else
        return true;
    return false;
}

unsigned LevelPowerupUI::GetPowerupPlaygroundCount(const std::string& powerupName) const {
    return CheckPlaygroundName("GetPowerupPlaygroundCount", powerupName) ? powerupPlaygroundCountMap.at(powerupName)
                                                                         : 0;
}

void LevelPowerupUI::DecPowerupPlaygroundCount(std::string powerupName) {
    if (!CheckPlaygroundName("DecPowerupPlaygroundCount", powerupName))
        return;
    unsigned& count = powerupPlaygroundCountMap.at(powerupName);
    // The count is unsigned, so taking one from 0 would wrap round to a huge number.
    if (count == 0) {
        Log("LevelPowerupUI.DecPowerupPlaygroundCount tried to go negative for {}", powerupName);
        return;
    }
    --count;
    RefreshPowerups();
}

void LevelPowerupUI::SetActivePowerupIndicator() {
    isPowerupActive = true;
    Disable();
}

// Counterpart of SetActivePowerupIndicator; it enables every button in the grid, whatever its
// count.
void LevelPowerupUI::ClearActivePowerupIndicator() {
    Enable();
    isPowerupActive = false;
}

void LevelPowerupUI::SetButtonsInteractable(bool on) {
    for (const Ref<PowerupButton>& button : FindAll<PowerupButton>())
        button->SetInteractable(on);
}

void LevelPowerupUI::PowerupButtonPressed(const std::string& powerupName) {
    activatePowerupListeners.Notify(powerupName);
}

void LevelPowerupUI::SetPowerupHoverInfo(const std::string& hoverInfo) {
    hoverInfoText->SetText(hoverInfo);
    // Each new description starts the wait again: one shown at 100 is due to go at 107, but
    // another at 103 moves that to 110.
    powerupHoverInfoResetTime = Time::Now() + powerupHoverInfoResetDeltaTime;
}

void LevelPowerupUI::OnFixedStep() {
    // A reset time of 0 means that no description is waiting to be cleared, so the label is
    // written once and not on every step.
    if (powerupHoverInfoResetTime > 0 && Time::IsReached(powerupHoverInfoResetTime)) {
        powerupHoverInfoResetTime = 0;
        hoverInfoText->SetText(defaultPowerupHoverInfo);
    }
}

} // namespace flonk
