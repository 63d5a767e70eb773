/*
 * Answers each match it is told of by zapping its own spot, without looking at the match's
 * position.
 */
#include "items/shared/BystanderItem.h"

#include "items/shared/ItemHelpers.h"

namespace flonk {

void BystanderItem::MatchListenerNotify(int, int, VoidDelegate done) {
    ZapOwnSpot(*this, std::move(done));
}

} // namespace flonk
