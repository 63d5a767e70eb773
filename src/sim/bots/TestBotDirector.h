#pragma once

#include "engine/scene/Node.h"
#include "sim/bots/TestBot.h"

namespace flonk {

// Lets a test bot play the level on the real board, at a pace that a person can follow. A run that one bot played
// from the first move to the end is logged and reported to the server. The director is a child of its board.
class TestBotDirector : public Node {
public:
    static constexpr int noBot = -1;

    // The board's director, which is made when first asked for.
    static Ref<TestBotDirector> Of(Board& board);

    explicit TestBotDirector(Board& board);

    const std::vector<std::unique_ptr<TestBot>>& GetTestBots() const { return testBots; }
    bool IsRunning() const { return whichBot != noBot; }

    // Starts a bot, or hands the run over to another; an index that names no bot stops it, and so does a pause of the
    // game.
    void SetBotIndex(int newBot);

private:
    void PlayGame();
    void SchedulePlayGame();
    bool IsBoardReadyForMove() const;
    void NoteNoMove();
    void PlayMove(const MoveDesc& move);
    void LogBotLevelTry();
    void ReportBotLevelTry(const std::string& result);

    Ref<Board> board;
    std::vector<std::unique_ptr<TestBot>> testBots = TestBot::MakeAll();
    int whichBot = noBot;
    bool singleBot = true;
    bool prevMoveDone = false;
    unsigned noNextMoveCount = 0;
};

} // namespace flonk
