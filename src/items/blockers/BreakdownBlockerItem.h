#pragma once

#include "items/blockers/BlockerItem.h"
#include "items/shared/Configurable.h"
#include "items/shared/StageCountExtraSpec.h"

namespace flonk {

struct BreakdownBlockerItemExtraSpec : StageCountExtraSpec<BreakdownBlockerItemExtraSpec> {
    static constexpr auto kindName = "BreakdownBlockerItem";
};

// The plain blocker: a block of stone. A factory's pellet can put a layer back.
class BreakdownBlockerItem : public Configurable<BreakdownBlockerItemExtraSpec, BlockerItem> {
public:
    BreakdownBlockerItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override { SetStageCount(spec.stageCount); }
    ExtraSpec GetConfig() const override { return {{GetStageCount()}}; }

    bool IsAugmentable() const override { return stage > 0; }

protected:
    void ShowStage() override;
};

} // namespace flonk
