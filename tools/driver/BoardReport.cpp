/*
 * Turns the state of a board into one JSON object. ReportBoard copies what the board's getters
 * tell into a plain record, and ToJson then walks that record through its Fields methods, which
 * name the keys. The result text comes from the caller and goes through unchanged.
 */
#include "driver/BoardReport.h"

#include "board/Board.h"
#include "engine/data/Json.h"
#include "hub/levels/LevelSpecs.h"
#include "items/Item.h"

namespace flonk {
namespace {

struct ZapCounts {
    std::map<std::string, unsigned> counts;

    // The keys are the map's own, so there is one field for each entry and none for an empty map.
    void Fields(FieldVisitor& field) {
        for (auto& [key, count] : counts)
            field(key, count);
    }
};

struct GoalReport {
    LevelGoalSpec goal;
    unsigned remaining = 0;

    void Fields(FieldVisitor& field) {
        // Uses the same visitor, so the goal's own fields stand beside "remaining" and are not
        // nested under a key.
        goal.Fields(field);
        field("remaining", remaining);
    }
};

struct BoardReport {
    int cols = 0;
    int rows = 0;
    unsigned moves = 0;
    unsigned score = 0;
    unsigned opponentScore = 0;
    ZapCounts zapCounts;
    std::vector<GoalReport> goals;
    std::vector<ItemSpec> items;
    std::vector<std::vector<int>> validMoves;
    std::string result;
    std::string turn; // on a versus level, "player" or "zapbot"; else empty

    void Fields(FieldVisitor& field) {
        field("cols", cols);
        field("rows", rows);
        field("moves", moves);
        field("score", score);
        field("opponentScore", opponentScore);
        field("zapCounts", zapCounts);
        field("goals", goals);
        field("items", items);
        field("validMoves", validMoves);
        field("result", result);
        field("turn", turn);
    }
};

} // namespace

std::string ReportBoard(const Board& board, const std::string& result) {
    BoardReport report{.cols = board.GetBoardCols(),
                       .rows = board.GetBoardRows(),
                       .moves = board.GetRemainingMoveCount(),
                       .score = board.GetScore(),
                       .opponentScore = board.GetOpponentScore(),
                       .zapCounts = {board.GetPlayerZapCountMap()},
                       .result = result,
                       .turn = !board.IsVersusLevel()         ? ""
                               : board.IsVersusOpponentTurn() ? "zapbot"
                                                              : "player"};
    for (const LevelGoalSpec& goal : board.GetLevelGoalList())
        report.goals.push_back({goal, board.GetLevelGoalRemainingCount(goal)});
    // Goes column by column and skips cells without an item, so a reader must place items by their
    // col and row, not by their position in the list.
    for (int col = 0; col < report.cols; ++col)
        for (int row = 0; row < report.rows; ++row)
            if (const Ref<Item> item = board.GetSpotItem(col, row))
                report.items.push_back({col, row, item->flavor, item->GetColor(), item->GetExtra()});
    // A move from column 2, row 3 to column 3, row 3 becomes [2,3,3,3].
    for (const SpotPair& move : board.GetAllValidMoves())
        report.validMoves.push_back({move.sourceCol, move.sourceRow, move.targetCol, move.targetRow});
    return ToJson(report);
}

} // namespace flonk
