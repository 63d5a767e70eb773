#pragma once

#include "foundation/utils/KeyedList.h"
#include "server/CloudRecords.h"

namespace flonk {

// The stored record of what one player has done with shared levels and with the sharing of their own.
struct CloudData {
    std::string playerId;
    KeyedList<CloudLevelStatSpec, &CloudLevelStatSpec::levelId> cloudLevelStatSpecs;
    KeyedList<CloudLevelLikeSpec, &CloudLevelLikeSpec::levelId> cloudLevelLikeSpecs;
    KeyedList<CloudLevelFlagSpec, &CloudLevelFlagSpec::levelId> cloudLevelFlagSpecs;
    KeyedList<PlayerLevelEditSpec, &PlayerLevelEditSpec::levelId> playerLevelEditSpecs;
    KeyedList<PlayerLevelSyncSpec, &PlayerLevelSyncSpec::levelId> playerLevelSyncSpecs;
    KeyedList<CloudMiscStatSpec, &CloudMiscStatSpec::statName> cloudMiscStatSpecs;
    std::vector<PlayerLevelChangeSpec> playerLevelChangeSpecs; // oldest first; a file from before them has none

    void Fields(FieldVisitor& field) {
        field("playerId", playerId);
        field("cloudLevelStatSpecs", cloudLevelStatSpecs);
        field("cloudLevelLikeSpecs", cloudLevelLikeSpecs);
        field("cloudLevelFlagSpecs", cloudLevelFlagSpecs);
        field("playerLevelEditSpecs", playerLevelEditSpecs);
        field("playerLevelSyncSpecs", playerLevelSyncSpecs);
        field("cloudMiscStatSpecs", cloudMiscStatSpecs);
        field("playerLevelChangeSpecs", playerLevelChangeSpecs);
    }
};

} // namespace flonk
