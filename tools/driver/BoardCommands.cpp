#include "driver/BoardCommands.h"

#include "arcade/frame/MiniGame.h"
#include "board/Board.h"
#include "board/IBoardProtocol.h"
#include "driver/BoardReport.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/data/Json.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"
#include "items/Item.h"
#include "screens/cards/chapter/ChapterKeyDetailUI.h"
#include "sim/bots/TestBotDirector.h"

namespace flonk {
namespace {

constexpr double mostSettleSeconds = 120;

// The time that one move may take at game speed 1, with the zapbot's answer and a shuffle.
constexpr double mostBotMoveSeconds = 120;

bool RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    return Engine::Current().RunUntil(condition, mostSeconds);
}

// Victory is declared up to a second before its screen opens and pauses the game.
// A won chapter-key level goes on with its special challenge before the victory screen: the player's part ends there.
bool HasEnded(const Board& board) {
    return board.IsEndLevelInProgress() && (GameManager::IsGamePaused() || Scene::Current().Root().Find<MiniGame>());
}

// The editor's try-out keeps no record of victory or defeat and never ends by itself, so there the bot's part ends once
// the goals are reached or the moves are spent, and the board is at rest.
bool IsTryoutPlayedOut(Board& board) {
    return !board.GetBoardProtocol().TrackVictoryDefeat() &&
           (board.GetRemainingMoveCount() == 0 || board.AllPlayerLevelGoalsReached()) && !board.IsDoingStuff();
}

// The marker on the first item of a swap keeps the board active, though nothing moves.
bool IsWaitingForPowerupTap(const Board& board) {
    return board.IsPowerupActive() && board.GetBoardState() == "idle" && board.GetActiveZapCount() == 0 &&
           std::ranges::none_of(board.GetItemList(""), [](const Ref<Item>& item) { return item->IsMoving(); });
}

Vec2 PixelOf(Cell cell) {
    return Camera::Main().WorldToScreen(BoardDriver::FindBoard()->GetWorldXYFromCR(cell));
}

// The key card opens by itself on a first try of a chapter's key level, and the level waits under it; the bot reads
// it as a player does, with "got it".
void CloseKeyCard() {
    const Ref<ChapterKeyDetailUI> keyCard = Scene::Current().Root().Find<ChapterKeyDetailUI>();
    if (keyCard && keyCard->IsActive())
        keyCard->DoneButtonPressed();
}

void AwaitBoard() {
    Engine::Current().RunFrame();
    const Ref<Board> board = Scene::Current().Root().Find<Board>();
    if (!board || !RunUntil([&] { return !board || board->IsInited(); }, 5) || !board || board->GetBoardCols() == 0)
        throw DriverError("the level did not start");
}

void BeginLevel(unsigned levelNumber) {
    GameManager::UnPauseGame();
    GameManager::BeginLevelTry(levelNumber, SceneChange::AtOnce);
    AwaitBoard();
}

LevelData ReadLevelFile(const std::string& path) {
    LevelData level;
    std::string error;
    if (!FromJson(Files::Read(path), level, error))
        throw DriverError(path + " is no level record: " + error);
    level.Combobulate();
    return level;
}

// The number is the level's own or, failing that, its place in the chapter.
void StartBuiltInLevel(const std::string& sourceKey, int chapter, int number) {
    const std::string source = sourceKey == "main" ? levelSources::mainChapters : sourceKey;
    if (sourceKey != "main" && source != levelSources::zapbot1 && source != levelSources::zapbot2)
        throw DriverError("unknown level source: " + sourceKey);
    // A source without chapters counts as one.
    const bool hasChapters = GameManager::LevelDataSourceHasChapters(source);
    if (chapter < 1 || chapter > static_cast<int>(GameManager::LevelDataSourceGetChapterCount(source)))
        throw DriverError("no such chapter");

    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    if (hasChapters && static_cast<unsigned>(chapter) > player.GetMaxUnlockedChapter(source))
        player.SetMaxUnlockedChapter(source, chapter);
    GameManager::SetLevelDataSource(source, chapter, {});

    const auto suite = GameManager::GetLevelSuite();
    if (number > 0 && suite->GetLevelDataByNumber(number))
        BeginLevel(number);
    else if (number > 0 && number <= suite->GetLevelCount())
        BeginLevel(suite->firstLevelNumber + number - 1);
    else
        throw DriverError("no such level");
}

// A cell off the board would put the pointer on whatever lies beside it.
Cell CellAt(const CommandArguments& args, std::size_t index) {
    const Cell cell{args.Int(index), args.Int(index + 1)};
    if (!BoardDriver::FindBoard()->IsOnBoard(cell))
        throw DriverError("no such cell");
    return cell;
}

} // namespace

namespace BoardDriver {

Ref<Board> FindBoard() {
    const Ref<Board> board = Scene::Current().Root().Find<Board>();
    if (!board || !board->IsInited())
        throw DriverError("there is no board");
    return board;
}

unsigned StorePlayerLevel(const LevelData& level) {
    GameManager::SetLevelDataSource(levelSources::player);
    const auto suite = GameManager::GetLevelSuite();
    const auto known = std::ranges::find(suite->levels, suite->GetLevelDataById(level.levelId));
    const int index = static_cast<int>(known - suite->levels.begin());
    if (known != suite->levels.end())
        suite->UpdateLevelData(index, level);
    else
        suite->InsertLevelData(index, level);
    return suite->firstLevelNumber + index;
}

void StartPlayerLevel(const LevelData& level) {
    BeginLevel(StorePlayerLevel(level));
}

void EditPlayerLevel(unsigned levelNumber, bool clone) {
    GameManager::UnPauseGame();
    GameManager::SetLevelDataSource(levelSources::player);
    GameManager::BeginEditLevel(levelNumber, clone, SceneChange::AtOnce);
    AwaitBoard();
}

void Press(Cell cell) {
    Input::PointerDown(PixelOf(cell));
    Engine::Current().RunFrame();
}

void MoveTo(Cell cell) {
    Input::PointerMove(PixelOf(cell));
    Engine::Current().RunFrame();
}

void Release() {
    Input::PointerUp();
    Engine::Current().RunFrame();
}

void Tap(Cell cell) {
    Press(cell);
    Release();
}

void Drag(Cell from, Cell to) {
    Press(from);
    MoveTo(to);
    Release();
}

void Zap(Cell cell) {
    const Ref<Board> board = FindBoard();
    if (!board->IsOnBoard(cell))
        throw DriverError("no such cell");
    board->ZapSpotItemList(
        {cell}, [board] { board->SetNeedCascade(); }, true);
}

void Settle() {
    const Ref<Board> board = FindBoard();
    const auto hasSettled = [&] {
        if (!board || HasEnded(*board) || IsWaitingForPowerupTap(*board))
            return true;
        return !board->IsLevelTryOver() && !board->IsPlayerMoveDone() && !board->IsDoingStuff();
    };
    if (!RunUntil(hasSettled, mostSettleSeconds))
        throw DriverError("the board did not settle");
}

void PlayWithBot(const std::string& botName) {
    const Ref<Board> board = FindBoard();
    const Ref<TestBotDirector> director = TestBotDirector::Of(*board);
    const auto& bots = director->GetTestBots();
    const auto bot = std::ranges::find(bots, botName, &TestBot::botName);
    if (bot == bots.end())
        throw DriverError("unknown bot: " + botName);
    CloseKeyCard();
    director->SetBotIndex(static_cast<int>(bot - bots.begin()));

    const auto isOver = [&] { return !board || HasEnded(*board) || IsTryoutPlayedOut(*board); };
    while (!isOver()) {
        const unsigned usedMoveCount = board->GetUsedMoveCount();
        const auto hasMovedOn = [&] { return isOver() || board->GetUsedMoveCount() > usedMoveCount; };
        if (!RunUntil(hasMovedOn, mostBotMoveSeconds / GameManager::GetSpeed())) {
            director->SetBotIndex(TestBotDirector::noBot);
            throw DriverError("the level stalled");
        }
    }
    if (board && IsTryoutPlayedOut(*board))
        director->SetBotIndex(TestBotDirector::noBot);
}

std::string Result() {
    const Ref<Board> board = FindBoard();
    if (!board->IsEndLevelInProgress() || !board->IsLevelTryOver())
        return "";
    return board->AllPlayerLevelGoalsReached() ? "victory" : "defeat";
}

} // namespace BoardDriver

void AddBoardCommands(Driver& driver) {
    using namespace BoardDriver;
    using Arguments = const CommandArguments&;
    driver.AddAction("level", [](Arguments args) {
        if (args.Count() == 3 && !args.Whole().ends_with(".json"))
            StartBuiltInLevel(args.Word(0), args.Int(1), args.Int(2));
        else
            StartPlayerLevel(ReadLevelFile(args.Whole()));
    });
    driver.AddAction("edit", [](Arguments args) {
        if (args.Whole().ends_with(".json"))
            EditPlayerLevel(StorePlayerLevel(ReadLevelFile(args.Whole())));
        else
            EditPlayerLevel(args.Count() > 0 ? args.Int(0) : 0);
    });
    driver.AddAction("cell", [](Arguments args) { Tap(CellAt(args, 0)); });
    // Further cells make a drag that passes through each in turn, as a finger drawing a path does.
    driver.AddAction("drag", [](Arguments args) {
        std::vector<Cell> path;
        for (std::size_t index = 0; index + 1 < std::max<std::size_t>(args.Count(), 4); index += 2)
            path.push_back(CellAt(args, index));
        Press(path.front());
        for (std::size_t step = 1; step < path.size(); ++step)
            MoveTo(path[step]);
        Release();
    });
    driver.AddAction("zap", [](Arguments args) { Zap(CellAt(args, 0)); });
    driver.AddAction("settle", [](Arguments) { Settle(); });
    driver.AddCommand("board", [](Arguments) { return ReportBoard(*FindBoard(), Result()); });
    driver.AddCommand("bot", [](Arguments args) {
        PlayWithBot(args.Word(0));
        return ReportBoard(*FindBoard(), Result());
    });
}

} // namespace flonk
