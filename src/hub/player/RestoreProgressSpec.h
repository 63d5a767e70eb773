#pragma once

#include <string>

namespace flonk {

class FieldVisitor;

// The server's offer to lift a player's progress, once for each id. The two flags are set when 1.
struct RestoreProgressSpec {
    std::string specid;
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
    int infinikey = 0;
    int infinitries = 0;

    void Fields(FieldVisitor& field);
};

} // namespace flonk
