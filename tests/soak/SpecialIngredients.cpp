// What the bombs, blockers and special pieces bring to the soak.
#include "items/blockers/BreakdownBlockerItem.h"
#include "items/blockers/BundleItem.h"
#include "items/blockers/GhostBlockerItem.h"
#include "items/blockers/LockItem.h"
#include "items/blockers/SneakyBlockerItem.h"
#include "items/bombs/DoubleAimBombItem.h"
#include "items/machines/FactoryItem.h"
#include "soak/RandomSettings.h"

namespace flonk {
namespace {

// Some four draws in ten get past the early return and name a piece. Each call draws anew, so two
// bombs of one ingredient can differ.
std::string PelletFlavor() {
    if (Random::Chance(0.6f))
        return "";
    return OneOf({"staritem", "featheritem", "blobitem", "crystalitem", "shellitem", "twingotitem", "sidebomb",
                  "singlelinebomb", "breakdownblocker", "slipstickblocker", "sneakyblocker", "ranklebox"});
}

// Multiples of 45 are mixed with values outside one full turn. The last still fits a 32-bit int,
// whose least value is -2'147'483'648.
int Angle() {
    return Random::Pick(std::array{-1, 0, 45, 90, 135, 180, 315, 400, -2'000'000'000});
}

// The 9 stands twice, so an even pick gives it two times in five; 12 goes past ten tenths.
unsigned Tenths() {
    return Random::Pick(std::array{0u, 1u, 9u, 9u, 12u});
}

// A flavour and a colour.
std::pair<std::string, std::string> Content() {
    // Only randomitem gets a colour drawn from a list; the other flavours share one fixed second
    // value.
    if (Random::Chance(0.5f))
        return {"randomitem", OneOf({"symbol", "hzap", "azap", "tzap"})};
    return {OneOf({"", "szap", "staritem", "crossbomb", "discitem", "ghostblocker", "bundleitem", "locktranslucent",
                   "zapfillgun", "trolley", "trackcar"}),
            ""};
}

// Lays a chain of up to four bundles, each one side step from the last, with settings drawn
// afresh. It places nothing when TakeCell finds no cell, and stops early when Take refuses the
// next one.
void PlaceBundles(RandomLevel& draft) {
    std::optional<Cell> cell = draft.TakeCell();
    for (int count = 0; cell && count < 4; ++count) {
        const auto [flavor, color] = Content();
        const BundleItemExtraSpec spec{StageCount(), Often(), Often(), Often(), Often(), flavor, color};
        draft.level.itemSpecs.push_back({cell->col, cell->row, "bundleitem", "", Settings(spec)});
        cell = *cell + Random::Pick(sideSteps);
        if (!draft.Take(*cell))
            break;
    }
}

// One shape serves both calls, so the bombs come as a matching pair: "corner" gives cornerbomb and
// cornercombobomb. The draws stay inside the lambda, here and below; made outside it, they would
// happen once, as the program starts.
const SoakIngredient patternBombs("pattern bombs", [](RandomLevel& draft) {
    const std::string shape = OneOf({"corner", "side", "cross", "diag"});
    PlaceOrEmit(draft, shape + "bomb", PelletExtraSpec{PelletFlavor()});
    PlaceOrEmit(draft, shape + "combobomb", PelletExtraSpec{PelletFlavor()});
});

// The name is joined from two parts, such as "double" and "linebomb". Single bombs get the same
// two-angle spec as double ones.
const SoakIngredient aimedBombs("aimed bombs", [](RandomLevel& draft) {
    for (const std::string count : {"single", "double"})
        PlaceOrEmit(draft, count + OneOf({"linebomb", "spotbomb"}),
                    DoubleAimExtraSpec{Angle(), Angle(), OneOf({"", "cw45", "ccw90", "random", "cw"}), PelletFlavor()});
});

const SoakIngredient fireworks("fireworks", [](RandomLevel& draft) {
    PlaceOrEmit(draft, "firecrackerbomb", PelletExtraSpec{PelletFlavor()});
    PlaceOrEmit(draft, "glitterpopper", PelletExtraSpec{});
});

const SoakIngredient discs("discs",
                           [](RandomLevel& draft) { PlaceOrEmit(draft, "discitem", PelletExtraSpec{PelletFlavor()}); });

const SoakIngredient machines("machines", [](RandomLevel& draft) {
    PlaceOrEmit(draft, "factoryitem",
                FactoryItemExtraSpec{StageCount(), PelletFlavor(), OneOf({"", "left", "down", "top"}), Rotation()});
    PlaceOrEmit(draft, "magnetitem", PelletExtraSpec{});
});

const SoakIngredient loosePieces("loose pieces", [](RandomLevel& draft) {
    for (int count = 0; count < 3; ++count)
        PlaceOrEmit(draft, OneOf({"crystalitem", "shellitem", "blobitem", "twingotitem", "featheritem", "ranklebox"}),
                    BreakdownBlockerItemExtraSpec{{StageCount()}});
});

// The piece after the chain takes lock settings even when it is a bundleitem, so bundles meet both
// this spec and the one in PlaceBundles.
const SoakIngredient containers("containers", [](RandomLevel& draft) {
    PlaceBundles(draft);
    const auto [flavor, color] = Content();
    PlaceOrEmit(draft, Often() ? "locktranslucent" : "bundleitem", LockItemExtraSpec{StageCount(), flavor, color});
});

const SoakIngredient stagedBlockers("staged blockers", [](RandomLevel& draft) {
    for (const char* flavor : {"breakdownblocker", "slipstickblocker"})
        PlaceOrEmit(draft, flavor, BreakdownBlockerItemExtraSpec{{StageCount()}});
});

// Multiplying by 1u makes the last value unsigned, since braces refuse to narrow a non-constant
// int.
const SoakIngredient ghosts("ghosts", [](RandomLevel& draft) {
    for (int count = 0; count < 2; ++count)
        PlaceOrEmit(draft, "ghostblocker",
                    GhostBlockerItemExtraSpec{StageCount(), Tenths(),
                                              OneOf({"", "red", "hzap", "ghostblocker", "mauve"}),
                                              Random::Int(0, 2) * 1u});
});

const SoakIngredient sneaks("sneaky blockers", [](RandomLevel& draft) {
    for (int count = 0; count < 2; ++count)
        PlaceOrEmit(draft, "sneakyblocker",
                    SneakyBlockerItemExtraSpec{StageCount(), Tenths(), Often(), Often(), Often(), Often(), Rotation()});
});

} // namespace
} // namespace flonk
