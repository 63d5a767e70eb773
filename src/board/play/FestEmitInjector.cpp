/*
 * Plans at the start how the fest's items are spread over the level, then answers each Emit from
 * that plan.
 */
#include "board/play/FestEmitInjector.h"

#include "board/Board.h"
#include "board/IBoardProtocol.h"
#include "events/coins/FestManager.h"
#include "hub/GameManager.h"

namespace flonk {

void FestEmitInjector::SubclassInit() {
    // Off a fest level the plan stays as it was constructed.
    if (!board || !board->IsFestLevel())
        return;
    const FestManager& fest = GameManager::GetFestManager();
    const IBoardProtocol& host = board->GetBoardProtocol();
    plan = EmitPlan(emitRules, fest.GetLevelFestCoinCount(host.GetLevelId()),
                    fest.GetLevelFestCoinMaxCount(host.GetLevelData().get()),
                    static_cast<int>(board->GetRemainingMoveCount()));
}

std::optional<EmitResult> FestEmitInjector::Emit() {
    // The plan is asked last, so with two items already on the board no coin is taken from it.
    if (!board || board->GetItemBoardCount("festitem", "") >= maxCountOnBoard ||
        !plan.TakeDueCoin(static_cast<int>(board->GetUsedMoveCount()),
                          static_cast<int>(board->GetRemainingMoveCount())))
        return {};
    return EmitResult{"festitem", "", ""};
}

} // namespace flonk
