/*
 * Plays a level with a chosen bot, one move after another. PlayGame is the loop: it ends the run,
 * waits, or plays a move, and each wait or finished move schedules it again. The next move needs
 * both prevMoveDone, which the board's post-move listener sets, and a board that has been quiet
 * for a while. Setting whichBot to noBot is what stops the loop, and a level played by a single
 * bot from its first move is logged at the end.
 */
#include "sim/bots/TestBotDirector.h"

#include "board/Board.h"
#include "board/IBoardProtocol.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "items/Item.h"
#include "server/TesterReports.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr float baseMoveWaitTime = 1.5f;
// Tries in a row without a move, each a wait apart, before the bot gives up.
constexpr unsigned maxNoNextMoveCount = 500;

float MoveWaitTime() {
    // At a speed of 3 the wait is 0.5.
    return baseMoveWaitTime / GameManager::GetSpeed();
}

// The level must have a goal.
int PercentComplete(const Board& board) {
    // The average over the goals. With 5 of 10 still to do for one goal and 0 of 4 for another, it
    // is (0.5 + 1) * 100 / 2 = 75.
    float sum = 0;
    for (const LevelGoalSpec& goal : board.GetLevelGoalList()) {
        const float count = static_cast<float>(goal.count);
        // Guards the division. A goal with no count adds nothing to the sum.
        if (count > 0)
            sum += (count - board.GetLevelGoalRemainingCount(goal)) / count;
    }
    return RoundToInt(sum * 100 / board.GetLevelGoalList().size());
}

} // namespace

// Gives the director that the board already has, so that repeated calls share one run.
Ref<TestBotDirector> TestBotDirector::Of(Board& board) {
    const Ref<TestBotDirector> director = board.Find<TestBotDirector>();
    return director ? director : board.Add<TestBotDirector>("testBotDirector", board);
}

TestBotDirector::TestBotDirector(Board& board) : board(&board) {
    board.AddPostMoveListener({this, [this] { prevMoveDone = true; }});
}

// Starts, switches or stops a bot. An index outside the list stops the run.
void TestBotDirector::SetBotIndex(int newBot) {
    const bool wasRunning = IsRunning();
    // True only if no move had been used yet and no other bot was running. Results of a mixed game
    // would say nothing about one bot, so LogBotLevelTry skips them. It has to be worked out
    // before whichBot changes.
    singleBot = !board->AnyMovesUsed() && (!wasRunning || newBot == whichBot);
    whichBot = newBot >= 0 && newBot < std::ssize(testBots) ? newBot : noBot;
    // A running loop already has its next PlayGame on the way and picks up the new bot there.
    // Starting another here would make two loops.
    if (wasRunning)
        return;
    prevMoveDone = true;
    noNextMoveCount = 0;
    PlayGame();
}

void TestBotDirector::PlayGame() {
    // The result is logged while whichBot still names the bot, since the log looks up its name.
    if (IsRunning() && board->IsEndLevelInProgress()) {
        LogBotLevelTry();
        whichBot = noBot;
    }
    // A card over the level (the pause card, the key card, an event's card) ends the run; the level goes on without
    // the bot.
    if (GameManager::IsGamePaused())
        whichBot = noBot;
    if (!IsRunning())
        return;
    if (!IsBoardReadyForMove())
        return SchedulePlayGame();

    const MoveDesc move = testBots[whichBot]->GetNextMove(*board);
    if (move.flavor.empty())
        NoteNoMove();
    else
        PlayMove(move);
}

void TestBotDirector::SchedulePlayGame() {
    CallAfter("PlayGame", MoveWaitTime(), [this] { PlayGame(); });
}

bool TestBotDirector::IsBoardReadyForMove() const {
    // The listener's flag alone is not enough: the board may still be busy, the level may be over,
    // or it may be the opponent's turn.
    if (!prevMoveDone || board->IsLevelTryOver() || board->IsDoingStuff() || board->IsVersusOpponentTurn())
        return false;
    return Time::HasPassed(board->GetLastStateChangeTime(), MoveWaitTime());
}

// The board may yet shuffle itself.
void TestBotDirector::NoteNoMove() {
    // The first 500 empty answers wait and try again, and the next one ends the run. A move that
    // gets played sets the count back to zero.
    if (++noNextMoveCount <= maxNoNextMoveCount)
        return SchedulePlayGame();
    Log("TestBotDirector.PlayGame aborting because testBot.GetNextMove returned nothing; rem moves {}, shuffles {}",
        board->GetRemainingMoveCount(), board->GetShuffleCount());
    whichBot = noBot;
}

void TestBotDirector::PlayMove(const MoveDesc& move) {
    const auto [sourceCol, sourceRow, targetCol, targetRow] = move.spotPair;
    const Ref<Item> source = board->GetSpotItem(sourceCol, sourceRow);
    const Ref<Item> target = board->GetSpotItem(targetCol, targetRow);
    // Checked before anything is charged, so a move without its items costs none of the level's
    // moves.
    if (!source || !target) {
        Log("TestBotDirector.PlayGame aborting because source and/or target items don't exist at {}, {} and {}, {}",
            sourceCol, sourceRow, targetCol, targetRow);
        whichBot = noBot;
        return;
    }

    // Cleared before the board starts the move. Done later, it could wipe out the listener's
    // signal and leave the loop waiting for good.
    prevMoveDone = false;
    noNextMoveCount = 0;
    board->DecRemainingMoveCount(1);
    if (move.flavor != "swap" && move.flavor != "combine") {
        Log("TestBotDirector.PlayGame aborting because testBot.GetNextMove returned unsupported move flavor {}",
            move.flavor);
        whichBot = noBot;
        return;
    }

    const bool isSwap = move.flavor == "swap";
    // Run by the board once the items have moved. A swap then needs a match and a combination a
    // cascade. The move is declared done only after that need is set, and the next turn is
    // scheduled last.
    const auto finishMove = WhileAlive([this, isSwap] {
        if (isSwap)
            board->SetNeedMatch();
        else
            board->SetNeedCascade();
        board->PlayerMoveDone();
        SchedulePlayGame();
    });
    // The item that accepts the other is passed as the one that moves, so a combination may run
    // from target to source. If the source does not accept, the target is taken to.
    if (isSwap)
        board->SpotsSwapItemsImmediate(sourceCol, sourceRow, targetCol, targetRow, finishMove);
    else if (source->CanCombineWithItem(target))
        board->SpotCombineItemsImmediate(source, targetCol, targetRow, finishMove);
    else
        board->SpotCombineItemsImmediate(target, sourceCol, sourceRow, finishMove);
}

void TestBotDirector::LogBotLevelTry() {
    if (!singleBot)
        return;
    const IBoardProtocol& host = board->GetBoardProtocol();
    const bool isVictory = board->AllPlayerLevelGoalsReached();
    const std::string result = isVictory ? "victory" : "defeat";
    // A victory leaves progress empty, since every goal was reached.
    const std::string progress = isVictory ? "" : fmt::format(" pctcmplt {}", PercentComplete(*board));
    Log("TestBotDirector.LogBotLevelTry {} level {} {} result {} remmoves {} shuffles {}{} {}",
        host.GetLevelDataSourceName(), host.GetLevelNumber(), testBots[whichBot]->botName, result,
        board->GetRemainingMoveCount(), board->GetShuffleCount(), progress, board->GetZapSummarySuffix());

    // Levels from the "player" source are logged here but not sent to the server.
    if (GameManager::GetLevelDataSource() != "player")
        ReportBotLevelTry(result);
}

void TestBotDirector::ReportBotLevelTry(const std::string& result) {
    const Ref<WebManager> server = WebManager::FindInScene();
    // Without a server in the scene the log line is all that remains of the try.
    if (!server)
        return;
    const IBoardProtocol& host = board->GetBoardProtocol();
    const BotLevelTrySpec report{.botName = testBots[whichBot]->botName,
                                 .dataSourceName = host.GetLevelDataSourceName(),
                                 .levelId = host.GetLevelId(),
                                 .result = result,
                                 .score = board->GetScore(),
                                 .usedMoveCount = board->GetUsedMoveCount(),
                                 .leftoverMoveCount = board->GetRemainingMoveCount()};
    // The callback captures nothing, so a late answer does not depend on the director or the board
    // still being there.
    server->BotLevelTryNew(report, [](const WebActionStatusSpec&, const std::string& error) {
        if (!error.empty())
            Log("TestBotDirector.LogBotLevelTry server error: {}", error);
    });
}

} // namespace flonk
