/*
 * Carries a shot from the gun's squeeze to its last step. Once the squeeze calls back, Launch
 * sends pellets along the line of fire, and when they are done it either calls the shot off or
 * strikes. The steps are copied into the callbacks, as the caller's own may be gone by then.
 */
#include "items/devices/GunShot.h"

#include "board/Board.h"
#include "board/zap/MultiZapManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float triggerSoundDelay = 0.02f;

void PlayTriggerSound(Item& gun, bool hasPelletFlavor, const GunShotSteps& steps) {
    const std::string_view callName = hasPelletFlavor ? steps.customSoundCall : steps.defaultSoundCall;
    gun.CallAfter(callName, triggerSoundDelay, [&gun, hasPelletFlavor] {
        if (hasPelletFlavor)
            gun.board->PlaySoundItemThump();
        else
            gun.board->PlaySoundZapGunItem();
    });
}

void Launch(Item& gun, Side trigger, const std::string& pelletFlavor, const GunShotSteps& steps) {
    const Ref<Board> board = gun.board;
    const bool makesItems = !pelletFlavor.empty();
    MultiZapManager shot(board, &gun, pelletFlavor);
    // A flavoured shot skips the cells whose item cannot be replaced, while a plain one sends a
    // pellet to every cell in the line.
    for (const Cell cell : GetLineOfFire(*board, gun.GetCell(), trigger))
        if (!makesItems || MultiZapManager::PreZapIsSpotItemReplaceable(*board->GetSpot(cell), pelletFlavor))
            shot.PreZapItem(cell.col, cell.row);
    if (!shot.GetItemPosList().empty())
        PlayTriggerSound(gun, makesItems, steps);

    shot.WhenPreZapDone(gun.Held([board, shot, makesItems, steps] {
        // Checked on landing, not at launch. A shot called off neither lands nor touches its
        // cells.
        if (board->IsEndLevelInProgress())
            return steps.onCalledOff();
        steps.onLanded();
        if (!makesItems)
            return board->ZapSpotItemList(shot.GetItemPosList(), steps.onSpent);
        shot.CreatePelletItems();
        steps.onSpent();
    }));
}

} // namespace

CellList GetLineOfFire(const Board& board, Cell gun, Side trigger) {
    const Cell step = stepToward[Opposite(trigger)];
    CellList line;
    // Starts one step beyond the gun, so its own cell is left out, and a gun at the far edge gets
    // an empty line.
    for (Cell cell = gun + step; board.IsOnBoard(cell); cell = cell + step)
        line.push_back(cell);
    // From column 3 with a step of -1 the walk collects 2, 1, 0, which is put back as 0, 1, 2.
    std::ranges::sort(line);
    return line;
}

void FireGunShot(Item& gun, Side trigger, std::string pelletFlavor, GunShotSteps steps) {
    gun.PlaySqueezeAnimation([&gun, trigger, pelletFlavor, steps] { Launch(gun, trigger, pelletFlavor, steps); });
}

} // namespace flonk
