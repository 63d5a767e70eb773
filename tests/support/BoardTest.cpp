/*
 * Opens a scene that holds just a board on a fixed level, then makes moves on it and lets it
 * settle before the test looks.
 */
#include "support/BoardTest.h"

#include "engine/scene/Stage.h"

namespace flonk {

BoardTest::BoardTest() {
    AllowProblem("failed to find WebManager"); // the scene has no server client to report a try to
}

// Runs one frame without settling. The rules go to the host here, so a test sets them first.
void BoardTest::Build(const LevelData& level) {
    GameManager::UnPauseGame();
    Stage::Open("BoardTest",
                [&](Node& root) { board = root.Add<Board>("board", std::make_unique<FixedLevelHost>(level, rules)); });
    RunFrame();
}

void BoardTest::Start(const LevelData& level) {
    Build(level);
    Settle();
}

void BoardTest::Play(Cell from, Cell to) {
    BoardDriver::Drag(from, to);
    Settle();
}

void BoardTest::Zap(Cell cell) {
    BoardDriver::Zap(cell);
    Settle();
}

void BoardTest::PassTurn() {
    board->DecRemainingMoveCount(1);
    board->PlayerMoveDone();
    board->SetNeedMatch();
    Settle();
}

} // namespace flonk
