#pragma once

#include <map>

#include "engine/base/Color.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Canvas.h"

namespace flonk {

class AudioSource;
class Board;
class BonusGoalUI;
class CloudInfoPanel;
class GlossButton;
class GoalPanelUI;
class GoalVersusPanelUI;
class Label;
class MovesBar;
class ScorePanel;
class TitleButton;
class ZapbotPanelUI;
struct BoardSceneRefs;

// All that stands around the board while a level is played: moves, score and goals on the left, powerups and controls
// on the right. It keeps no game state: the board pushes every value in, and listens to its buttons.
class ReadoutUI : public Canvas {
public:
    // The editor's tryout has a done button in place of the powerups and the pause button.
    enum class Use { Level, Tryout };

    // Enters itself and its panels in the board's scene references.
    ReadoutUI(Ref<Board> board, Use use);

    void SetSoundAudioSource(Ref<AudioSource> source) { soundAudioSource = source; }

    // The three texts are already localised.
    void UpdateLevelTitle(unsigned levelNumber, const std::string& levelTitle, const std::string& goalsDesc,
                          const std::string& dataSourceDesc, bool enableTitleRichText);
    void UpdateHoverInfo(const std::string& info);

    void InitMoves(unsigned initMoveCount);
    void UpdateMoves(unsigned moveCount);
    void UpdateMovesUsed(const std::string& text); // for a tryout, which goes on after the last move
    void InitScoreBar(unsigned targetScore);
    void UpdateScore(unsigned score);

    // One panel for each flavour of goal.
    void ClearGoals();
    void AddGoal(const std::string& goalFlavor, const std::string& goalTitle, unsigned goalTargetValue);
    void UpdateGoalValue(const std::string& goalFlavor, unsigned newValue);

    void InitVersusReadouts();
    void DeInitVersusReadouts();
    void AddVersusGoal(const std::string& goalFlavor, const std::string& goalTitle, unsigned goalTargetValue,
                       const std::string& nameSuffix = {});
    void UpdateVersusPlayerGoalValue(const std::string& goalFlavor, unsigned newValue);
    void UpdateVersusOpponentGoalValue(const std::string& goalFlavor, unsigned newValue);
    void UpdateVersusTurnIndicator(bool isOpponentTurn);

    void InitBonusGoal(const std::string& bonusGoalName, const std::string& bonusGoalConfig);
    bool IsBonusGoalReached() const;
    Ref<BonusGoalUI> GetBonusGoalPanel() const { return bonusGoalPanel; }
    Ref<CloudInfoPanel> GetCloudInfoPanel() const { return cloudInfoPanel; }

    // The like and flag buttons, which only a shared level shows.
    void InitCloudInfo(const std::string& levelId);
    void NotifyLevelFlagged();

    // The row above the powerups, which holds the logo or, in its place, the counters of timed events.
    Ref<Widget> GetEventPanel() const { return eventPanel; }

    void OnShown() override;

    ListenerList<> pauseButtonListeners;
    ListenerList<> flagLevelButtonListeners;
    ListenerList<> chapterKeyButtonListeners;
    ListenerList<> skipVictoryScoringButtonListeners;
    ListenerList<> doneButtonListeners;
    ListenerList<> titleButtonListeners;

private:
    void BuildGoalColumn(Ref<Board> board, BoardSceneRefs& refs);
    void BuildMovesPanel();
    void BuildVersusPanel();
    void BuildControlColumn(Use use, BoardSceneRefs& refs);
    void BuildPowerupPanel(BoardSceneRefs& refs);
    void BuildNotices(Ref<Widget> parent, BoardSceneRefs& refs);
    Listener<> Raise(ListenerList<>& event);

    void DoneButtonPressed();

    Ref<Widget> goalPanelContainer;
    Ref<Label> movesText;
    Ref<MovesBar> movesBar;
    Ref<Label> movesUsedText;
    Ref<ScorePanel> scorePanel;
    Ref<Widget> versusPanel;
    Ref<Label> versusSkillLevelTitleText;
    Ref<Label> versusPlayerTurnIndicatorText;
    Ref<Label> versusOpponentTurnIndicatorText;
    Ref<ZapbotPanelUI> origVersusZapbotPanel;
    Ref<ZapbotPanelUI> versusZapbotPanel;
    Ref<Widget> goalList;
    Ref<BonusGoalUI> bonusGoalPanel;
    Ref<TitleButton> titleButton;
    Ref<CloudInfoPanel> cloudInfoPanel;
    Ref<Widget> eventPanel;
    Ref<Label> hoverInfoText;
    Ref<GlossButton> doneButton;

    std::map<std::string, Ref<GoalPanelUI>> goalPanelMap;
    std::map<std::string, Ref<GoalVersusPanelUI>> versusGoalPanelMap;
    Ref<AudioSource> soundAudioSource;
    Color zapbotActiveColor;
};

} // namespace flonk
