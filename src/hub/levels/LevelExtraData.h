#pragma once

#include <string>

namespace flonk {

class FieldVisitor;

// Something that a suite adds to one of its levels. The one flavour is "chapterkey".
struct LevelExtraData {
    std::string levelId;
    std::string flavor;
    std::string config; // a ChapterKeyLevelExtraConfigSpec, as JSON

    void Fields(FieldVisitor& field);
    bool operator==(const LevelExtraData&) const = default;
};

// The bonus goal that earns a chapter's key, and the minigame that celebrates it.
struct ChapterKeyLevelExtraConfigSpec {
    std::string bonusGoalName; // "bonusgoal1" (multi-match) or "bonusgoal2" (multi-zap)
    std::string bonusGoalConfig;
    std::string miniGameName; // empty for none
    std::string miniGameConfig;

    void Fields(FieldVisitor& field);
};

} // namespace flonk
