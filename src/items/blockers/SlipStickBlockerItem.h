/*
 * Declares a blocker whose current state decides whether it can fall or be dragged.
 */
#pragma once

#include "items/blockers/BlockerItem.h"
#include "items/shared/Configurable.h"
#include "items/shared/StageCountExtraSpec.h"

namespace flonk {

struct SlipStickBlockerItemExtraSpec : StageCountExtraSpec<SlipStickBlockerItemExtraSpec> {
    static constexpr auto kindName = "SlipStickBlockerItem";
};

// A blocker that is slippy for two moves, in which it falls and can be dragged, and then sticks fast for two.
class SlipStickBlockerItem : public Configurable<SlipStickBlockerItemExtraSpec, BlockerItem> {
public:
    // The order carries meaning: IsCascadable takes what comes before StickyStrong as slippery,
    // and the caboose moves on by adding one. A new value needs a matching picture and count in
    // the source file.
    enum class State { SlippyStrong, SlippyWeak, StickyStrong, StickyWeak };

    SlipStickBlockerItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override { return {{GetStageCount()}}; }
    State GetSlipStickState() const { return slipStickState; }

    bool IsCascadable() const override { return slipStickState < State::StickyStrong; }
    bool IsDraggable() const override { return IsCascadable() && Item::IsDraggable(); }
    // True while stuck as well, since the caboose is what brings it back to slippery.
    bool IsCaboosable() const override { return true; }
    bool IsAugmentable() const override { return stage > 0; }

protected:
    void SubclassClone(Item& clone) override;
    void SafetyWrappedCaboose(VoidDelegate done) override;
    void ShowStage() override;

private:
    bool IsBeingEmitted() const;

    State slipStickState = State::SlippyStrong;
    // Good for one caboose, which clears it and leaves the state unchanged.
    bool skipNextCaboose = false;
};

} // namespace flonk
