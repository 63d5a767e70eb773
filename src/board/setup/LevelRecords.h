#pragma once

#include <map>

#include "board/Cell.h"
#include "hub/levels/LevelData.h"

namespace flonk {

// A level's records by cell. Those that lie off the board are skipped, and of two on one cell the later wins.
struct LevelRecords {
    explicit LevelRecords(const LevelData& level);

    template <class Record>
    static const Record* Find(const std::map<Cell, Record>& records, Cell cell) {
        const auto found = records.find(cell);
        return found != records.end() ? &found->second : nullptr;
    }

    std::map<Cell, SpotSpec> spots;
    std::map<Cell, EmitterSpec> emitters;
    std::map<Cell, EmitterSpec> spawnEmitters;
    std::map<Cell, PortalSpec> portals; // by target cell
    std::map<Cell, ItemSpec> items;     // without the stations, which come only from their trolleys
};

} // namespace flonk
