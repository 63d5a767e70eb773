/*
 * Judges one goal at a time against the level and words the first shortage that it finds. The
 * constructor flattens the items on the board and those in the drops' lists into one list of
 * pieces. Goals met by spots, matches or colours are settled in FindShortage, and the rest go on
 * to be counted among the pieces. The level is held by reference but the pieces are copies, so the
 * level must outlive the check, and a change to its items needs a new one.
 */
#include "editor/level/GoalCheck.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <set>

#include "board/match/MatchTemplateManager.h"
#include "editor/config/GoalMenu.h"
#include "engine/data/Text.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "items/blockers/GhostBlockerItem.h"

namespace flonk {
namespace {

using Flavors = std::set<std::string>;

// How much of a glitter goal one counted supplier covers: a goal of 11 needs three, since two
// cover 10.
constexpr unsigned glitterPerPopper = 5;
const std::string orSomething = " to be on the board, or something that will put them on the board";
const std::string orADrop = " to be on the board, or something such as a drop that will put them on the board";

const Flavors madeByRankleBoxes = {"blobitem", "breakdownblocker", "featheritem", "shellitem"};
const Flavors grills = {"grillcascade", "grillnocascade", "grilltogglecascade"};
const Flavors fixtures = {"magnetitem", "trolley", "trolleystation", "zapgarage", "zapgun", "zapseq"};

// One of these serves its goal any number of times.
const std::map<std::string, std::string> reusableNames = {
    {"magnetitem", "magnet"}, {"zapgun", "zap gun"}, {"zapseq", "zap sequencer"}};

// The kind itself comes with whatever else counts towards it, so a goal for shells is also served
// by rankle boxes.
Flavors SuppliersOf(const std::string& flavor) {
    if (madeByRankleBoxes.contains(flavor))
        return {flavor, "ranklebox"};
    if (flavor == "zapgarage")
        return {flavor, "zapcar"};
    if (flavor == "zapglitter")
        return {flavor, "glitterpopper"};
    return {flavor};
}

// With 2 of 5 the message ends in "(you have 2 of 5)"; with none the count is left out.
std::optional<std::string> RequirePlaced(unsigned have, unsigned count) {
    if (have >= count)
        return {};
    return "goal requires items to be on the board" +
           (have > 0 ? fmt::format(" (you have {} of {})", have, count) : "");
}

} // namespace

// The flavor must match in full, whereas the settings are searched as text.
bool GoalCheck::Piece::Mentions(const std::string& kind) const {
    return flavor == kind || Text::Contains(extra, kind);
}

GoalCheck::GoalCheck(const LevelData& level) : level(level) {
    for (const ItemSpec& item : level.itemSpecs)
        pieces.push_back({item.flavor, item.extra, false});
    // The true flag marks a piece from a drop, which CountSupply takes as endless instead of as
    // one item.
    for (const EmitterSpec& emitter : level.emitterSpecs)
        for (const EmitItemSpec& item : emitter.emitItemSpecs)
            pieces.push_back({item.flavor, item.extra, true});
}

std::optional<std::string> GoalCheck::FindFault(const GoalConfig& goal, unsigned count) const {
    if (const auto shortage = FindShortage(goal, count))
        return goal.displayName + ": " + *shortage;
    return {};
}

std::optional<std::string> GoalCheck::FindShortage(const GoalConfig& goal, unsigned count) const {
    const std::string& flavor = goal.goalFlavor;
    const unsigned maximum = flavor == "score" ? GoalMenu::scoreMaxValue : GoalMenu::goalMaxValue;
    // Tested first, so the later checks can rely on a count of at least 1 and, for items, at most
    // 999.
    if (count == 0 || count > maximum)
        return fmt::format("goal must a number between 1 and {}", maximum);

    if (flavor == "zapspots") {
        const unsigned zappable = CountZappableSpots();
        if (count <= zappable)
            return {};
        return fmt::format("goal must not be more than the total number of zappable spots ({})", zappable);
    }
    // Grills are spots and never become pieces, so they are counted here and must be placed in
    // full number.
    if (grills.contains(flavor))
        return RequirePlaced(std::ranges::count(level.spotSpecs, flavor, &SpotSpec::flavor), count);
    if (flavor == "score" || MatchTemplateManager::IsMadeByMatches(flavor) || IsPlayableColor(flavor))
        return {};
    return FindItemShortage(goal, count);
}

std::optional<std::string> GoalCheck::FindItemShortage(const GoalConfig& goal, unsigned count) const {
    const std::string& flavor = goal.goalFlavor;
    // Comes before the count, because even enough ghosts fail the goal while a target is missing.
    // Ghosts with their targets supplied are still counted below.
    if (const auto target = flavor == "ghostblocker" ? FindMissingGhostTarget() : std::nullopt)
        return "goal requires " + ItemThemeManager::GetItemDisplayName(*target, true) + orSomething;
    // Zap cars add to the supply of this goal, so cars alone could satisfy the count; this asks
    // for a garage as well. One garage and two cars then meet a goal of 3.
    if (flavor == "zapgarage" && !IsPresent(flavor))
        return "goal requires at least one zap garage" + orSomething;

    // The goal's own count serves as the endless supply, so it passes the comparisons that follow.
    const unsigned supply = CountSupply(flavor, count);
    if (flavor == "zapglitter" && supply * glitterPerPopper < count)
        return "goal requires glitter poppers" + orADrop;
    if (flavor == "zapglitter" || supply >= count)
        return {};

    // Reached when the count falls short: a single magnet still meets a magnet goal of 20.
    if (const auto reusable = reusableNames.find(flavor); reusable != reusableNames.end()) {
        if (IsPresent(flavor))
            return {};
        return "goal requires at least one " + reusable->second + orSomething;
    }
    return goal.isDynamicItem ? "goal requires items" + orADrop : RequirePlaced(supply, count);
}

// Two shells and one rankle box on the board make 3 for a shell goal. One drop that gives either
// kind, or one item whose settings name it, ends the count at plenty.
unsigned GoalCheck::CountSupply(const std::string& goalFlavor, unsigned plenty) const {
    unsigned supply = 0;
    for (const std::string& supplier : SuppliersOf(goalFlavor)) {
        for (const Piece& piece : pieces) {
            if (Text::Contains(piece.extra, supplier) || (piece.isDropped && piece.flavor == supplier))
                return plenty;
            supply += piece.flavor == supplier;
        }
    }
    return supply;
}

// A ghost's own settings name its target, and so are no supply of it.
std::optional<std::string> GoalCheck::FindMissingGhostTarget() const {
    // A target's own kind will do, or a rankle box if it can make the target. Other suppliers in
    // the table are passed over.
    const auto isSupplied = [this](const std::string& target) {
        for (const std::string& supplier : SuppliersOf(target))
            for (const Piece& piece : pieces)
                if ((supplier == target || supplier == "ranklebox") && piece.flavor != "ghostblocker" &&
                    piece.Mentions(supplier))
                    return true;
        return false;
    };
    for (const Piece& ghost : pieces) {
        if (ghost.flavor != "ghostblocker")
            continue;
        // Ghosts in drops are looked at too, since the pieces include them. A ghost without a
        // target, or with a playable colour as target, asks for nothing.
        const std::string target = GhostBlockerItem::ParseExtraSpec(ghost.extra).targetItemFlavor;
        if (!target.empty() && !IsPlayableColor(target) && !isSupplied(target))
            return target;
    }
    return {};
}

// A fixture on a zip path is carried off its cell.
unsigned GoalCheck::CountZappableSpots() const {
    const auto isHole = [](const SpotSpec& spot) { return spot.flavor == "blocker" || spot.flavor == "passthru"; };
    const auto staysPut = [this](const ItemSpec& item) {
        return fixtures.contains(item.flavor) && std::ranges::none_of(level.shifterSpecs, [&](const ShifterSpec& tile) {
                   return tile.sourceCol == item.col && tile.sourceRow == item.row;
               });
    };
    // A 9 by 9 board with four blockers and one zap gun off the zip paths leaves 81 - 5 = 76. A
    // fixture on a hole is counted twice, so the result is held at 0 before the cast, where a
    // negative number would turn huge.
    const long covered =
        std::ranges::count_if(level.spotSpecs, isHole) + std::ranges::count_if(level.itemSpecs, staysPut);
    return static_cast<unsigned>(std::max(0L, long{level.boardCols * level.boardRows} - covered));
}

// Counts a mere mention in the settings as well as an item in a drop.
bool GoalCheck::IsPresent(const std::string& kind) const {
    return std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.Mentions(kind); });
}

} // namespace flonk
