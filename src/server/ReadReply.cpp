#include "server/ReadReply.h"

#include "engine/data/Text.h"
#include "hub/levels/SharedLevelLimits.h"

namespace flonk {
namespace {

constexpr std::size_t maxNameLength = 100;
constexpr std::size_t maxMessageLength = 500;
constexpr std::size_t maxCreators = 200;

} // namespace

void PinToLimits(WebActionStatusSpec& status) {
    status.actionstatustext = Text::Left(status.actionstatustext, maxMessageLength);
}

void PinToLimits(WebPlayerNameSpec& player) {
    player.playername = Text::Left(player.playername, maxNameLength);
    player.playerstatus = Text::Left(player.playerstatus, maxNameLength);
}

void PinToLimits(CloudCreatorData& creatorData) {
    creatorData.creators.resize(std::min(creatorData.creators.size(), maxCreators));
    for (CloudCreatorSpec& creator : creatorData.creators)
        creator.creatorName = Text::Left(creator.creatorName, maxNameLength);
}

void PinToLimits(WebLevelStatsData& statsData) {
    for (CloudChapterLevelStatSpec& stats : statsData.levelstats)
        PinToSharedLimits(stats);
}

} // namespace flonk
