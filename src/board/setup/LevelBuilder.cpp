/*
 * Builds a playable board from a level record in one pass of ordered steps. The constructor
 * indexes the record by cell, and the build then sets sizes, colours and goals before it walks the
 * cells from the bottom row up, creating on each its spot and whatever belongs to it. Items for
 * the empty cells, the source ends of portals and the shifter rings come after that walk, because
 * they need spots that may lie anywhere on the board. Results go into the board and its shared
 * play state; the builder's own index is the only copy of the level that it alters.
 */
#include "board/setup/LevelBuilder.h"

#include "board/Emitter.h"
#include "board/IBoardProtocol.h"
#include "board/Portal.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "items/machines/MagnetItem.h"

namespace flonk {
namespace {

// Far beyond anything that can be seen or played, and well within what can be allocated.
constexpr std::uint64_t maxCellCount = 10'000;

// A line is a run of paths that shifts as one ring. Where its paths are linked, each leads into the next, and the
// last one back to the start.
std::vector<ShifterSpec> LinkPaths(std::vector<ShifterSpec> line) {
    // With three paths from A, B and C, of which the first two are linked, the targets become B, C
    // and A. The last path's own mark is not read: it closes the ring if an earlier path was
    // linked. A path without a link keeps its recorded target, as does a line of one.
    bool hasLinks = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const bool isLast = index + 1 == line.size();
        if (isLast ? hasLinks : line[index].extra == "linkToNext") {
            const ShifterSpec& next = line[(index + 1) % line.size()];
            line[index].targetCol = next.sourceCol;
            line[index].targetRow = next.sourceRow;
            hasLinks = true;
        }
    }
    return line;
}

// Every cell must give one item and get one, or a shift would lose some and double others.
bool IsRing(const std::vector<ShifterSpec>& line, const Board& board) {
    std::set<Cell> sources;
    std::set<Cell> targets;
    for (const ShifterSpec& spec : line) {
        sources.insert({spec.sourceCol, spec.sourceRow});
        targets.insert({spec.targetCol, spec.targetRow});
    }
    // Checking the sources is enough for longer lines, as the targets must be the same set. A to
    // B, B to C and C to A passes; without the last path, the sources A and B differ from the
    // targets B and C. Comparing the source count with the line's length catches two paths that
    // start on one cell. A line of one path needs only its source on the board.
    const bool isOnBoard = std::ranges::all_of(sources, [&](Cell cell) { return board.IsOnBoard(cell); });
    return isOnBoard && (line.size() == 1 || (sources.size() == line.size() && sources == targets));
}

} // namespace

// Board and level are held by reference and must outlive the builder.
LevelBuilder::LevelBuilder(Board& board, const LevelData& level)
    : board(board), state(*board.state), level(level), records(level) {}

bool LevelBuilder::HasPlayableSize(const LevelData& level) {
    // Widening before the multiplication keeps huge sizes from wrapping round to a small count.
    // Within the limit neither side can exceed 10,000, so the casts to int in Build lose nothing.
    const std::uint64_t cellCount = std::uint64_t{level.boardCols} * level.boardRows;
    return cellCount > 0 && cellCount <= maxCellCount;
}

void LevelBuilder::Build() {
    state.turn.remainingMoveCount = level.initMoveCount;
    board.InitGrid(static_cast<int>(level.boardCols), static_cast<int>(level.boardRows));
    board.InitBoardWorldOffset(false);
    // Colours come before goals and items, whose colour names are passed through the scramble map
    // that this fills.
    board.InitBoardColors(level);
    InitGoals();

    AddImpliedRecords();
    for (int row = 0; row < board.GetBoardRows(); ++row)
        for (int col = 0; col < board.GetBoardCols(); ++col)
            BuildCell({col, row});
    board.InitBundleGroups();

    // A race needs both of its cars.
    if (!state.goals.player.versusTrackCarItem || !state.goals.opponent.versusTrackCarItem)
        state.versus.isVersusTrackCarLevel = false;
    if (level.precreateItems)
        Prefill();
    LinkPortals();
    BuildShifters();
}

void LevelBuilder::InitGoals() {
    // Set before the loop, since AdaptGoal reads both the versus flag and the opponent's skill
    // level.
    state.versus.isVersusLevel = level.IsVersus();
    if (state.versus.isVersusLevel)
        state.versus.versusOpponentSkillLevel = GameManager::GetZapbotSkillLevel();

    for (const LevelGoalSpec& record : level.Goals()) {
        const LevelGoalSpec goal = AdaptGoal(record);
        state.goals.levelGoals.push_back(goal);
        state.goals.levelGoalFlavorList.push_back(goal.flavor);
        state.goals.isSpotZapLevel |= goal.flavor == "zapspots";
    }
}

LevelGoalSpec LevelBuilder::AdaptGoal(const LevelGoalSpec& record) {
    LevelGoalSpec goal = record;
    goal.flavor = board.GetColorScrambleMapping(record.flavor);
    VersusState& versus = state.versus;
    if (!versus.isVersusLevel)
        return goal;

    if (goal.flavor == "zapspots" && board.GetBoardProtocol().GetLevelDataSourceName() == levelSources::zapbot1) {
        goal.count = GameManager::GetZapbotSkillLevelGoalCount(goal.count, versus.versusOpponentSkillLevel);
    } else if (goal.flavor == "trackcar") {
        // Besides changing the goal, this marks the level as a race; Build takes the mark back if
        // a car is missing after the cells are built. A lap count of zero leaves the goal as
        // recorded.
        if (const unsigned laps = LevelDataManager::GetVersusTrackCarLevelDataLapCount(level)) {
            versus.isVersusTrackCarLevel = true;
            versus.versusTrackCarLevelLapCount = laps;
            goal.count = laps;
        }
    }
    return goal;
}

void LevelBuilder::AddImpliedRecords() {
    const int topRow = board.GetBoardRows() - 1;
    // The level's own list is asked, not the index: a level whose emitters were all left out of
    // the index gets none along the top row.
    if (level.emitterSpecs.empty())
        for (int col = 0; col < board.GetBoardCols(); ++col)
            records.emitters[{col, topRow}] = {col, topRow};
    board.InitTrolleyStationItemSpecs(records.items);
}

void LevelBuilder::BuildCell(Cell cell) {
    const SpotSpec* spotSpec = LevelRecords::Find(records.spots, cell);
    // The spot comes first because emitters and portals attach to it, and its flavor settles
    // whether an item may be placed.
    const Ref<Spot> spot = board.CreateSpot(cell, spotSpec ? spotSpec->flavor : "", spotSpec ? spotSpec->extra : "");
    spot->onPressListeners.Add({&board, &Board::TapSpot});

    for (const EmitterSpec* spec :
         {LevelRecords::Find(records.emitters, cell), LevelRecords::Find(records.spawnEmitters, cell)})
        if (spec)
            board.CreateEmitter(cell, *spec)->onPressListeners.Add({&board, &Board::ShowEmitterInfo});

    if (const PortalSpec* spec = LevelRecords::Find(records.portals, cell)) {
        const Ref<Portal> targetEnd = board.CreatePortal(*spec);
        for (const Ref<Portal>& end : {targetEnd, targetEnd->GetSourcePortal()})
            end->onPressListeners.Add({&board, &Board::TicklePortalPair});
    }

    const ItemSpec* item = LevelRecords::Find(records.items, cell);
    if (item && spot->CanHaveItem())
        board.CreateSpotItem(cell.col, cell.row, item->flavor, board.GetColorScrambleMapping(item->color), false,
                             item->extra);
}

// Cells fill from the bottom left, so only placed items can lie above or to the right. A full board opens at rest: no
// match is ready, and no magnet has a neighbour of its colour to swallow before the first move.
void LevelBuilder::Prefill() {
    for (int row = 0; row < board.GetBoardRows(); ++row) {
        for (int col = 0; col < board.GetBoardCols(); ++col) {
            if (!board.GetSpot(col, row)->NeedsItem())
                continue;
            // Any item record calls for the look in all directions, as a placed item may already
            // lie above or to the right.
            Board::Colors colors = board.GetPrefillSpotAvailColors(col, row, !records.items.empty());
            Board::Colors unpulled = colors;
            for (const Cell side : sideSteps)
                if (const auto magnet = board.GetSpotItem(Cell{col, row} + side).As<MagnetItem>())
                    std::erase(unpulled, magnet->GetAttractColor());
            // Avoiding a match outranks avoiding a magnet: if the neighbouring magnets rule out
            // all remaining colours, the choice returns to those that make no match.
            board.CreateSpotItem(col, row, "symbol", Random::Pick(unpulled.empty() ? colors : unpulled));
        }
    }
}

void LevelBuilder::LinkPortals() {
    // The source spot may be built after the target's, so this waits until both exist. The index
    // holds only portals with both ends on the board.
    for (const auto& [target, spec] : records.portals)
        board.GetSpot(spec.sourceCol, spec.sourceRow)
            ->SetSourcePortal(board.GetSpot(target)->GetTargetPortal()->GetSourcePortal());
}

void LevelBuilder::BuildShifters() {
    std::vector<ShifterSpec> line;
    for (const ShifterSpec& spec : level.shifterSpecs) {
        line.push_back(spec);
        // Comparing addresses closes the final line even without an end mark, and works only
        // because the loop takes its elements by reference. The exchange hands over the line and
        // leaves an empty one for the next.
        if (spec.extra == "endOfLine" || &spec == &level.shifterSpecs.back())
            BuildShifterLine(LinkPaths(std::exchange(line, {})));
    }

    std::set<Cell> covered;
    // An insert that adds nothing means the cell is already a source. Sources within a ring are
    // distinct, so an overlap comes from two different lines.
    for (const Ref<Shifter>& tile : state.shift.boardShifters)
        state.shift.anyShifterPathsOverlap |= !covered.insert(tile->GetSource()).second;
}

void LevelBuilder::BuildShifterLine(const std::vector<ShifterSpec>& line) {
    if (!IsRing(line, board)) {
        Log("***Board.InitLevel shifter line from {}, {} is not a ring on the board, left out", line.front().sourceCol,
            line.front().sourceRow);
        return;
    }
    // The reference is used at once, as a later addition to the lines may move their storage. Both
    // lists hold the same tiles, one by line and one flat.
    const Board::Shifters& tiles = state.shift.lines.emplace_back(board.CreateShifters(line, "shifter"));
    state.shift.boardShifters.insert(state.shift.boardShifters.end(), tiles.begin(), tiles.end());
}

} // namespace flonk
