/*
 * Gathers a level's counts from the caller, the stored record and the server, and shows the
 * highest of each. SetLevel must come first, as it clears the counts of the level before.
 * RefreshCloudLevelStats then shows what is stored and asks the server only if that is missing or
 * stale. What is fetched goes back into the store with a new timestamp.
 */
#include "screens/cards/cloud/CloudStatsPanel.h"

#include "engine/base/Log.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/cards/cloud/CloudStatusIcon.h"
#include "server/CloudDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

// Stored counts aged 29 minutes are used as they are; at 30 they are fetched again.
constexpr double minGetLevelStatsDeltaMinutes = 30;

// A count of 4 given a new 2 stays at 4. Zero shows as dashes, since it also stands for a count
// not yet known.
void Raise(unsigned& count, unsigned newCount, Label& label, const std::string& english) {
    count = std::max(count, newCount);
    label.SetText(Localize(english) + " " + (count > 0 ? std::to_string(count) : "--"));
}

bool IsFresh(const CloudLevelStatSpec& stats) {
    const TimeSpan age = DateTime::Now() - Utils::TimestampStringToDateTime(stats.timestamp);
    return age.TotalMinutes() < minGetLevelStatsDeltaMinutes;
}

} // namespace

CloudStatsPanel::CloudStatsPanel(std::string logName) : logName(std::move(logName)) {
    const auto row = Ui(this).Well().AsRow(8).Pad(14, 6);
    cloudStatusImage = row.Add<CloudStatusIcon>("cloudStatusImage").Size(52, 52);
    cloudPlaysText = row.Text("cloudPlaysText").FontSize(22).Grow();
    cloudWinsText = row.Text("cloudWinsText").FontSize(22).Grow();
    cloudLikesText = row.Text("cloudLikesText").FontSize(22).Grow();
}

void CloudStatsPanel::SetLevel(const std::string& newLevelId) {
    levelId = newLevelId;
    localPlayCount = localWinCount = localLikeCount = prevLikeCount = 0;
    RefreshLevelStats(0, 0, 0);
}

void CloudStatsPanel::RefreshLevelStats(unsigned newPlayCount, unsigned newWinCount, unsigned newLikeCount) {
    Raise(localPlayCount, newPlayCount, *cloudPlaysText, "plays:");
    Raise(localWinCount, newWinCount, *cloudWinsText, "wins:");
    Raise(localLikeCount, newLikeCount, *cloudLikesText, "likes:");
}

void CloudStatsPanel::RefreshCloudLevelStats(const Ref<WebManager>& webManager) {
    const auto stored = GameManager::GetCloudDataManager().GetCloudLevelStats(levelId);
    if (stored) {
        RefreshLevelStats(stored->playCount, stored->winCount, stored->likeCount);
        // Kept apart from localLikeCount, which may already include the player's own like and
        // would then count it twice in ShowLikeConfirmed.
        prevLikeCount = stored->likeCount;
    }
    if (!webManager || (stored && IsFresh(*stored)))
        return;

    // Remembers which level was asked about, as levelId may change before the reply. A reply
    // without exactly one entry is ignored.
    const auto onReply = [this, askedLevelId = levelId](const WebLevelStatsData& reply, const std::string& error) {
        if (!error.empty())
            Log("{} GetLevelStatsData server error: {}", logName, error);
        else if (reply.levelstats.size() == 1)
            AcceptFetched(askedLevelId, reply.levelstats[0]);
    };
    webManager->GetLevelStatsData(levelId, WhileAlive(onReply));
}

void CloudStatsPanel::AcceptFetched(const std::string& askedLevelId, const CloudChapterLevelStatSpec& stats) {
    // Stored under the id that was asked for, even when the panel has moved on, so the fetch is
    // not wasted.
    GameManager::GetCloudDataManager().SetCloudLevelStats(askedLevelId, stats, Utils::GetLocalTimestamp());
    if (askedLevelId != levelId)
        return;
    RefreshLevelStats(stats.playCount, stats.winCount, stats.likeCount);
    prevLikeCount = stats.likeCount;
}

void CloudStatsPanel::ShowLikeConfirmed(bool like) {
    // Signed and wider than the counter, so taking a like from 0 gives -1, raised to 0, where
    // unsigned arithmetic would wrap to a huge number. The text is set without Raise, so it can go
    // down.
    const std::int64_t count = std::max<std::int64_t>(0, std::int64_t{prevLikeCount} + (like ? 1 : -1));
    cloudLikesText->SetText(count == 1 ? "1 like" : fmt::format("{} likes", count));
}

} // namespace flonk
