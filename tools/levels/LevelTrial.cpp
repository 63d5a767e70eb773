/*
 * Plays one level with one bot and reports how it went. PlayTrial opens a new scene with its own
 * board, waits for it to be set up, hands it to the bot and runs the engine move by move until the
 * bot stops or a move takes too long. It needs a current Engine and changes the global seed and
 * game speed, which it does not put back.
 */
#include "levels/LevelTrial.h"

#include <algorithm>

#include "board/Board.h"
#include "driver/FixedLevelHost.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "hub/GameManager.h"
#include "sim/bots/TestBotDirector.h"

namespace flonk {
namespace {

// The longest that one move may take at full speed, with the end of turn, a shuffle and the zapbot's answer.
constexpr double mostMoveSeconds = 60;

// A bot reports its run to the server, and a trial scene has no server client.
bool IsAbsentServer(const std::string& line) {
    return line.find("failed to find WebManager") != std::string::npos;
}

} // namespace

TrialResult PlayTrial(const LevelData& level, const std::string& botName, std::uint64_t seed) {
    // Capturing starts before the scene opens, so that what the board logs while it is set up
    // counts too.
    LogCapture log;
    TrialResult result;
    // Seeded before the board exists, because the deal draws on it.
    Random::Seed(seed);
    GameManager::SetSpeed(GameManager::gameSpeedMax);
    GameManager::UnPauseGame();

    Ref<Board> board;
    Stage::Open("LevelTrial", [&](Node& root) {
        board = root.Add<Board>("board", std::make_unique<FixedLevelHost>(level, FixedLevelHost::Rules{}));
    });
    Engine& engine = Engine::Current();
    engine.RunFrame();
    // The wait also ends if the board goes away, and the last test makes that a stall, so the code
    // below starts with a board.
    if (!engine.RunUntil([&] { return !board || board->IsInited(); }, mostMoveSeconds) || !board) {
        result.stalled = true;
        return result;
    }

    const Ref<TestBotDirector> director = TestBotDirector::Of(*board);
    const auto& bots = director->GetTestBots();
    const auto bot = std::ranges::find(bots, botName, &TestBot::botName);
    if (bot == bots.end())
        throw std::runtime_error("unknown bot: " + botName);
    director->SetBotIndex(static_cast<int>(bot - bots.begin()));

    while (board && director->IsRunning()) {
        // Read anew in each round, so the time limit is for one move and not for the whole level:
        // a level of 30 moves may take up to 30 times as long without stalling.
        const unsigned usedMoveCount = board->GetUsedMoveCount();
        const auto hasMovedOn = [&] {
            return !board || !director->IsRunning() || board->GetUsedMoveCount() > usedMoveCount;
        };
        if (!engine.RunUntil(hasMovedOn, mostMoveSeconds)) {
            // Takes the bot off the board before giving up on the level.
            director->SetBotIndex(TestBotDirector::noBot);
            result.stalled = true;
            break;
        }
    }
    if (board) {
        // Reaching the goals is not enough: the try must also be over and must not have stalled.
        result.won = !result.stalled && board->IsLevelTryOver() && board->AllPlayerLevelGoalsReached();
        result.usedMoveCount = board->GetUsedMoveCount();
        result.score = board->GetScore();
    }
    result.problems = log.Problems();
    std::erase_if(result.problems, IsAbsentServer);
    return result;
}

} // namespace flonk
