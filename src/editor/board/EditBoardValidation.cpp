// The checks before a level is saved or tried. Each stops at its first fault, and tells the player in plain English.
#include "board/Shifter.h"
#include "board/Spot.h"
#include "editor/board/EditState.h"
#include "editor/level/GoalCheck.h"
#include "editor/screen/EditLevelUI.h"
#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

// Each public check returns true or leaves through Refuse, which shows one message and returns
// false, so callers can chain checks and stop at the first refusal. The text checks also select
// the field at fault. The structure check goes through the zip paths first and then the vehicle on
// each cell, reading live items together with the stored spot configurations. It can also change
// the level: a link into or out of a closed loop is removed and the paths are written back,
// without a refusal.
constexpr std::size_t minTitleLength = 2;
constexpr std::size_t maxTitleLength = 35;
constexpr std::size_t maxInfoLength = 250;
constexpr std::size_t maxGoalCount = 4;

// The level that was opened does not count, so a clone may keep its name.
bool IsTitleTaken(const std::string& title) {
    // The opened level is told apart by being the same object, not by its title, so another level
    // with an equal title still counts as a clash.
    const auto opened = GameManager::GetEditLevelData();
    return std::ranges::any_of(GameManager::GetLevelSuite()->levels,
                               [&](const auto& level) { return level != opened && level->title == title; });
}

std::optional<std::string> FindTitleFault(const std::string& title) {
    // Both limits are allowed: lengths 2 and 35 pass, 1 and 36 do not.
    if (Text::Length(title) < minTitleLength || Text::Length(title) > maxTitleLength)
        return fmt::format("please enter a level name between {} and {} characters long", minTitleLength,
                           maxTitleLength);
    if (Utils::IsStringOffensive(title))
        return "please enter a level name that does not contain offensive language";
    if (IsTitleTaken(title))
        return "you already used this level name -- please enter a unique level name";
    return {};
}

} // namespace

bool EditBoard::Refuse(const std::string& message) {
    ShowValidationErrorMessage(message);
    return false;
}

bool EditBoard::ValidateEditLevelTitle() {
    const auto fault = FindTitleFault(GetEditLevelData().title);
    if (!fault)
        return true;
    editUI->SelectLevelName();
    return Refuse(*fault);
}

bool EditBoard::ValidateEditLevelInfo() {
    if (Text::Length(GetEditLevelData().info) <= maxInfoLength)
        return true;
    editUI->SelectLevelInfo();
    return Refuse(fmt::format("please enter level info no more than {} characters long", maxInfoLength));
}

// The rows give up to three goals, all of them on the menu: none once the player has deleted every row of a level of
// several goals.
bool EditBoard::ValidateEditLevelGoals() {
    const std::size_t goalCount = GetEditLevelData().Goals().size();
    if (goalCount == 0)
        return Refuse("please specify at least one goal for this level");
    if (goalCount > maxGoalCount)
        return Refuse(fmt::format("please specify at most {} goals for this level", maxGoalCount));

    // Built once from the whole level and then asked about each goal in turn. The lookup below is
    // dereferenced directly, so each goal's flavor has to be on the goal menu.
    const GoalCheck check(GetEditLevelData());
    for (const auto& [flavor, count] : GetEditLevelData().Goals())
        if (const auto fault = check.FindFault(*GetGoalMenu().Find(flavor), count))
            return Refuse(*fault);

    // Looks at the rows on screen, not at the level data. Inserting a flavor a second time reports
    // false, which marks the repeated row.
    std::set<std::string> seen;
    for (const auto& [flavor, count] : editUI->GetGoalRows())
        if (!seen.insert(flavor).second)
            return Refuse("the " + GetGoalMenu().Find(flavor)->displayName +
                          " goal is specified multiple times; each goal can only be specified once (how did you even "
                          "do that?!?)");
    return true;
}

bool EditBoard::ValidateEditLevelStructure() {
    for (const ShifterPath& path : GetShifterPathList())
        for (const Ref<Shifter>& tile : path.shifters)
            if (IsTrackCarShifterSpot(tile->GetSourceCol(), tile->GetSourceRow()))
                return Refuse("track car paths cannot overlap zip paths");

    // Goes by index because a path's check also looks at its neighbours in the list. The ascending
    // order matters: if path 0 is a closed loop linked to the single-spot path 1, the check of
    // path 0 removes that link, and path 1 is then refused as unlinked.
    for (int index = 0; index < std::ssize(GetShifterPathList()); ++index)
        if (!ValidateShifterPath(index))
            return false;

    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = 0; row < GetBoardRows(); ++row) {
            if (!ValidateVehicle({col, row})) {
                // The message does not say which vehicle is meant, so its cell is selected to show
                // the player.
                SetSelectedSpot(GetSpot(col, row));
                return false;
            }
        }
    }
    return true;
}

bool EditBoard::ValidateShifterPath(int index) {
    const std::vector<ShifterPath>& paths = GetShifterPathList();
    const ShifterPath& path = paths[index];
    for (const Ref<Shifter>& tile : path.shifters) {
        const std::string entry = GetSpotConfig(tile->GetSource()).configFlavor;
        if (SpotConfigFlavorIsPermaNonItem(entry))
            return Refuse("zip paths cannot cross over missing, passthru or emitter spots");
        if (entry == "itemtrolley" || entry == "itemtrolleystation")
            return Refuse("zip paths cannot cross over trolleys or stations");
    }
    if (path.linkToNext) {
        if (LinkedShifterPathsOverlap(index))
            return Refuse("zip paths cannot overlap other zip paths that they are linked to");
        UnlinkFromLoops(index);
    }
    // The path is a reference into the list, so this sees a link that UnlinkFromLoops has just
    // removed. A link from the path before counts as well, which is why the last path of a chain
    // may be a single spot.
    if (path.shifters.size() == 1 && !path.linkToNext && (index == 0 || !paths[index - 1].linkToNext))
        return Refuse("single-spot zip paths must be linked to at least one other zip path, because otherwise, "
                      "what's the point?");
    return true;
}

// Deleting or adding a path can leave a link that leads into a loop.
void EditBoard::UnlinkFromLoops(int index) {
    const std::vector<ShifterPath>& paths = GetShifterPathList();
    const bool isLoop = paths[index].isClosedLoop;
    // The last path has no successor, so the bound is tested before the next path is read.
    const bool leadsIntoLoop = index + 1 < std::ssize(paths) && paths[index + 1].isClosedLoop;
    if (isLoop)
        Log("ValidateEditLevelStructure found looped shifter path {} linked to next, auto-unlinked", index);
    if (leadsIntoLoop)
        Log("ValidateEditLevelStructure found shifter path {} linked to looped path, auto-unlinked", index);
    if (!isLoop && !leadsIntoLoop)
        return;
    SetShifterPathLinkToNext(index, false);
    WriteShifterPaths();
}

// A track that a cell remembers from a larger board may lead off this one.
bool EditBoard::ValidateVehicle(Cell cell) {
    // The board test comes first, so a cell off the board counts as blocked without its kind being
    // looked up. The caller passes in the kinds that block, because track cars are held to a
    // stricter list than trolleys.
    const auto isBlocked = [this](const Shifters& track, bool (*blocks)(const std::string&)) {
        return std::ranges::any_of(track, [&](const Ref<Shifter>& tile) {
            return !IsOnBoard(tile->GetSource()) || blocks(GetSpotConfig(tile->GetSource()).configFlavor);
        });
    };
    if (const auto car = GetSpotItem(cell).As<TrackCarItem>()) {
        // An empty track needs this test of its own: any_of over no tiles is false, so isBlocked
        // would let it through.
        if (car->GetShifters().empty())
            return Refuse("all track cars must have a track");
        if (isBlocked(car->GetShifters(), SpotConfigFlavorIsPermaNonCasader))
            return Refuse("track car paths cannot be permanently blocked");
    }
    if (const auto trolley = GetSpotItem(cell).As<TrolleyItem>()) {
        if (trolley->GetShifters().empty())
            return Refuse("all trolleys must have a track");
        if (isBlocked(trolley->GetShifters(), SpotConfigFlavorIsPermaNonItem))
            return Refuse("trolley paths cannot go over board holes");
    }
    return true;
}

} // namespace flonk
