// The board as it plays in a scene that has no screens.
#include "board/screens/BoardReadouts.h"

#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"

namespace flonk {

BoardReadouts::BoardReadouts(Board& board) : board(board), state(*board.state), refs(*board.sceneRefs) {}
void BoardReadouts::Connect() const {}
void BoardReadouts::InitReadouts(const LevelData&) const {}
float BoardReadouts::GetWorldGapBetweenSidePanels() const {
    return 1e6f;
}
void BoardReadouts::UpdateMoves() const {}
void BoardReadouts::UpdateScore() const {}
void BoardReadouts::UpdateLevelGoalReadouts() const {}
void BoardReadouts::UpdateVersusSpotZapCounts() const {}
void BoardReadouts::UpdateVersusTurn() const {}
void BoardReadouts::SetPowerupsEnabled(bool) const {}
void BoardReadouts::SetPowerupActive(const std::string&, bool) const {}
unsigned BoardReadouts::GetPowerupPlaygroundCount(const std::string&) const {
    return 0;
}
void BoardReadouts::DecPowerupPlaygroundCount(const std::string&) const {}
void BoardReadouts::ShowPause() const {}
void BoardReadouts::ShowVictory() const {}
void BoardReadouts::ShowDefeat() const {}
Ref<ReadoutUI> Board::GetReadoutUI() const {
    return sceneRefs->readoutUI;
}
bool Board::IsLaidOut() const {
    return true;
}
void Board::AdjustLRPanels() {}
bool Board::IsBonusGoalReached() const {
    return false;
}
void Board::ShowEmitterInfo(Ref<Emitter>) {}
void Board::ShowPowerupActivatePanel(const std::string&, VoidDelegate) {}
void Board::HidePowerupActivatePanel() {}
void Board::PauseToShowChapterKeyInfo() {}

} // namespace flonk
