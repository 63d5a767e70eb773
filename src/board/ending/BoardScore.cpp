// Points, zap counts and marked spots, all of which go to the side whose turn it is.
#include "board/BoardPlayState.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "board/screens/BoardReadouts.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {
namespace {

// The zapbot's win is declared at once, with no wait for the board to settle.
constexpr float opponentWinWaitTime = 0.01f;

// Items of these flavors are counted on every call of IncItemZapCount, even when their id is
// already in the log.
bool IsCountedEachTimeItFires(const std::string& flavor) {
    return flavor == "magnetitem" || flavor == "zapgarage" || flavor == "zapgun" || flavor == "zapseq";
}

// Spots in a versus level can be taken back by the other side, so they have a count of their own
// that can fall. A key that was never counted reads as 0 and is not added to the map.
unsigned CountOf(const SideTally& side, const std::string& key, bool isVersusLevel) {
    if (isVersusLevel && key == "zapspots")
        return side.versusSpotZapCount;
    const auto found = side.zapCountMap.find(key);
    return found != side.zapCountMap.end() ? found->second : 0;
}

} // namespace

// Symbols are counted by color: a "symbol" of color "red" has the key "symbolred". Other flavors
// ignore the color.
std::string Board::GetItemZapMapKey(const std::string& itemFlavor, const std::string& itemColor) {
    return itemFlavor == "symbol" ? itemFlavor + itemColor : itemFlavor;
}

unsigned Board::GetScore() const {
    return state->goals.player.score;
}

unsigned Board::GetOpponentScore() const {
    return state->goals.opponent.score;
}

// The zapbot collects points only where they are a goal.
void Board::IncScore(unsigned delta) {
    GoalState& goals = state->goals;
    // The end check below is requested even when the opponent's points are dropped.
    if (!IsVersusOpponentTurn())
        goals.player.score += delta;
    else if (std::ranges::count(goals.levelGoalFlavorList, "score") > 0)
        goals.opponent.score += delta;
    BoardReadouts(*this).UpdateScore();
    RequestEndLevelCheck();
}

void Board::IncItemZapCount(Ref<Item> item) {
    if (!item.IsReadable())
        return;
    GoalState& goals = state->goals;
    // The insert runs first, so the id is logged whatever the flavor. A second call with the same
    // id is dropped unless the flavor is one that counts each time.
    if (!goals.itemZapLog.insert(item->id).second && !IsCountedEachTimeItFires(item->flavor)) {
        Log("IncItemZapCount already called for item {} {} {} at {}, {}, ignored", item->id, item->flavor, item->color,
            item->col, item->row);
        return;
    }

    // The cars of a race count laps instead.
    if (IsTrackCarRaceLevel() && (item == goals.player.versusTrackCarItem || item == goals.opponent.versusTrackCarItem))
        return;

    const std::string color = item->GetColor();
    const std::string key = GetItemZapMapKey(item->flavor, color);
    // The count goes up before the listeners are told, since they are handed the new total. They
    // hear nothing of the opponent's zaps.
    IncZapCount(key);
    if (!IsVersusOpponentTurn())
        zapCountListeners.Notify(key, GetPlayerZapCount(key), item);
    // One item can raise several counts: a red symbol with glitter adds to "symbolred", "red" and
    // "zapglitter". An item without a color adds nothing here, as IncZapCount drops an empty key.
    IncZapCount(color);
    if (item->HasGlitter()) {
        PlaySoundGlitterCollect();
        IncZapCount("zapglitter");
    }
}

void Board::IncZapCount(const std::string& zapType) {
    if (zapType.empty())
        return;
    ++(IsVersusOpponentTurn() ? state->goals.opponent : state->goals.player).zapCountMap[zapType];
    OnZapCountChanged();
}

// The lap goes to the side that owns the car, whoever's turn it is. Only an item that is neither
// car falls back to the side on turn.
void Board::IncVersusTrackCarZapCount(Ref<Item> item) {
    const std::string key = GetItemZapMapKey(item->flavor, item->GetColor());
    for (SideTally* side : {&state->goals.player, &state->goals.opponent}) {
        if (item == side->versusTrackCarItem) {
            ++side->zapCountMap[key];
            OnZapCountChanged();
            return;
        }
    }
    Log("IncVersusTrackCarZapCount called with invalid item");
    IncZapCount(key);
}

// The player's goals are tested first, so the player has precedence if both sides have reached
// theirs.
void Board::OnZapCountChanged() {
    BoardReadouts(*this).UpdateLevelGoalReadouts();
    if (AllPlayerLevelGoalsReached())
        RequestEndLevelCheck();
    else if (AllOpponentLevelGoalsReached())
        RequestEndLevelCheck(opponentWinWaitTime);
}

void Board::SetSpotZapped(Ref<Spot> spot) {
    if (!IsSpotZapLevel())
        return;
    // Both marks are read before either is set, and kept as 0 or 1 so that they can serve as the
    // change to a count.
    const int playerHadIt = spot->IsZapped();
    const int opponentHadIt = spot->IsOppZapped();
    if (IsVersusOpponentTurn() ? opponentHadIt : playerHadIt)
        return;

    if (IsVersusOpponentTurn()) {
        spot->SetIsOppZapped();
        // A spot taken from the other side moves one point across. With the player at 5 and the
        // opponent at 3, the opponent's taking a player's spot gives 4 and 4; an unmarked spot
        // gives 5 and 4.
        UpdateVersusSpotZapCounts(-playerHadIt, 1);
    } else if (IsVersusLevel()) {
        spot->SetIsZapped();
        UpdateVersusSpotZapCounts(1, -opponentHadIt);
    } else {
        spot->SetIsZapped();
        IncZapCount("zapspots");
    }
}

void Board::UpdateVersusSpotZapCounts(int playerSpotZapDelta, int opponentSpotZapDelta) {
    int& playerCount = state->goals.player.versusSpotZapCount;
    int& opponentCount = state->goals.opponent.versusSpotZapCount;
    // The counts stop at zero, which keeps them valid when CountOf returns them as unsigned.
    playerCount = std::max(0, playerCount + playerSpotZapDelta);
    opponentCount = std::max(0, opponentCount + opponentSpotZapDelta);
    BoardReadouts(*this).UpdateVersusSpotZapCounts();

    // The player's win goes through a request, while the opponent's is checked within this call.
    if (AllPlayerLevelGoalsReached())
        RequestEndLevelCheck();
    else if (AllOpponentLevelGoalsReached())
        CheckEndLevel();
}

unsigned Board::GetPlayerZapCount(const std::string& zapCountName) const {
    return CountOf(state->goals.player, zapCountName, IsVersusLevel());
}

unsigned Board::GetOpponentZapCount(const std::string& zapCountName) const {
    return CountOf(state->goals.opponent, zapCountName, IsVersusLevel());
}

// Spots marked in a versus level are kept outside this map, so ask GetPlayerZapCount for those.
const std::map<std::string, unsigned>& Board::GetPlayerZapCountMap() const {
    return state->goals.player.zapCountMap;
}

std::string Board::GetZapSummary() const {
    return {};
}

std::string Board::GetZapSummarySuffix() const {
    return {};
}

} // namespace flonk
