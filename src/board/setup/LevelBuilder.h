#pragma once

#include "board/BoardPlayState.h"

namespace flonk {

// Turns a level record into the goals, spots, emitters, portals, items and shifters of a board. It lives for one
// set-up, and never changes the record. Records that lie off the board are skipped; of two on a cell the later wins.
class LevelBuilder {
public:
    LevelBuilder(Board& board, const LevelData& level);

    static bool HasPlayableSize(const LevelData& level);
    void Build();

private:
    void InitGoals();
    LevelGoalSpec AdaptGoal(const LevelGoalSpec& goal);
    void IndexRecords();
    void BuildCell(Cell cell);
    void Prefill();
    void LinkPortals();
    void BuildShifters();
    void BuildShifterLine(const std::vector<ShifterSpec>& line);
    bool IsOnBoard(const PortalSpec& portal) const;

    Board& board;
    BoardPlayState& state;
    const LevelData& level;

    std::map<Cell, SpotSpec> spots;
    std::map<Cell, EmitterSpec> emitters;
    std::map<Cell, EmitterSpec> spawnEmitters;
    std::map<Cell, PortalSpec> portals; // by target cell
    std::map<Cell, ItemSpec> items;
};

} // namespace flonk
