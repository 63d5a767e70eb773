/*
 * Names the members of both records to a FieldVisitor; `config` is passed as one string, so the
 * fields of the spec inside it are not visited here.
 */
#include "hub/levels/LevelExtraData.h"

#include "engine/data/Json.h"

namespace flonk {

void LevelExtraData::Fields(FieldVisitor& field) {
    field("levelId", levelId);
    field("flavor", flavor);
    field("config", config);
}

void ChapterKeyLevelExtraConfigSpec::Fields(FieldVisitor& field) {
    field("bonusGoalName", bonusGoalName);
    field("bonusGoalConfig", bonusGoalConfig);
    field("miniGameName", miniGameName);
    field("miniGameConfig", miniGameConfig);
}

} // namespace flonk
