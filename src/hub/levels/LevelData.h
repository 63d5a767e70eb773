#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/levels/LevelSpecs.h"

namespace flonk {

// One level, as the board builds it, the editor writes it and the server passes it on. Suites share their levels,
// since screens and boards keep a level after its suite has been replaced.
struct LevelData {
    std::string levelId;
    unsigned boardCols = 0;
    unsigned boardRows = 0;
    bool precreateItems = false; // fill the empty spots before play, with no match ready
    std::vector<SpotSpec> spotSpecs;
    std::vector<EmitterSpec> emitterSpecs; // none means a standard emitter above every column
    std::vector<ItemSpec> itemSpecs;
    std::vector<PortalSpec> portalSpecs;
    std::vector<ShifterSpec> shifterSpecs; // path after path
    // A file may list no goals at all, which the developer tools tell from an empty list. It is written as empty.
    std::optional<std::vector<LevelGoalSpec>> levelGoalSpecs;
    std::vector<std::string> colorRestrictNames; // fewer than three means all six
    bool colorScramble = false;                  // the colours trade places at every start
    std::string gameMode;
    unsigned initMoveCount = 0;
    std::string title;
    std::string info;

    bool IsVersus() const { return gameMode == "versus"; }
    // The goals, none when the file lists none.
    const std::vector<LevelGoalSpec>& Goals() const;
    std::shared_ptr<LevelData> Clone() const { return std::make_shared<LevelData>(*this); }

    // Brings a level of an older file up to date.
    void Combobulate();

    void Fields(FieldVisitor& field);
    bool operator==(const LevelData&) const = default;
};

} // namespace flonk
