/*
 * Moves a blocker through its stages: a zap goes one stage forward and an augment one back, each
 * with a squeeze, while the zap that spends it goes to LoseLastLayer instead.
 */
#include "items/blockers/BlockerItem.h"

#include "items/shared/ItemHelpers.h"

namespace flonk {

BlockerItem::BlockerItem(std::string flavor, std::string_view kindName)
    : StagedItem(std::move(flavor)), kindName(kindName) {}

void BlockerItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    ZapOwnSpotIfBeside(*this, {matchCol, matchRow}, kindName, std::move(done));
}

void BlockerItem::SafetyWrappedZap(VoidDelegate done) {
    ++stage;
    if (IsSpent())
        LoseLastLayer(std::move(done));
    else
        SqueezeIntoStage(std::move(done));
}

void BlockerItem::SafetyWrappedAugment(VoidDelegate done) {
    // No layer is missing at stage 0, but the caller still gets its done.
    if (stage == 0)
        return done();
    --stage;
    SqueezeIntoStage(std::move(done));
}

void BlockerItem::SqueezeIntoStage(VoidDelegate done) {
    // The new picture appears only when the squeeze calls back, before done.
    PlaySqueezeAnimation([this, done] {
        ShowStage();
        done();
    });
}

} // namespace flonk
