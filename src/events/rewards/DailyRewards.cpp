/*
 * Pays one prize per calendar day from a seven-step cycle. The state lives in the player's record:
 * a count of rewards and the timestamp from which the next is due. Begin starts both, IsDue reads
 * the timestamp, and Collect advances both. Collect does not test the date itself, so IsDue has to
 * be asked first.
 */
#include "events/rewards/DailyRewards.h"

#include "events/RewardDataManager.h"
#include "foundation/utils/Utils.h"
#include "hub/player/ArcadeAccess.h"

namespace flonk::DailyRewards {
namespace {

PlayerDataManager& Player() {
    return GameManager::GetPlayerDataManager();
}

void WaitForNextDay(unsigned seq, DateTime serverTime) {
    Player().UpdateDailyRewardSeqAndTimestamp(seq, Utils::DateTimeToTimestampString(serverTime.AddDays(1)));
}

} // namespace

// For seq 9 the week is 1, which is odd: its third prize is an arcadetoken if the arcade is open,
// its sixth an hzap and its last an hvzap.
std::array<std::string, daysPerWeek> PrizesOfWeek(unsigned seq) {
    static constexpr const char* grandPrizes[] = {"azap", "hvzap", "dzap", "szap"};
    const unsigned week = seq / daysPerWeek;
    const bool isOdd = week % 2 == 1;
    return {"extralife",
            "itemzap",
            isOdd && ArcadeAccess::IsOpen() ? "arcadetoken" : "shuffle",
            "swap",
            "bonusmoves5",
            isOdd ? "hzap" : "vzap",
            grandPrizes[week % std::size(grandPrizes)]};
}

bool HasBegun() {
    return !Player().GetDailyRewardTimestamp().empty();
}

void Begin(DateTime serverTime) {
    WaitForNextDay(0, serverTime);
}

bool IsDue(DateTime time) {
    return Utils::GetTimestampDateString(Player().GetDailyRewardTimestamp()) <=
           Utils::GetTimestampDateString(Utils::DateTimeToTimestampString(time));
}

unsigned Collect(DateTime serverTime) {
    const unsigned seq = Player().GetDailyRewardSeq();
    Player().SaveTogether([&] {
        // The record moves on to seq + 1, while the prize below is still chosen by the old count.
        WaitForNextDay(seq + 1, serverTime);
        GameManager::GetRewardDataManager().ClaimPrize(PrizesOfWeek(seq)[seq % daysPerWeek], 1);
    });
    return seq;
}

} // namespace flonk::DailyRewards
