#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "hub/levels/CloudChapterDataSpec.h"

// What the game server answers. The field names are its JSON keys.
namespace flonk {

// The reply to the login and to every action that writes.
struct WebActionStatusSpec {
    std::string actionstatustype;
    std::string actionstatustext; // the server's explanation

    bool IsSuccess() const { return actionstatustype == "success"; }

    void Fields(FieldVisitor& field) {
        field("actionstatustype", actionstatustype);
        field("actionstatustext", actionstatustext);
    }
};

// The server's date and time: in parts, and as the timestamp `dt`.
struct WebTimestampSpec {
    std::string yy;
    std::string mm;
    std::string dd;
    std::string h;
    std::string m;
    std::string s;
    std::string dt;

    void Fields(FieldVisitor& field) {
        field("yy", yy);
        field("mm", mm);
        field("dd", dd);
        field("h", h);
        field("m", m);
        field("s", s);
        field("dt", dt);
    }
};

struct WebPlayerNameSpec {
    std::string playername;
    std::string playerstatus; // empty in good standing, else "suspended" or "banned"
    std::string statusreason;

    void Fields(FieldVisitor& field) {
        field("playername", playername);
        field("playerstatus", playerstatus);
        field("statusreason", statusreason);
    }
};

struct WebSillyNameSpec {
    std::string sillyname;

    void Fields(FieldVisitor& field) { field("sillyname", sillyname); }
};

// One entry for each level asked about that the server knows.
struct WebLevelStatsData {
    std::vector<CloudChapterLevelStatSpec> levelstats;

    void Fields(FieldVisitor& field) { field("levelstats", levelstats); }
};

// A tester's rating of a level.
struct WebLevelRatingSpec {
    std::string playername;
    int difficultyrating = 0; // 1 (super easy) to 5 (super hard)
    int funrating = 0;        // -2 (super frustrating) to 2 (super fun)
    std::string notes;
    std::string createtimestamp;

    void Fields(FieldVisitor& field) {
        field("playername", playername);
        field("difficultyrating", difficultyrating);
        field("funrating", funrating);
        field("notes", notes);
        field("createtimestamp", createtimestamp);
    }
};

struct WebLevelDevRatingData {
    std::vector<WebLevelRatingSpec> levelratings;

    void Fields(FieldVisitor& field) { field("levelratings", levelratings); }
};

// One test bot's totals on one level.
struct WebBotLevelTrySpec {
    std::string botname;
    int totaltrycount = 0;
    int totalscore = 0;
    int totalvictorycount = 0;
    int totalvictoryusedmovecount = 0;
    int totalvictoryleftovermovecount = 0;

    void Fields(FieldVisitor& field) {
        field("botname", botname);
        field("totaltrycount", totaltrycount);
        field("totalscore", totalscore);
        field("totalvictorycount", totalvictorycount);
        field("totalvictoryusedmovecount", totalvictoryusedmovecount);
        field("totalvictoryleftovermovecount", totalvictoryleftovermovecount);
    }
};

struct WebBotLevelTryData {
    std::vector<WebBotLevelTrySpec> botleveltries;

    void Fields(FieldVisitor& field) { field("botleveltries", botleveltries); }
};

// A top creator, whose shared chapter is named "creator" followed by the number.
struct CloudCreatorSpec {
    std::string creatorName;
    unsigned creatorSeq = 0;

    void Fields(FieldVisitor& field) {
        field("creatorName", creatorName);
        field("creatorSeq", creatorSeq);
    }
};

struct CloudCreatorData {
    std::vector<CloudCreatorSpec> creators;

    void Fields(FieldVisitor& field) { field("creators", creators); }
};

// Progress granted back to a player who lost it. Chapter and level only ever raise; powerups are added.
struct RestoreProgressSpec {
    std::string specid; // empty when there is nothing to restore
    int mainchapter = 0;
    int mainlevel = 0;
    int powerupitemzap = 0;
    int powerupshuffle = 0;
    int powerupswap = 0;
    int poweruphzap = 0;
    int powerupvzap = 0;
    int powerupazap = 0;
    int poweruphvzap = 0;
    int powerupdzap = 0;
    int powerupszap = 0;
    int powerupbonusmoves5 = 0;
    int infinikey = 0;   // 1 unlocks everything
    int infinitries = 0; // 1 makes tries unlimited

    void Fields(FieldVisitor& field) {
        field("specid", specid);
        field("mainchapter", mainchapter);
        field("mainlevel", mainlevel);
        field("powerupitemzap", powerupitemzap);
        field("powerupshuffle", powerupshuffle);
        field("powerupswap", powerupswap);
        field("poweruphzap", poweruphzap);
        field("powerupvzap", powerupvzap);
        field("powerupazap", powerupazap);
        field("poweruphvzap", poweruphvzap);
        field("powerupdzap", powerupdzap);
        field("powerupszap", powerupszap);
        field("powerupbonusmoves5", powerupbonusmoves5);
        field("infinikey", infinikey);
        field("infinitries", infinitries);
    }
};

} // namespace flonk
