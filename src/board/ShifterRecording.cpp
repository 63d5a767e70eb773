// How the editor's recorded cells get their flavours.
#include "board/Board.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "hub/levels/LevelSpecs.h"

namespace flonk {
namespace {

using IsBlocked = std::function<bool(const std::string& side)>;

// Empty unless the step leads to one of the four neighbours.
std::string DirOfStep(Cell step) {
    // {0, 1} gives "up"; a step of {0, 0}, {1, 1} or {2, 0} matches nothing and gives the empty
    // text.
    for (const char* dir : {"left", "right", "up", "down"})
        if (Shifter::GetDirStep(dir) == step)
            return dir;
    return "";
}

std::string Capitalised(std::string word) {
    word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

bool IsStraight(const std::string& flavor) {
    // A straight flavour is itself the name of a direction, so it has an opposite; "leftUp" or
    // "inLeft" has none.
    return !Shifter::GetOppDir(flavor).empty();
}

// Empty for a reversal, which no tile can show.
std::string ThroughFlavor(const std::string& enters, const std::string& leaves) {
    if (enters == leaves)
        return enters;
    // "left" then "up" gives "leftUp"; "left" then "right" gives the empty text.
    return leaves == Shifter::GetOppDir(enters) ? "" : enters + Capitalised(leaves);
}

// The two ways of turning off a course, in the order of preference.
std::vector<std::string> TurnsOff(const std::string& dir) {
    return dir == "left" || dir == "right" ? std::vector<std::string>{"up", "down"}
                                           : std::vector<std::string>{"left", "right"};
}

// At the end of a path items leave through an edge or a hole if there is one, and otherwise vanish.
std::string ExitFlavor(const std::string& enters, const IsBlocked& isBlocked) {
    // For "right" the cell ahead is tried first, then up, then down: the answers are "right",
    // "rightUp", "rightDown" and, with none of them blocked, "rightOut".
    if (isBlocked(enters))
        return enters;
    for (const std::string& side : TurnsOff(enters))
        if (isBlocked(side))
            return ThroughFlavor(enters, side);
    return enters + "Out";
}

// Mirrors ExitFlavor by looking at where items could come from. A tile that leaves "right" with an
// edge above it is entered from there, moving down, so it becomes "downRight".
std::string EntryFlavor(const std::string& leaves, const IsBlocked& isBlocked) {
    if (isBlocked(Shifter::GetOppDir(leaves)))
        return leaves;
    for (const std::string& side : TurnsOff(leaves))
        if (isBlocked(side))
            return ThroughFlavor(Shifter::GetOppDir(side), leaves);
    return "in" + Capitalised(leaves);
}

// A path of two tiles runs the way that the other tile leaves. `side` is where this tile lies, seen from the other.
std::string PairFlavor(const std::string& side, const std::string& flow, const IsBlocked& isBlocked) {
    // Flow along `side` makes this tile the end of the path, and flow against it makes it the
    // start. With this tile to the right of the other, flow "right" gives "rightOut" and flow
    // "left" gives "inLeft", or plain "right" and "left" if the cell beyond is blocked. A flow
    // across gives the empty text.
    if (side.empty() || (flow != side && flow != Shifter::GetOppDir(side)))
        return "";
    if (isBlocked(side))
        return flow;
    return flow == side ? flow + "Out" : "in" + Capitalised(flow);
}

std::string PathFlavor(const std::string& enters, const std::string& leaves, const IsBlocked& isBlocked) {
    if (enters.empty())
        return leaves.empty() ? "" : EntryFlavor(leaves, isBlocked);
    return leaves.empty() ? ExitFlavor(enters, isBlocked) : ThroughFlavor(enters, leaves);
}

Cell SourceOf(const ShifterSpec& spec) {
    return {spec.sourceCol, spec.sourceRow};
}

// True means that the flavour was changed. A straight tile is left alone, and so is one whose
// neighbour offers no direction, as when the second tile is "inLeft".
bool StraightenSpec(ShifterSpec& spec, const ShifterSpec& neighbour, const std::string& dir, std::string_view caller) {
    if (IsStraight(spec.flavor))
        return false;
    if (dir.empty()) {
        Log("Shifter.{} unsupported flavor {}", caller, neighbour.flavor);
        return false;
    }
    spec.flavor = dir;
    return true;
}

} // namespace

void Shifter::Init(int col, int row, Ref<Shifter> prevShifter, Ref<Board> owner) {
    board = std::move(owner);
    source = {col, row};
    flavor = "outIn";
    if (prevShifter) {
        const Cell step = source - prevShifter->source;
        // Columns are compared first, so a diagonal step of {1, 1} counts as "right". This is a
        // first flavour, which UpdateTargetAndFlavor refines once the neighbours are known.
        flavor = step.col > 0 ? "right" : step.col < 0 ? "left" : step.row > 0 ? "up" : "down";
    }
    SetSprite();
    spriteRenderer->color = animColor;
}

void Shifter::UpdateTargetAndFlavor(Ref<Shifter> prevShifter, Ref<Shifter> nextShifter, bool resetColorAndAnim) {
    if (nextShifter)
        target = nextShifter->source;
    if (!prevShifter && !nextShifter) {
        flavor = "outIn";
        return;
    }

    // Blocked means that the cell is off the board or is a hole: the places where items can pass
    // out of sight without an "in" or "Out" tile.
    const IsBlocked isBlocked = [this](const std::string& side) {
        const Ref<Spot> neighbour = board->GetSpot(source + GetDirStep(side));
        return !neighbour || neighbour->IsHole();
    };
    const std::string enters = prevShifter ? DirOfStep(source - prevShifter->source) : "";
    const std::string leaves = nextShifter ? DirOfStep(nextShifter->source - source) : "";

    std::string newFlavor;
    // Both neighbours are the same tile in a ring of two. They cannot both be null here, since
    // that case has returned above, so reading prevShifter's flavour is valid.
    if (prevShifter == nextShifter)
        newFlavor = PairFlavor(enters, GetFlavorTargetDir(prevShifter->flavor), isBlocked);
    else if (prevShifter && prevShifter->source == source)
        newFlavor = leaves;
    else
        newFlavor = PathFlavor(enters, leaves, isBlocked);
    // An empty answer means that no flavour fits, and the tile keeps the one it had.
    if (!newFlavor.empty())
        flavor = newFlavor;

    SetSprite();
    if (resetColorAndAnim) {
        spriteRenderer->color = baseColor;
        shifterAnim = Board::GetShifterAnim(flavor);
    }
}

// "leftUp" becomes "left" by its source and "up" by its target. "inLeft" has no source direction
// and stays as it is.
void Shifter::Straighten(bool bySourceDir) {
    const std::string dir = bySourceDir ? GetFlavorSourceDir(flavor) : GetFlavorTargetDir(flavor);
    if (!dir.empty())
        flavor = dir;
    SetSprite();
}

void Shifter::UpdateSpecTargetAndFlavor(std::vector<ShifterSpec>& shifterSpecs, int index) {
    const int count = static_cast<int>(shifterSpecs.size());
    if (index < 0 || index >= count) {
        Log("Shifter.UpdateSpecTargetAndFlavor invalid index");
        return;
    }
    ShifterSpec& spec = shifterSpecs[index];
    // Adding count keeps the index from going negative: in a list of five, index 0 looks back to
    // (0 + 5 - 1) % 5 = 4.
    const Cell previous = SourceOf(shifterSpecs[(index + count - 1) % count]);
    const Cell next = SourceOf(shifterSpecs[(index + 1) % count]);
    spec.targetCol = next.col;
    spec.targetRow = next.row;

    const std::string enters = DirOfStep(SourceOf(spec) - previous);
    const std::string leaves = DirOfStep(next - SourceOf(spec));
    // No board is asked here, so a record never gets an "in" or "Out" flavour. If the previous
    // record is not adjacent, as where a line wraps, the tile runs straight the way it leaves; if
    // the next is not adjacent, the old flavour stays.
    const std::string newFlavor = enters.empty() || leaves.empty() ? leaves : ThroughFlavor(enters, leaves);
    if (!newFlavor.empty())
        spec.flavor = newFlavor;
}

bool Shifter::StraightenFirstSpecFromTarget(std::vector<ShifterSpec>& shifterSpecs) {
    if (shifterSpecs.size() < 2) {
        Log("Shifter.StraightenFirstSpecFromTarget invalid list");
        return false;
    }
    const ShifterSpec& second = shifterSpecs[1];
    // The first tile takes the direction in which the second is entered: a second "leftUp" makes
    // it "left".
    return StraightenSpec(shifterSpecs.front(), second, GetFlavorSourceDir(second.flavor),
                          "StraightenFirstSpecFromTarget");
}

bool Shifter::StraightenLastSpecFromSource(std::vector<ShifterSpec>& shifterSpecs) {
    if (shifterSpecs.size() < 2) {
        Log("Shifter.StraightenLastSpecFromSource invalid list");
        return false;
    }
    const ShifterSpec& lastButOne = shifterSpecs[shifterSpecs.size() - 2];
    // The last tile takes the direction in which the one before it leaves: a "leftUp" there makes
    // it "up".
    return StraightenSpec(shifterSpecs.back(), lastButOne, GetFlavorTargetDir(lastButOne.flavor),
                          "StraightenLastSpecFromSource");
}

} // namespace flonk
