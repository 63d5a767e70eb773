#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace flonk {

// A thank-you gift to one player, from assets/BugBounties.
struct BugBountyData {
    std::string playerId;
    std::string rewardId;     // the gift is remembered under it
    std::string bountyFlavor; // "purchase", "idea", "flag" or "cloud"; anything else is a bug report
    std::string bugDesc;
    std::vector<std::string> rewardNames; // prizes, "infinikeys" and "infinitries" among them

    void Fields(FieldVisitor& field) {
        field("playerId", playerId);
        field("rewardId", rewardId);
        field("bountyFlavor", bountyFlavor);
        field("bugDesc", bugDesc);
        field("rewardNames", rewardNames);
    }
};

} // namespace flonk
