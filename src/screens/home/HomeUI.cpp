#include "screens/home/HomeUI.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleBurst.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "foundation/utils/HSVColor.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "hub/unlocks/TipPanelManager.h"
#include "hub/unlocks/UnlockableFeatureManager.h"
#include "screens/cards/FanfareUI.h"
#include "screens/cards/HelpUI.h"
#include "screens/events/common/EventButtons.h"
#include "screens/events/daily/DailyRewardOffer.h"
#include "screens/events/rewards/RewardsPanel.h"
#include "screens/home/HomeAudio.h"
#include "screens/home/HomeTitle.h"
#include "screens/home/LevelButton.h"
#include "screens/home/LevelColumn.h"
#include "screens/home/LivesReadout.h"
#include "screens/home/PowerupShelf.h"
#include "screens/home/ReportFailures.h"
#include "screens/home/SourceSwitcher.h"
#include "screens/home/announcements/Announcer.h"
#include "server/SharedLevelChanges.h"

namespace flonk {
namespace {

constexpr float backgroundAnimDeltaTime = 0.1f;
constexpr int backgroundAnimDeltaHue = 1;
constexpr float calloutCheckDeltaTime = 60;
constexpr float calloutCheckInvokeTime = 4;

// Until the home screen has been set up for the first time since the game started.
bool firstInit = true;

const OnReset forgetVisits([] { firstInit = true; });

} // namespace

void HomeUI::OnStart() {
    Utils::StopwatchReset(true, "HomeUI");
    curtainPanel->SetActive(true);
    backgroundAnimHsvColor = HSVColor(Camera::Main().backgroundColor);
    backgroundAnimHue = RoundToInt(backgroundAnimHsvColor.h * 360);
    GameManager::AddUpdateItemThemeListener({this, &HomeUI::OnUpdateItemTheme});
    GameManager::AddUpdateLanguageListener({this, &HomeUI::OnUpdateLanguage});
    GameManager::AddUpdateKeysListener({this, &HomeUI::OnUpdateKeys});
    Init();
}

void HomeUI::Init() {
    needScaleCheck = true;
    fanfareSpecs.clear();
    title->InitLogoAlt();
    livesReadout->OnUpdateLives();
    livesReadout->OnUpdateKeys();
    eventButtons->Init();
    scrollToSuggestedLevelOnRefresh = firstInit || forceSetLevelDataSourceOnInit;
    OpenStoredDataSource(scrollToSuggestedLevelOnRefresh);
    dailyRewardOffer->Withdraw();
    rewardsPanel->RefreshRewards();
    powerupShelf->RefreshPowerups();
    audio->Init(firstInit);
    ResumeSharedLevelChanges();
    ReportFailures("fanfare", [this] {
        QueueUnlockFanfares();
        OpenFanfares();
    });
    firstInit = false;
}

// A share, sync or unshare whose reply was lost when the player left home goes out again, and its outcome is announced.
void HomeUI::ResumeSharedLevelChanges() {
    SharedLevelChanges::Resume(*webManager, WhileAlive([this](const FanfareSpec& notice) {
        QueueFanfare(notice);
        for (const auto& button : levelColumn->FindAll<LevelButton>())
            button->RefreshLevelShared();
    }));
}

bool HomeUI::AnyModalPanelActive() {
    return std::ranges::any_of(Canvas::Shown(), [](Canvas* canvas) { return dynamic_cast<Modal*>(canvas) != nullptr; });
}

void HomeUI::OnFixedStep() {
    StepBackgroundHue();
    CheckRestoreProgress();
    OpenFanfares();
    // The lead and the announcements wait for the level column to have its place, and for any fanfare.
    if (levelColumn->Height() <= 0 || fanfareCanvas->IsShown())
        return;
    levelColumn->DoAutoScrollClickLevelButton();
    ScheduleCalloutCheck();
}

// Once the level column has its place, and again whenever the window changes its shape.
void HomeUI::OnFrame() {
    needScaleCheck = IsLayoutScalingPending();
    if (needScaleCheck && levelColumn->Height() > 0) {
        needScaleCheck = false;
        ScaleLayout();
    }
}

void HomeUI::StepBackgroundHue() {
    if (!Time::IsReached(backgroundAnimTime))
        return;
    backgroundAnimTime = Time::Now() + backgroundAnimDeltaTime;
    backgroundAnimHue = (backgroundAnimHue + backgroundAnimDeltaHue) % 360;
    backgroundAnimHsvColor.h = backgroundAnimHue / 360.0f;
    Camera::Main().backgroundColor = backgroundAnimHsvColor.ToColor();
}

void HomeUI::QueueUnlockFanfares() {
    if (auto features = GameManager::GetUnlockableFeatureManager().GetFanfareSpec())
        QueueFanfare(*features);
    if (auto tips = GameManager::GetTipPanelManager().GetFanfareSpec())
        QueueFanfare(*tips);
}

void HomeUI::OpenFanfares() {
    if (fanfareSpecs.empty() || fanfareCanvas->IsShown())
        return;
    fanfareCanvas->Init(std::exchange(fanfareSpecs, {}));
    PlaySoundFanfare();
}

void HomeUI::FanfareDoneButtonCallback() {
    if (fanfareSpecs.empty())
        levelColumn->DoAutoScrollClickLevelButton();
}

// Sparks in every item colour burst from the middle of the screen.
void HomeUI::Dazzle() {
    PlaySoundFireworks();
    for (const auto& color : playableColors) {
        const BurstSpec sparks{.sprite = Sprite("home/sparkle"),
                               .color = ItemThemeManager::GetColorClassFromString(color),
                               .count = 12,
                               .seconds = 1.8f,
                               .size = 60,
                               .reach = 560,
                               .drop = 180};
        Add<ParticleBurst>("dazzle", sparks, layers::uiOverlays);
    }
}

void HomeUI::ScheduleCalloutCheck() {
    if (!Time::IsReached(calloutCheckTime))
        return;
    calloutCheckTime = Time::Now() + calloutCheckDeltaTime;
    CallAfter("CheckCallouts", calloutCheckInvokeTime, [this] { CheckCallouts(); });
}

// Not over a layout that has yet to be scaled to the window, nor while the player is led, leaving or busy.
void HomeUI::CheckCallouts() {
    if (IsLayoutScalingPending() || levelColumn->IsLeadingPlayer() || sceneTransitionInProgress ||
        AnyModalPanelActive())
        return;
    if (!AnnounceBugBounty())
        announcer->CheckCallouts();
}

bool HomeUI::IsLayoutScalingPending() const {
    return needScaleCheck || Screen::Size() != scaledScreenSize;
}

void HomeUI::AnimAnnouncement(VoidDelegate callback) {
    announcer->AnimAnnouncement(std::move(callback));
}

void HomeUI::OnUpdateItemTheme() {
    DropHelp();
}

void HomeUI::OnUpdateLanguage() {
    title->InitLogoAlt();
    DropHelp();

    // A load that is under way ends with a refresh of its own.
    if (!sourceSwitcher->IsLoading())
        RefreshLevels();
}

// A bounty that unlocks everything comes while the column shows the levels locked.
void HomeUI::OnUpdateKeys() {
    if (!sourceSwitcher->IsLoading())
        RefreshLevels();
}

// Its tips were made for the old theme or language.
void HomeUI::DropHelp() {
    if (helpCanvas)
        helpCanvas->Destroy();
}

void HomeUI::PlaySound(const std::string& soundName) const {
    audio->PlaySound(soundName);
}

Ref<AudioSource> HomeUI::GetSoundAudioSource() const {
    return audio->GetSoundAudioSource();
}

} // namespace flonk
