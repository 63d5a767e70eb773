/*
 * Answers questions about an item's state, picks colours from the board's lists, lets an item zap
 * its own cell and sets up pictures. The functions keep no state and work through the item, board
 * or picture they are given. Both zap functions run their callback or hand it to the board on
 * every path, so a caller waiting on it can go on.
 */
#include "items/shared/ItemHelpers.h"

#include "board/Board.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"

namespace flonk {

bool IsInPlay(const Item& item) {
    return !item.IsLocked() && !item.board->IsEditModeActive();
}

bool IsOneOf(const Item& item, std::initializer_list<std::string_view> flavors) {
    return std::ranges::find(flavors, item.flavor) != flavors.end();
}

bool IsFreeToZap(const Item& item) {
    return item.IsZappable() && !item.IsQueuedForZap() && !item.IsQueuedForDestroy();
}

std::string DrawSafeColor(const Item& item) {
    return Random::Pick(item.board->GetPrefillSpotAvailColors(item.col, item.row));
}

// The colour is erased from a local list, so the next draw starts from the board's full list
// again.
std::string DrawOtherColor(const Board& board, const std::string& color) {
    Board::Colors others = board.GetItemColors();
    std::erase(others, color);
    return Random::Pick(others);
}

std::string GetLevelColorAt(const Board& board, Cell cell) {
    const Ref<Item> item = board.GetSpotItem(cell);
    return item && std::ranges::count(board.GetItemColors(), item->GetColor()) > 0 ? item->GetColor() : "";
}

// An item already combining in a zap asks for no second one; its callback runs at once.
void ZapOwnSpot(Item& item, VoidDelegate done) {
    if (item.IsZapCombining())
        return done();
    item.board->ZapSpotItem(item.col, item.row, std::move(done));
}

void ZapOwnSpotIfBeside(Item& item, Cell matched, std::string_view kindName, VoidDelegate done) {
    // From cell 3, 4 a match at 3, 5 passes, while the diagonal 4, 5 is logged and zaps nothing.
    if (item.IsZapCombining() || SideFacing(item.GetCell(), matched))
        return ZapOwnSpot(item, std::move(done));
    Log("{}.MatchListenerNotify called with invalid matchPos {}, {}", kindName, matched.col, matched.row);
    done();
}

void Scatter(SpriteRenderer& picture, float minDegrees, float maxDegrees) {
    picture.flipX = Random::Chance(0.5f);
    picture.SetRotation(Random::Float(minDegrees, maxDegrees));
    picture.SkipInterpolation();
}

void CopyLook(const SpriteRenderer& from, SpriteRenderer& to) {
    to.sprite = from.sprite;
    to.color = from.color;
    to.flipX = from.flipX;
    to.SetActive(from.IsActive());
    to.SetRotation(from.Rotation());
    to.SkipInterpolation();
}

} // namespace flonk
