// What the board itself brings to the soak.
#include "engine/base/Random.h"
#include "hub/themes/KindTraits.h"
#include "soak/RandomLevel.h"
#include "support/LevelPicture.h"

namespace flonk {
namespace {

// Adds nothing when no cell is free. TakeCell removes the cell from the free list, so later
// ingredients cannot build on it.
void AddSpot(RandomLevel& draft, const std::string& flavor) {
    if (const auto cell = draft.TakeCell())
        draft.level.spotSpecs.push_back({cell->col, cell->row, flavor});
}

// Takes a cell and the one above it, which becomes a blocker.
std::optional<Cell> TakeCellUnderBlocker(RandomLevel& draft) {
    const auto cell = draft.TakeCell();
    // On the top row the cell above is not in the free list, so Take refuses it: with 9 rows, a
    // cell in row 8 asks for row 9. The lower cell stays taken then.
    if (!cell || !draft.Take(*cell + Cell{0, 1}))
        return {};
    draft.level.spotSpecs.push_back({cell->col, cell->row + 1, "blocker"});
    return cell;
}

const SoakIngredient blockers("blockers", [](RandomLevel& draft) { AddSpot(draft, "blocker"); });
const SoakIngredient passthrus("passthrus", [](RandomLevel& draft) { AddSpot(draft, "passthru"); });

const SoakIngredient grills("grills", [](RandomLevel& draft) {
    for (const char* flavor : {"grillcascade", "grillnocascade", "grilltogglecascade"})
        if (const auto cell = draft.TakeCell())
            draft.level.spotSpecs.push_back(GrillSpec(cell->col, cell->row, flavor, Random::Int(1, 10), "random"));
});

// The new emitter joins those over the columns, so EmitItem may pick it too for a later drop.
const SoakIngredient emitters("emitters", [](RandomLevel& draft) {
    if (const auto cell = TakeCellUnderBlocker(draft))
        draft.level.emitterSpecs.push_back({cell->col, cell->row});
});

const SoakIngredient portals("portals", [](RandomLevel& draft) {
    const Cell source{Random::Int(0, draft.Cols()), 0};
    // The source in the bottom row is taken first, so that the target cannot land on it. If it is
    // gone already, the conditional yields nullopt and no portal is added.
    if (const auto target = draft.Take(source) ? TakeCellUnderBlocker(draft) : std::nullopt)
        draft.level.portalSpecs.push_back({source.col, source.row, target->col, target->row});
});

const SoakIngredient spawns("spawns", [](RandomLevel& draft) {
    const EmitItemSpec special{.flavor = "randomitem", .color = Random::Pick(ColoredZapItems()), .rate = 50};
    if (const auto cell = draft.TakeCell())
        draft.level.emitterSpecs.push_back({cell->col, cell->row, "spawn", "", "", {special}});
});

// A run along a row, which wraps at the edges or opens in the middle, and may carry a grill.
const SoakIngredient shifters("shifters", [](RandomLevel& draft) {
    const int row = Random::Int(0, draft.Rows());
    std::vector<ShifterTile> tiles;
    // Take ends the run at a taken cell or past the last column. Started at 0 and stopped at
    // column 4, the run covers 0 to 3: the front stays "right", the back becomes "rightOut".
    for (int col = Random::Int(0, 2); draft.Take({col, row}); ++col)
        tiles.push_back({col, row, "right"});
    // A single tile would be front and back at once, and the second flavour could overwrite the
    // first.
    if (tiles.size() < 2)
        return;
    if (tiles.front().col > 0)
        tiles.front().flavor = "inRight";
    if (tiles.back().col < draft.Cols() - 1)
        tiles.back().flavor = "rightOut";
    std::ranges::copy(ShifterRing(tiles), std::back_inserter(draft.level.shifterSpecs));
    // The run has already taken this cell, so the grill is added directly instead of through
    // TakeCell.
    if (Random::Chance(0.5f))
        draft.level.spotSpecs.push_back(GrillSpec(tiles.back().col, row, "grilltogglecascade", 4, "random"));
});

const SoakIngredient stars("stars", [](RandomLevel& draft) {
    draft.PlaceItem("staritem");
    draft.EmitItem("staritem");
});

const SoakIngredient zapItems("zap items", [](RandomLevel& draft) {
    for (int count = 0; count < 3; ++count)
        draft.PlaceItem("randomitem", Random::Pick(ColoredZapItems()));
    draft.EmitItem("randomitem", Random::Pick(ColoredZapItems()));
});

const SoakIngredient colorZaps("color zaps", [](RandomLevel& draft) { draft.PlaceItem("szap"); });

} // namespace
} // namespace flonk
