/*
 * Builds random levels out of ingredients that register themselves by name. Make fixes the size,
 * colours and goal of a draft, gives each column an emitter, lists all cells as free, and then
 * runs a random choice of the ingredients on it. These take cells from the shared free list and
 * append specs to the level, so the draft must be sized and fed before the first of them runs.
 * IngredientFlavors runs each ingredient on drafts of its own and records what it contributed.
 */
#include "soak/RandomLevel.h"

#include <map>

#include "board/Board.h"
#include "engine/base/Random.h"

namespace flonk {
namespace {

// However many kinds have joined, a level holds about this many of them.
constexpr float ingredientsPerLevel = 5;

auto& Ingredients() {
    // Ingredients register from constants in several source files, whose order of initialisation
    // is not fixed between files. A static inside the function is built on the first call, so the
    // map exists for whichever comes first.
    static std::map<std::string, std::function<void(RandomLevel&)>> ingredients;
    return ingredients;
}

// Needs the board size and at least one colour in place. On a 9 by 9 board the spots goal is 81 *
// 4 / 5 = 64, rounded down.
LevelGoalSpec DrawGoal(const LevelData& level) {
    switch (Random::Int(0, 3)) {
    case 0: return {"score", Random::Int(1, 20) * 100'000u};
    case 1: return {"zapspots", level.boardCols * level.boardRows * 4 / 5};
    default: return {level.colorRestrictNames.front(), Random::Int(10, 150) * 1u};
    }
}

} // namespace

SoakIngredient::SoakIngredient(const std::string& name, std::function<void(RandomLevel&)> add) {
    // A second ingredient of the same name would replace the first.
    Ingredients()[name] = std::move(add);
}

LevelData RandomLevel::Make() {
    RandomLevel draft;
    LevelData& level = draft.level;
    level = {.levelId = "soak",
             .boardCols = Random::Int(5, 11) * 1u,
             .boardRows = Random::Int(5, 11) * 1u,
             .precreateItems = Random::Chance(0.8f),
             .colorRestrictNames = Board::GetBaseItemColors(),
             .colorScramble = Random::Chance(0.3f),
             .gameMode = Random::Chance(0.25f) ? "versus" : "",
             .initMoveCount = Random::Int(5, 30) * 1u};
    level.colorRestrictNames.resize(Random::Int(4, 7));
    level.levelGoalSpecs = {DrawGoal(level)};

    draft.FeedAndFreeEveryCell();
    for (const auto& [name, add] : Ingredients())
        if (Random::Chance(ingredientsPerLevel / Ingredients().size()))
            for (int count = Random::Int(1, 5); count > 0; --count)
                add(draft);
    return level;
}

std::map<std::string, std::string> RandomLevel::IngredientFlavors(int draws) {
    std::map<std::string, std::string> placed;
    const auto note = [&](const std::string& flavor, const std::string& color, const std::string& ingredient) {
        // emplace keeps the first entry, so a flavour that several ingredients use is credited to
        // the first of them by name.
        placed.emplace(flavor, ingredient);
        if (flavor == "randomitem")
            placed.emplace(color, ingredient);
    };
    for (const auto& [name, add] : Ingredients())
        for (int draw = 0; draw < draws; ++draw) {
            RandomLevel draft;
            draft.level = {.boardCols = 9, .boardRows = 9, .colorRestrictNames = Board::GetBaseItemColors()};
            draft.FeedAndFreeEveryCell();
            add(draft);
            for (const ItemSpec& item : draft.level.itemSpecs)
                note(item.flavor, item.color, name);
            for (const EmitterSpec& emitter : draft.level.emitterSpecs)
                for (const EmitItemSpec& item : emitter.emitItemSpecs)
                    note(item.flavor, item.color, name);
        }
    return placed;
}

void RandomLevel::FeedAndFreeEveryCell() {
    for (int col = 0; col < Cols(); ++col) {
        level.emitterSpecs.push_back({col, Rows() - 1});
        for (int row = 0; row < Rows(); ++row)
            freeCells.push_back({col, row});
    }
}

std::optional<Cell> RandomLevel::TakeCell() {
    if (freeCells.empty())
        return {};
    const Cell cell = Random::Pick(freeCells);
    Take(cell);
    return cell;
}

bool RandomLevel::Take(Cell cell) {
    // False for a cell that is taken or off the board; shifter runs and cells under blockers rely
    // on this to stop at the edge.
    return std::erase(freeCells, cell) > 0;
}

bool RandomLevel::IsFree(Cell cell) const {
    return std::ranges::count(freeCells, cell) > 0;
}

void RandomLevel::PlaceItem(const std::string& flavor, const std::string& color, const std::string& extra) {
    if (const auto cell = TakeCell())
        level.itemSpecs.push_back({cell->col, cell->row, flavor, color, extra});
}

void RandomLevel::EmitItem(const std::string& flavor, const std::string& color, const std::string& extra) {
    // Needs at least one emitter, which FeedAndFreeEveryCell provides. The pick includes emitters
    // that ingredients have added since.
    level.emitterSpecs[Random::Index(level.emitterSpecs.size())].emitItemSpecs.push_back(
        {.flavor = flavor, .color = color, .extra = extra, .rate = 20, .maxOnBoard = 4});
}

} // namespace flonk
