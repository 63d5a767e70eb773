#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "board/Cell.h"
#include "hub/levels/LevelData.h"

namespace flonk {

// A level being drawn at random for the soak.
class RandomLevel {
public:
    // Draws the size, the colours, the goals and a few of the ingredients.
    static LevelData Make();

    // What the ingredients put on a board or into a drop, as flavour -> the ingredient that did, each of them drawn
    // this many times on an empty board. A random item counts as itself and as the kind that it becomes.
    static std::map<std::string, std::string> IngredientFlavors(int draws);

    // A cell that nothing has taken yet, or none.
    std::optional<Cell> TakeCell();
    bool Take(Cell cell);
    bool IsFree(Cell cell) const;

    // Puts an item on a free cell, if one is left.
    void PlaceItem(const std::string& flavor, const std::string& color = "", const std::string& extra = "");

    // Has one of the emitters drop the item now and then.
    void EmitItem(const std::string& flavor, const std::string& color = "", const std::string& extra = "");

    int Cols() const { return static_cast<int>(level.boardCols); }
    int Rows() const { return static_cast<int>(level.boardRows); }

    LevelData level;

private:
    // An emitter over each column, and nothing taken.
    void FeedAndFreeEveryCell();

    CellList freeCells;
};

// Something that a random level may contain. A kind of item joins the soak with one of these, in any file here:
//
//     const SoakIngredient crates("crates", [](RandomLevel& draft) { draft.PlaceItem("crate"); });
//
// A level gets each of its ingredients several times over. The name only fixes their order, so that a seed does not
// depend on how the files are linked.
struct SoakIngredient {
    SoakIngredient(const std::string& name, std::function<void(RandomLevel&)> add);
};

} // namespace flonk
