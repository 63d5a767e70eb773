#pragma once

#include "board/EmitInjector.h"
#include "events/coins/EmitPlan.h"

namespace flonk {

// Drops the fest's items among the plain ones: as many as the level still has to give, spread over the try's moves,
// and never more than two on the board at once.
class FestEmitInjector : public EmitInjector {
public:
    static constexpr EmitPlan::Rules emitRules{.usualInterval = 6, .minEmitMoveInterval = 3, .maxEmitMoveInterval = 10};
    static constexpr unsigned maxCountOnBoard = 2;

    void SubclassInit() override;
    std::optional<EmitResult> Emit() override;

private:
    EmitPlan plan;
};

} // namespace flonk
