#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

// What the game server answers. The field names are its JSON keys. Replies that carry levels, their statistics or
// restored progress are the hub's records.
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

} // namespace flonk
