#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hub/unlocks/FanfareSpec.h"

namespace flonk {

class FieldVisitor;

// Features that open together, from assets/UnlockableFeatures.
struct UnlockableFeaturePack {
    unsigned unlockLevelNumber = 0;
    std::string flavor;
    std::string desc;   // the announcement's headline, in English
    std::string detail; // and its small print
    std::vector<std::string> featureNames;

    void Fields(FieldVisitor& field);
};

// Opens features as the player advances through the main chapters, and announces each pack once.
class UnlockableFeatureManager {
public:
    UnlockableFeatureManager();

    // A feature that no pack lists opens only with the unlock-all flag.
    bool IsFeatureUnlocked(const std::string& unlockableFlavor, const std::string& featureName) const;

    // Hands out the pending announcement, once. Of packs that open together only the last is announced.
    std::optional<FanfareSpec> GetFanfareSpec();

private:
    static std::string GetFeatureNameMapKey(const std::string& flavor, const std::string& featureName);
    void LoadListFromResources();

    std::map<std::string, unsigned> featureNameMap; // to the level that opens the feature
    unsigned savedMaxUnlockedLevelNumber = 0;
    std::optional<UnlockableFeaturePack> newPack;
};

} // namespace flonk
