#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class CloudStatusIcon;
class Label;
class WebManager;
struct CloudChapterLevelStatSpec;

// A shared level's plays, wins and likes, beside the cloud. The counts come from several sources of different ages,
// so while a level is shown they only ever go up.
class CloudStatsPanel : public Widget {
public:
    // The log knows the card by this name.
    explicit CloudStatsPanel(std::string logName);

    // Turns to a level, with no counts yet.
    void SetLevel(const std::string& newLevelId);
    void RefreshLevelStats(unsigned newPlayCount, unsigned newWinCount, unsigned newLikeCount);

    // Shows the stored counts, and has the client, if there is one, fetch them when they are missing or old.
    void RefreshCloudLevelStats(const Ref<WebManager>& webManager);

    // Counts in the player's own like, or counts it out.
    void ShowLikeConfirmed(bool like);

    Ref<CloudStatusIcon> cloudStatusImage;

private:
    void AcceptFetched(const std::string& askedLevelId, const CloudChapterLevelStatSpec& stats);

    const std::string logName;
    Ref<Label> cloudPlaysText;
    Ref<Label> cloudWinsText;
    Ref<Label> cloudLikesText;

    std::string levelId;
    unsigned localPlayCount = 0;
    unsigned localWinCount = 0;
    unsigned localLikeCount = 0;
    unsigned prevLikeCount = 0; // as the server last told it
};

} // namespace flonk
