#pragma once

#include "hub/player/LevelTrySpec.h"
#include "screens/cards/level/LevelCard.h"

namespace flonk {

class AudioSource;
class CloudStatsPanel;
class FlagForm;
class LikeAndFlagPanel;
class VersusMarks;
class WebManager;
struct CloudChapterLevelStatSpec;

// The card of a level that a player has shared: who made it, how others have fared, and buttons to like it and, on a
// second panel, to flag it. The card may show another level by the time that a reply comes.
class CloudLevelDetailUI : public LevelCard {
public:
    CloudLevelDetailUI();

    void Init(unsigned levelNumber, const LevelCompletionSpec& record, LevelActionButtonDelegate callback,
              Ref<AudioSource> audioSource);

    void LikeButtonPressed();
    void FlagButtonPressed();
    void CancelFlagButtonPressed() { ShowFlagPanel(false); }
    void SaveFlagButtonPressed();

private:
    void ShowCreator(const CloudChapterLevelStatSpec& stats);
    void ShowResults();
    void ShowFlagPanel(bool on);
    void AskServer();
    void RefreshPlayerStatus(const std::string& error);
    bool IsShowing(const std::string& levelId) const;

    Ref<Label> playerNameText;
    Ref<VersusMarks> victoryMarks;
    Ref<CloudStatsPanel> statsPanel;
    Ref<LikeAndFlagPanel> likeAndFlagPanel;
    Ref<Widget> nonVersusPanel;
    Ref<Widget> versusPanel;
    Ref<FlagForm> flagPanel;

    LevelCompletionSpec levelCompletionSpec;
    Ref<AudioSource> soundAudioSource;
    Ref<WebManager> webManager;
};

} // namespace flonk
