#pragma once

#include "developer/DevPager.h"

namespace flonk {

class EditBoard;
struct LevelData;

// The editor's developer card: a one-line summary of the level being edited, or of every level of the suite.
class EditLevelDevUI : public DevPager {
public:
    explicit EditLevelDevUI(Ref<EditBoard> editBoard);

private:
    void UpdatePanel() override;
    void UpdateLevelSummaryList();
    std::string GetLevelSummary(const LevelData& levelData) const;

    Ref<EditBoard> editBoard;
    Ref<Label> levelSummaryText;
    Ref<Widget> levelSummaryGridPanel;
};

} // namespace flonk
