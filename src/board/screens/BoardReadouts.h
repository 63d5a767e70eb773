#pragma once

#include <string>

namespace flonk {

class Board;
struct BoardPlayState;
struct BoardSceneRefs;
struct LevelData;

// Everything that the board tells the screens around it. A screen that the scene lacks is skipped, so the rest of
// the board never has to ask. It holds nothing of its own: BoardReadouts(board).UpdateMoves().
class BoardReadouts {
public:
    explicit BoardReadouts(Board& board);

    // At start-up: subscribes the board to the screens' buttons.
    void Connect() const;

    // After the set-up: title, moves, score, goals and the level's message.
    void InitReadouts(const LevelData& level) const;

    // Sets up the timed events that apply to the level, before its first cascade.
    void InitTimedEvents() const;
    // At the end of a try.
    void BankTimedEvents(const std::string& result) const;

    // Without side panels the board has all the room that it could want.
    float GetWorldGapBetweenSidePanels() const;

    void UpdateMoves() const;
    void UpdateScore() const;
    void UpdateLevelGoalReadouts() const;
    void UpdateVersusSpotZapCounts() const;
    void UpdateVersusTurn() const;

    void SetPowerupsEnabled(bool enabled) const;
    void SetPowerupActive(bool active) const;
    unsigned GetPowerupPlaygroundCount(const std::string& powerupName) const;
    void DecPowerupPlaygroundCount(const std::string& powerupName) const;

    void ShowPause() const;
    void ShowVictory() const;
    void ShowDefeat() const;

private:
    void InitGameControls() const;
    void InitPowerupManager() const;
    void InitLevelGoalsReadouts() const;
    void InitBonusGoalReadouts() const;
    void UpdateLevelGoalReadout(const std::string& flavor) const;
    void InitTitle(const LevelData& level) const;
    void ShowLevelInfo(const LevelData& level) const;

    Board& board;
    BoardPlayState& state;
    const BoardSceneRefs& refs;
};

} // namespace flonk
