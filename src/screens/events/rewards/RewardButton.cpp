/*
 * Draws a challenge's button from the standing its record has at construction. Face, mark and bar
 * are settled there for good, so a change in progress needs a new button; each frame only animates
 * one that is ready.
 */
#include "screens/events/rewards/RewardButton.h"

#include "engine/scene/Time.h"
#include "kit/Ui.h"
#include "screens/events/rewards/RewardStanding.h"

namespace flonk {
namespace {

constexpr float wiggleAngle = 10;
constexpr float wiggleSpeedFactor = 8;
constexpr Color readyFace = palette::green;
constexpr Color readyGlowFace = Color::Hex(0x4cbf3f);

struct Look {
    Color face;
    Sprite mark;
};

Look LookOf(RewardStanding standing, const std::string& rewardName) {
    switch (standing) {
    case RewardStanding::Locked: return {palette::slate, Icon("lock")};
    case RewardStanding::Claimed: return {palette::teal, Sprite("home/tick")};
    case RewardStanding::Ready: return {readyFace, Sprite("events/gift")};
    // The one standing without a fixed mark: it leaves the switch to get the challenge's own
    // picture.
    case RewardStanding::InProgress: break;
    }
    return {palette::navy, GameManager::GetRewardDataManager().GetRewardSprite(rewardName)};
}

} // namespace

RewardButton::RewardButton(const RewardData& rewardData, const RewardStatSpec& rewardStatSpec) {
    const RewardStanding standing = StandingOf(rewardStatSpec);
    const Look look = LookOf(standing, rewardData.internalName);
    rewardIsReady = standing == RewardStanding::Ready;

    auto ui = Ui(this).Tint(look.face).Pad({10, 14, 8, 16}).Gap(10).MinSize(0, 92);
    statusImage = ui.Picture("statusImage", look.mark, 50);
    auto column = ui.Column(6).Grow();
    column.Paragraph("nameText", rewardData.displayName).FontSize(18).Left().Height(46);
    const Ref<Bar> rewardBar = column.Bar("rewardBar", palette::gold).Height(14);
    // Only a challenge in progress shows its share, so 3 of 12 fills a quarter. The other
    // standings get a full bar.
    rewardBar->SetFraction(standing == RewardStanding::InProgress ? ProgressShare(rewardData, rewardStatSpec) : 1);
    rewardBar->SkipAnimation();
}

void RewardButton::OnFrame() {
    GlossButton::OnFrame();
    if (!rewardIsReady)
        return;
    const auto time = static_cast<float>(Time::Now());
    SetColor(Lerp(readyFace, readyGlowFace, PingPong(time, 1)));
    // The sine keeps the tilt within 10 degrees to either side of upright.
    statusImage->SetRotation(std::sin(time * wiggleSpeedFactor) * wiggleAngle);
}

} // namespace flonk
