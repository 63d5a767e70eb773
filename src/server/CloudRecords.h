#pragma once

#include <memory>
#include <string>

#include "engine/data/Json.h"

// The entries of the player's record of shared levels. Timestamps are the device's local time.
namespace flonk {

struct LevelData;

// A shared level's statistics as last seen. The player is its creator.
struct CloudLevelStatSpec {
    std::string levelId;
    std::string playerId;
    std::string playerName;
    unsigned playCount = 0;
    unsigned winCount = 0;
    unsigned likeCount = 0;
    std::string levelStatus;
    std::string timestamp;

    void Fields(FieldVisitor& field) {
        field("levelId", levelId);
        field("playerId", playerId);
        field("playerName", playerName);
        field("playCount", playCount);
        field("winCount", winCount);
        field("likeCount", likeCount);
        field("levelStatus", levelStatus);
        field("timestamp", timestamp);
    }
};

struct CloudLevelLikeSpec {
    std::string levelId;
    bool like = false;
    std::string timestamp;

    void Fields(FieldVisitor& field) {
        field("levelId", levelId);
        field("like", like);
        field("timestamp", timestamp);
    }
};

struct CloudLevelFlagSpec {
    std::string levelId;
    bool flagBrokenLevel = false;
    bool flagNaughtyLevel = false;
    bool flagNaughtyPlayer = false;
    std::string timestamp;

    void Fields(FieldVisitor& field) {
        field("levelId", levelId);
        field("flagBrokenLevel", flagBrokenLevel);
        field("flagNaughtyLevel", flagNaughtyLevel);
        field("flagNaughtyPlayer", flagNaughtyPlayer);
        field("timestamp", timestamp);
    }
};

// When one of the player's own levels was last saved in the editor.
struct PlayerLevelEditSpec {
    std::string levelId;
    std::string timestamp;

    void Fields(FieldVisitor& field) {
        field("levelId", levelId);
        field("timestamp", timestamp);
    }
};

// When one of the player's own levels was last shared; empty once it is withdrawn.
struct PlayerLevelSyncSpec {
    std::string levelId;
    std::string timestamp;

    void Fields(FieldVisitor& field) {
        field("levelId", levelId);
        field("timestamp", timestamp);
    }
};

// A share, sync or unshare of one of the player's own levels that the server has not answered yet, so that a game
// that quits before the reply sends it again at its next start. It keeps the level as it was sent, and what to put
// back should the server refuse it.
struct PlayerLevelChangeSpec {
    unsigned serial = 0;
    std::string action; // "share", "sync" or "unshare"
    std::shared_ptr<LevelData> level;
    std::string timestampBefore;   // the share time before the change
    int sharedLevelCountDelta = 0; // what the change added to the count of shared levels

    void Fields(FieldVisitor& field);
};

struct CloudMiscStatSpec {
    std::string statName;
    std::string statValue;

    void Fields(FieldVisitor& field) {
        field("statName", statName);
        field("statValue", statValue);
    }
};

} // namespace flonk
