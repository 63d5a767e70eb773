/*
 * Sorts a level's raw lists into maps by cell, dropping what lies off the board, emitters of
 * unknown flavor and recorded trolley stations, so that the builder can look up each cell
 * directly.
 */
#include "board/setup/LevelRecords.h"

#include <utility>

namespace flonk {

LevelRecords::LevelRecords(const LevelData& level) {
    // The comparison helpers compare signed cells with unsigned sizes by value.
    const auto isOnBoard = [&](int col, int row) {
        return col >= 0 && row >= 0 && std::cmp_less(col, level.boardCols) && std::cmp_less(row, level.boardRows);
    };
    const auto index = [&](auto& records, const auto& record) {
        if (isOnBoard(record.col, record.row))
            records[{record.col, record.row}] = record;
    };
    for (const SpotSpec& spot : level.spotSpecs)
        index(spots, spot);
    for (const EmitterSpec& emitter : level.emitterSpecs)
        if (emitter.flavor.empty() || emitter.flavor == "spawn")
            index(emitter.flavor.empty() ? emitters : spawnEmitters, emitter);
    // One end off the board drops the whole portal.
    for (const PortalSpec& portal : level.portalSpecs)
        if (isOnBoard(portal.sourceCol, portal.sourceRow) && isOnBoard(portal.targetCol, portal.targetRow))
            portals[{portal.targetCol, portal.targetRow}] = portal;
    for (const ItemSpec& item : level.itemSpecs)
        if (item.flavor != "trolleystation")
            index(items, item);
}

} // namespace flonk
