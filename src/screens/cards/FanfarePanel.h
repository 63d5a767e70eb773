#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "hub/unlocks/FanfareSpec.h"

namespace flonk {

// The list of the fanfare screen. Lines arrive one by one, below those of earlier openings.
class FanfarePanel : public ScrollView {
public:
    FanfarePanel();

    void Init(std::vector<FanfareSpec> newFanfareSpecs);

    void OnHidden() override { CancelAllCalls(); }

private:
    static constexpr float sequenceWaitTime = 0.5f;

    void AddNextFanfareButton();

    std::vector<FanfareSpec> fanfareSpecs;
    std::size_t sequenceIndex = 0;
};

} // namespace flonk
