/*
 * Ties each member of the restore offer to a named field, so a visitor can go through the whole
 * record in one pass.
 */
#include "hub/player/RestoreProgressSpec.h"

#include "engine/data/Json.h"

namespace flonk {

// A member without a line here is invisible to visitors and would keep its default after a read.
void RestoreProgressSpec::Fields(FieldVisitor& field) {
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

} // namespace flonk
