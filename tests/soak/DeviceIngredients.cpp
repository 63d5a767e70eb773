// What the zap devices and the vehicles bring to the soak.
#include "board/Board.h"
#include "engine/base/Random.h"
#include "items/devices/ZapBugItem.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/devices/ZapGunItem.h"
#include "items/devices/ZapSeqItem.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "items/vehicles/ZapCarItem.h"
#include "items/vehicles/ZapGarageItem.h"
#include "soak/RandomSettings.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

// Four of the six entries are empty, so a pellet flavour is the exception.
std::string PelletFlavor() {
    return OneOf({"", "", "", "", "staritem", "zapbug"});
}

std::string BodyColor() {
    return OneOf({"", "white", "random", "red", "purple", "mauve"});
}

std::string WantedColors() {
    return OneOf({"", "random", "red", "orange,yellow,random", "mauve,,", "red,green,red,green,red,green,red,green"});
}

// A random walk, which stays open to whatever else is placed afterwards. Some tracks are damaged.
Track DrawTrack(RandomLevel& draft) {
    // The start alone is taken; the cells after it are just checked with IsFree. With no free cell
    // left the track is empty, which PlaceOnTrack takes as nothing to place.
    const std::optional<Cell> start = draft.TakeCell();
    if (!start)
        return {};
    CellList cells{*start};
    // A refused step uses up a try as well: 4 tries with 2 refused give 3 cells. The count keeps
    // the walk from crossing itself.
    for (int tries = Random::Int(4, 24); tries > 0; --tries)
        if (const Cell next = cells.back() + Random::Pick(sideSteps);
            draft.IsFree(next) && std::ranges::count(cells, next) == 0)
            cells.push_back(next);
    // A walk that never got away becomes one piece from the cell to itself. The draw from 1 to the
    // size below needs two cells or more.
    if (cells.size() == 1)
        return {{start->col, start->row, start->col, start->row, "outIn", "endOfLine"}};

    Track track = TrackThrough(cells, {Random::Int(1, std::ssize(cells))});
    if (Random::Chance(0.2f)) {
        // Piece 0 is spared, since PlaceOnTrack reads the start cell from it.
        ShifterSpec& piece = track[Random::Int(1, std::ssize(track))];
        // The rows are read from the old piece before it is overwritten. The new columns may lie
        // off the board, as -1 does on a board of whatever size.
        piece = {Random::Int(-1, 11),
                 piece.sourceRow,
                 Random::Int(-1, 11),
                 piece.targetRow,
                 OneOf({"left", "inUp", "spiral"}),
                 OneOf({"", "endOfLine"})};
    }
    return track;
}

template <class Spec>
void PlaceOnTrack(RandomLevel& draft, const std::string& flavor, const Spec& spec) {
    if (spec.shifterSpecs.empty())
        return;
    const Cell start = SourceOf(spec.shifterSpecs.front());
    // DrawTrack has already taken this cell, so the item goes in directly; PlaceItem would put it
    // on another one.
    draft.level.itemSpecs.push_back({start.col, start.row, flavor, "", Settings(spec)});
    if (Random::Chance(0.1f))
        draft.EmitItem(flavor, "", Random::Chance(0.5f) ? "" : ToJson(spec));
}

// Braces evaluate their members from left to right, so the draws come in a fixed order for a given
// seed.
const SoakIngredient zapSeqs("zap sequences", [](RandomLevel& draft) {
    PlaceOrEmit(draft, "zapseq",
                ZapSeqItemExtraSpec{OneOf({"", "azap", "hvzap,dzap", "szap,,tzap"}), WantedColors(), Often()});
});

const SoakIngredient zapGuns("zap guns", [](RandomLevel& draft) {
    PlaceOrEmit(
        draft, "zapgun",
        ZapGunItemExtraSpec{Often(), Often(), Often(), Often(), Rotation(), "", PelletFlavor(), PelletFlavor()});
});

const SoakIngredient fillGuns("fill guns", [](RandomLevel& draft) {
    PlaceOrEmit(draft, "zapfillgun",
                ZapFillGunItemExtraSpec{WantedColors(), StageCount(), OneOf({"", "top", "left", "right", "up"}),
                                        PelletFlavor(), Random::Int(0, 3) * 1u, Rotation()});
});

const SoakIngredient zapBugs("zap bugs", [](RandomLevel& draft) {
    PlaceOrEmit(draft, "zapbug", ZapBugItemExtraSpec{BodyColor(), StageCount()});
});

const SoakIngredient zapCars("zap cars", [](RandomLevel& draft) {
    PlaceOrEmit(draft, "zapcar", ZapCarItemExtraSpec{BodyColor(), OneOf({"", "up", "left", "top"}), StageCount()});
    if (Often())
        PlaceOrEmit(draft, "zapgarage", ZapGarageItemExtraSpec{Often(), Often(), Often(), Often(), Rotation()});
});

const SoakIngredient trackCars("track cars", [](RandomLevel& draft) {
    PlaceOnTrack(draft, "trackcar", TrackCarItemExtraSpec{DrawTrack(draft), StageCount()});
    // IngredientFlavors draws on a level that is given neither goals nor a game mode, so IsVersus
    // is asked before levelGoalSpecs is dereferenced. The condition of a single goal keeps
    // repeated runs of the ingredient from piling up goals.
    if (draft.level.IsVersus() && draft.level.Goals().size() == 1)
        draft.level.levelGoalSpecs->push_back({"trackcar", 1});
});

const SoakIngredient trolleys("trolleys", [](RandomLevel& draft) {
    PlaceOnTrack(
        draft, "trolley",
        TrolleyItemExtraSpec{StageCount(), WantedColors(), PelletFlavor(), DrawTrack(draft), {WantedColors()}});
});

} // namespace
} // namespace flonk
