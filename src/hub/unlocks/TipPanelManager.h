#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hub/unlocks/FanfareSpec.h"

namespace flonk {

class FieldVisitor;
struct ObjectTemplate;

// Tips that open together, from assets/TipPanels. A template whose name starts with "TipPanelA" is a general tip,
// and one whose name ends with a feature's is that feature's tip.
struct TipPanelPack {
    unsigned unlockLevelNumber = 0; // 0 is always open
    std::string desc;               // the announcement's small print, in English
    std::vector<std::string> tipPanelTemplates;

    void Fields(FieldVisitor& field);
};

// Opens tips as the player advances through the main chapters, chooses among them, and announces each pack once.
class TipPanelManager {
public:
    using TemplateList = std::vector<const ObjectTemplate*>;

    TipPanelManager();

    int GetUnlockedTipPanelCount() const { return static_cast<int>(unlockedTipPanelTemplates.size()); }
    int GetLockedTipPanelCount() const { return static_cast<int>(lockedTipPanelTemplates.size()); }
    int GetTotalTipPanelCount() const { return GetUnlockedTipPanelCount() + GetLockedTipPanelCount(); }

    // Without names, the open tips. With a level's feature names, the tips for those come first, open or not, and
    // are followed by the general tips only or by all the open ones.
    TemplateList GetTipPanelTemplateList(const std::optional<std::vector<std::string>>& levelSpecificFeatureNames = {},
                                         bool levelSpecificFeaturesOnly = false) const;

    // A tip for the loading screen before a level of the current suite (0 for no level). None if there are no tips.
    const ObjectTemplate* GetRandomTipPanelTemplate(unsigned levelNumber) const;

    // For each pack that is not always open, by its unlock level: where its tips begin among the open ones, or
    // would begin once it opens.
    const std::map<unsigned, int>& GetTipPackUnlockIndexMap() const { return tipPackUnlockIndexMap; }

    // Hands out the pending announcement, once. Of packs that open together only the last is announced.
    std::optional<FanfareSpec> GetFanfareSpec();

private:
    void LoadTipPanelListFromResources();

    std::vector<std::string> unlockedTipPanelTemplates;
    std::vector<std::string> lockedTipPanelTemplates;
    std::map<unsigned, int> tipPackUnlockIndexMap;
    unsigned savedMaxUnlockedLevelNumber = 0;
    std::optional<TipPanelPack> newPack;
};

} // namespace flonk
