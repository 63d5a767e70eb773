#pragma once

#include "board/BoardPlayState.h"
#include "board/setup/LevelRecords.h"

namespace flonk {

// Turns a level record into the goals, spots, emitters, portals, items and shifters of a board. It lives for one
// set-up, and never changes the record.
class LevelBuilder {
public:
    LevelBuilder(Board& board, const LevelData& level);

    static bool HasPlayableSize(const LevelData& level);
    void Build();

private:
    void InitGoals();
    LevelGoalSpec AdaptGoal(const LevelGoalSpec& goal);
    void AddImpliedRecords();
    void BuildCell(Cell cell);
    void Prefill();
    void LinkPortals();
    void BuildShifters();
    void BuildShifterLine(const std::vector<ShifterSpec>& line);

    Board& board;
    BoardPlayState& state;
    const LevelData& level;
    LevelRecords records;
};

} // namespace flonk
