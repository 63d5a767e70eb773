#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "foundation/utils/HSVColor.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/unlocks/FanfareSpec.h"
#include "screens/ScreenDelegates.h"

namespace flonk {

class Announcer;
class AudioSource;
class CloudLevelDetailUI;
class ConfirmDeleteLevelUI;
class EditLevelDetailUI;
class EventButtons;
class CopyrightUI;
class DailyRewardOffer;
class FanfareUI;
class GlossButton;
class HelpUI;
class HomeAudio;
class HomeTitle;
class Label;
class LevelButton;
class LevelColumn;
class LevelDataSourceUI;
class LevelDetailUI;
class LivesReadout;
class LockedLevelDetailUI;
class PowerupShelf;
class RestoreProgressUI;
class RewardsPanel;
class ScaleBox;
class SettingsUI;
class SourceSwitcher;
class SpecialLevelDetailUI;
class SpecialLevelZRDetailUI;
class VersusLevelDetailUI;
class WebManager;
struct BugBountyData;

// The screen between levels, and the root of the home scene. Its parts keep themselves up to date; it loads level
// sources, opens cards and leaves for other scenes. Every card of the scene is one of its children.
class HomeUI : public Canvas {
public:
    HomeUI();

    // Sets the screen up: at the start of a visit, and again after the game has been reset.
    void Init();

    // While a card is open, the home screen's own buttons do nothing.
    static bool AnyModalPanelActive();

    // What cards and pickers call back.
    void LevelActionButtonPressed(unsigned levelNumber, const std::string& action);
    void LevelDataSourceChanged(const std::string& newDataSource, unsigned newChapter);
    void CloudLevelChapterChanged(const std::string& newChapterName);

    void RefreshLevels();

    // Opens the fanfare screen as soon as it is free.
    void QueueFanfare(FanfareSpec fanfareSpec) { fanfareSpecs.push_back(std::move(fanfareSpec)); }

    // Flashes the screen, taking no input meanwhile, and then calls back.
    void AnimAnnouncement(VoidDelegate callback);

    // Whatever the player does takes the place of the press that the screen was about to make for them.
    void CancelAutoClick();

    void PlaySound(const std::string& soundName) const;
    void PlaySoundFanfare() const { PlaySound("fanfare"); }
    void PlaySoundFireworks() const { PlaySound("fireworks"); }
    void PlaySoundCelebrate() const { PlaySound("celebrate"); }
    Ref<AudioSource> GetSoundAudioSource() const;

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    // HomeUILayout.cpp
    void BuildLeftColumn(Widget& column);
    void BuildCenterColumn(Widget& column);
    void BuildRightColumn(Widget& column);
    void BuildScreens();
    void ScaleLayout();

    // HomeUI.cpp
    void QueueUnlockFanfares();
    void ResumeSharedLevelChanges();
    void OpenFanfares();
    void FanfareDoneButtonCallback();
    void Dazzle();
    void StepBackgroundHue();
    void ScheduleCalloutCheck();
    void CheckCallouts();
    bool IsLayoutScalingPending() const;
    void OnUpdateItemTheme();
    void OnUpdateLanguage();
    void OnUpdateKeys();
    void DropHelp();

    // HomeUISources.cpp
    void OpenStoredDataSource(bool forceLoad);
    static void ForgetStoredDataSource();
    void LevelSourceDecButtonPressed();
    void LevelSourceIncButtonPressed();
    void LevelSourceButtonPressed();
    void StepLevelSource(int direction);
    void CloudLevelPrevBatchButtonPressed();
    void CloudLevelNextBatchButtonPressed();
    bool BeginBatchChange();
    void ShowLoading();
    LevelDataSourceChangedCallback SourceChangeHandler();
    VoidDelegate WhenSourceLoaded();
    void RefreshLevelsOnDataSourceChange();

    // HomeUICards.cpp: the cards that tell about an entry of the level column.
    void BuildLevelDetails();
    void OpenLevelDetails(unsigned levelNumber, const LevelCompletionSpec& completion, Ref<LevelButton> button);
    void DeactivateAllLevelDetails();
    void ConfirmDeleteLevel(unsigned levelNumber);
    LevelActionButtonDelegate LevelActionHandler();

    // HomeUIRestore.cpp: progress that the server gives back.
    void BuildRestoreProgress();
    void CheckRestoreProgress();
    void OfferRestoredProgress(const std::string& specId);
    void RestoreProgressButtonPressed();

    // HomeUIActions.cpp
    bool BeginAction();
    void LevelDetailsButtonPressed(unsigned levelNumber, LevelCompletionSpec completion, Ref<LevelButton> button);
    void TitleButtonPressed();
    void LivesButtonPressed();
    bool PlayTitleSound();
    void CopyrightButtonPressed();
    void HelpButtonPressed();
    void SettingsButtonPressed();
    void ArcadeButtonPressed();
    void GameResetCallback();
    void ActOnOwnLevel(unsigned levelNumber, const std::string& action);
    void BeginSceneTransition();
    void TransitionToBeginLevelTry(unsigned levelNumber);
    void TransitionToBeginEditLevel(unsigned levelNumber, bool clone);
    void TransitionToArcadeScene();

    // HomeUIRewards.cpp: the places of the rewards and the timed events.
    void BuildRewards(Widget& column);
    void BuildEventButtons(Widget& column);
    bool AnnounceBugBounty();

    Ref<WebManager> webManager;
    Ref<HomeAudio> audio;
    Ref<HomeTitle> title;
    Ref<LivesReadout> livesReadout;
    Ref<SourceSwitcher> sourceSwitcher;
    Ref<LevelColumn> levelColumn;
    Ref<PowerupShelf> powerupShelf;
    Ref<GlossButton> settingsButton;
    Ref<Widget> buttonRow;
    Ref<GlossButton> altSettingsButton; // stands in for the settings button when the powerups take its room
    Ref<Widget> altButtonColumn;

    // What a wider screen magnifies or widens.
    Ref<ScaleBox> scaleLeftTopPanel;
    Ref<Widget> scaleLeftMidPanel;
    Ref<ScaleBox> scaleCenterTopPanel;
    Ref<Widget> scaleCenterMidPanel;
    Ref<ScaleBox> scaleRightMidPanel;
    Ref<Widget> dataSourceLoadFailPanel;
    Ref<Canvas> curtainPanel;

    Ref<RewardsPanel> rewardsPanel;
    Ref<DailyRewardOffer> dailyRewardOffer;
    Ref<GlossButton> restoreProgressButton;
    Ref<Widget> eventButtonContainer;
    Ref<EventButtons> eventButtons;

    Ref<LevelDetailUI> levelDetailUI;
    Ref<VersusLevelDetailUI> versusLevelDetailUI;
    Ref<CloudLevelDetailUI> cloudLevelDetailUI;
    Ref<EditLevelDetailUI> editLevelDetailUI;
    Ref<ConfirmDeleteLevelUI> confirmDeleteLevelUI;
    Ref<LockedLevelDetailUI> lockedLevelDetailUI;
    Ref<SpecialLevelDetailUI> specialLevelDetailUI;
    Ref<SpecialLevelZRDetailUI> specialLevelZRDetailUI;
    Ref<RestoreProgressUI> restoreProgressCanvas;

    Ref<LevelDataSourceUI> levelDataSourceCanvas;
    Ref<SettingsUI> settingsCanvas;
    Ref<CopyrightUI> copyrightCanvas;
    Ref<HelpUI> helpCanvas; // made on demand
    Ref<FanfareUI> fanfareCanvas;
    Ref<Announcer> announcer;

    std::vector<FanfareSpec> fanfareSpecs; // not yet handed to the fanfare screen
    std::shared_ptr<const BugBountyData> bugBountyData;
    bool checkedBugBounty = false;
    HSVColor backgroundAnimHsvColor;
    int backgroundAnimHue = 0;
    double backgroundAnimTime = 0;
    double calloutCheckTime = 0;
    bool scrollToSuggestedLevelOnRefresh = false;
    bool forceSetLevelDataSourceOnInit = false;
    bool sceneTransitionInProgress = false;
    bool needScaleCheck = false;
    Vec2 scaledScreenSize;
};

} // namespace flonk
