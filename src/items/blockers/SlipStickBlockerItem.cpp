/*
 * Steps a blocker through a ring of four states, one after each move, and shows the picture for
 * the state and stage. UpdateConfig chooses the first state and SafetyWrappedCaboose advances it,
 * while the header's fall and drag rules read it.
 */
#include "items/blockers/SlipStickBlockerItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

using State = SlipStickBlockerItem::State;

// Has to equal the number of values in State, as both the random start and the wrap-around use it.
constexpr int slipStickStateCount = 4;

const char* StagePrefix(State state) {
    constexpr const char* prefixes[] = {"items/slipstick/slippyStrong", "items/slipstick/slippyWeak",
                                        "items/slipstick/stickyStrong", "items/slipstick/stickyWeak"};
    // The state is the index, so the pictures must stand in the order of the enum.
    return prefixes[static_cast<int>(state)];
}

} // namespace

SlipStickBlockerItem::SlipStickBlockerItem() : Configurable("slipstickblocker", ExtraSpec::kindName) {
    spriteRenderer->sprite = StageSprite(StagePrefix(slipStickState));
}

ItemPortrait SlipStickBlockerItem::GetPortrait(const std::string& extra) {
    return ItemPortrait().Add(StageSpriteName(StagePrefix(State::StickyStrong), ParseExtraSpec(extra).stageCount));
}

// One that is emitted gets two whole moves in which to slide into place.
void SlipStickBlockerItem::UpdateConfig(const ExtraSpec& spec) {
    if (board->IsEditModeActive()) {
        slipStickState = State::StickyStrong;
    } else if (!IsLocked()) {
        // The flag swallows the caboose of the move that brought the blocker in. The second
        // caboose makes it SlippyWeak and the third StickyStrong.
        skipNextCaboose = IsBeingEmitted();
        slipStickState = skipNextCaboose ? State::SlippyStrong : State{Random::Int(0, slipStickStateCount)};
    }
    SetStageCount(spec.stageCount);
}

bool SlipStickBlockerItem::IsBeingEmitted() const {
    const Ref<Spot> home = board->GetSpot(col, row);
    return !home || home->IsSpawning() || home->IsHole();
}

void SlipStickBlockerItem::SubclassClone(Item& clone) {
    // Otherwise the clone would slip and stick out of step with its source.
    dynamic_cast<SlipStickBlockerItem&>(clone).slipStickState = slipStickState;
    BlockerItem::SubclassClone(clone);
}

void SlipStickBlockerItem::ShowStage() {
    spriteRenderer->sprite = StageSprite(StagePrefix(slipStickState));
}

void SlipStickBlockerItem::SafetyWrappedCaboose(VoidDelegate done) {
    if (std::exchange(skipNextCaboose, false))
        return done();

    // StickyWeak is 3, and (3 + 1) % 4 is 0, which leads back to SlippyStrong.
    slipStickState = State{(static_cast<int>(slipStickState) + 1) % slipStickStateCount};
    ShowStage();
    if (slipStickState == State::StickyStrong) {
        board->PlaySoundSlipStickBlockerItem(2);
    } else if (slipStickState == State::SlippyStrong) {
        board->PlaySoundSlipStickBlockerItem(1);
        // It could not fall while stuck, so the board has to look again for a drop.
        board->SetNeedCascade();
    }
    done();
}

} // namespace flonk
