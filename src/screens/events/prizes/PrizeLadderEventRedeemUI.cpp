/*
 * Draws the ladder and, on opening, turns the waiting climbs into climbed rungs and prizes.
 * Refresh sets the rungs and marks as they stood before, queues the new ones in animImages, and
 * grants and records everything in the same call. OnFixedStep then only plays the queue, one image
 * per animDeltaTime through RevealNext, and turns the newly won marks. Since the save comes before
 * the show, closing the screen halfway costs no prize.
 */
#include "screens/events/prizes/PrizeLadderEventRedeemUI.h"

#include "engine/scene/Time.h"
#include "events/prizes/PrizeLadderEventManager.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr float rungSpacing = 29;
constexpr float ladderFoot = 14;
constexpr float ladderWidth = 170;
constexpr float ladderHeight = ladderFoot * 2 + rungSpacing * PrizeLadderEventRedeemUI::rungCount;
constexpr float railWidth = 16;
constexpr float tierMarkSide = 64;

PrizeLadderEventManager& Manager() {
    return GameManager::GetPrizeLadderEventManager();
}

// Rungs count from 0 at the bottom: the middle of rung 0 is at 14 + 29 * 0.5 = 28.5, and that of
// rung 1 at 57.5.
float RungMiddle(unsigned rungIndex) {
    return ladderFoot + rungSpacing * (static_cast<float>(rungIndex) + 0.5f);
}

// The first climb that a rail section carries: the one after the tier below it.
unsigned FirstClimbOfRail(std::size_t railIndex) {
    return railIndex == 0 ? 0 : PrizeLadderEventRedeemUI::rewardIndexes[railIndex - 1] + 1;
}

// The last digit of a rung's name picks its note, so the climb runs up a scale of six.
std::string RungName(unsigned rungIndex) {
    // Rung 0 is "Rung1-1", rung 5 "Rung1-6" and rung 6 "Rung2-1". RevealNext also relies on the
    // start of the name to tell rungs from tier marks.
    return "Rung" + std::to_string(rungIndex / 6 + 1) + "-" + std::to_string(rungIndex % 6 + 1);
}

} // namespace

PrizeLadderEventRedeemUI::PrizeLadderEventRedeemUI()
    : PrizeEventRedeemUI(780, "prize ladder",
                         "win a level for the first time to climb a rung. the stars on the way pay out their prizes!",
                         "you reached the top, awww yeah!") {
    const auto ui = Ui(card);
    BuildTimer(ui);

    auto well = ui.Well("ladderWell").AsRow(24).Pad(24, 12);
    auto ladder = Ui(well).Stack().Size(ladderWidth, ladderHeight).Named("ladder");
    BuildLadder(*ladder);
    auto tiers = Ui(well).Stack().Size(tierMarkSide, ladderHeight).Named("tiers");
    for (std::size_t i = 0; i < shineImages.size(); ++i)
        BuildTier(*tiers, i);

    BuildDoneButton();
}

void PrizeLadderEventRedeemUI::BuildLadder(Widget& ladder) {
    auto ui = Ui(&ladder);
    for (unsigned i = 0; i < rungCount; ++i)
        ui.Add<Image>("rungSlot", Sprite("events/rungbg"))
            .Size(ladderWidth - railWidth, 14)
            .Pin(anchor::bottom, {0, RungMiddle(i) - 7});
    // Sections meet halfway between two rungs. With the first tier on rung 4, section 1 begins
    // with rung 5, so the joint lies at 14 + 29 * 5 = 159, between the middles 144.5 and 173.5.
    // The first and last sections run on to the ends of the ladder.
    for (std::size_t i = 0; i < railImages.size(); ++i) {
        const float bottom = i == 0 ? 0 : ladderFoot + rungSpacing * FirstClimbOfRail(i);
        const float top =
            i + 1 == railImages.size() ? ladderHeight : ladderFoot + rungSpacing * FirstClimbOfRail(i + 1);
        auto rail = ui.Stack().Named("railImage" + std::to_string(i)).Size(ladderWidth, top - bottom);
        rail.Pin(anchor::bottom, {0, bottom});
        for (const Vec2& side : {anchor::left, anchor::right})
            rail.Add<Image>("rail", Sprite("events/rail")).Size(railWidth, top - bottom).Pin(side);
        railImages[i] = rail;
    }
    for (unsigned i = 0; i < rungCount; ++i)
        rungImages[i] = ui.Add<Image>(RungName(i), Sprite("events/rung"))
                            .Size(ladderWidth - railWidth, 14)
                            .Pin(anchor::bottom, {0, RungMiddle(i) - 7});
}

// A tier's mark stands level with its rung, and shows once the climb reaches it.
void PrizeLadderEventRedeemUI::BuildTier(Widget& tiers, std::size_t tierIndex) {
    const auto& tier = PrizeLadderEventManager::Tiers()[tierIndex];
    auto mark = Ui(&tiers).Stack().Size(tierMarkSide, tierMarkSide).Named("tier" + std::to_string(tierIndex));
    mark.Pin(anchor::bottom, {0, RungMiddle(tier.rungIndex) - tierMarkSide / 2});
    mark.Picture("shineSlot", Sprite("events/tiermark"), tierMarkSide - 8).Tint(palette::well);
    shineImages[tierIndex] =
        mark.Picture("shineImage" + std::to_string(tierIndex), Sprite("events/tiermark"), tierMarkSide);
}

const TimedEventManager& PrizeLadderEventRedeemUI::Event() const {
    return Manager();
}

void PrizeLadderEventRedeemUI::Refresh() {
    const unsigned climbs = active ? Manager().GetAvailableCount() : 0;
    const unsigned climbed = active ? Manager().GetRedeemedCount() : 0;
    // The waiting climbs count as well, because they are granted further down in this same call.
    allClaimed = active && climbed + climbs >= rungCount;

    // Without the clearing, a second opening would play the earlier climb again.
    animImages.clear();
    spinImages.clear();

    // The new climbs are included, so their rails stand at once and only rungs and marks are
    // revealed one by one.
    for (std::size_t i = 0; i < railImages.size(); ++i)
        railImages[i]->SetActive(climbed + climbs > FirstClimbOfRail(i));
    for (unsigned i = 0; i < rungCount; ++i)
        rungImages[i]->SetActive(i < climbed);
    // Ends up as the first tier not yet reached, which relies on rewardIndexes being in rising
    // order.
    std::size_t nextTier = 0;
    for (std::size_t i = 0; i < shineImages.size(); ++i) {
        const bool reached = rewardIndexes[i] < climbed;
        shineImages[i]->SetActive(reached);
        shineImages[i]->SetRotation(0);
        if (reached)
            nextTier = i + 1;
    }

    if (climbs > 0) {
        // With 3 climbed, 3 waiting and a tier on rung 4, the queue is rung 3, rung 4, the tier's
        // mark, rung 5. That tier is granted below, as 4 is at least 3 and less than 6.
        for (unsigned rung = climbed; rung < climbed + climbs && rung < rungCount; ++rung) {
            animImages.push_back(rungImages[rung]);
            if (nextTier < rewardIndexes.size() && rewardIndexes[nextTier] == rung) {
                animImages.push_back(shineImages[nextTier]);
                spinImages.push_back(shineImages[nextTier]);
                ++nextTier;
            }
        }
        // Grants every tier on the way and records the climb, in one save.
        GameManager::GetPlayerDataManager().SaveTogether([&] {
            for (std::size_t i = 0; i < rewardIndexes.size(); ++i)
                if (rewardIndexes[i] >= climbed && rewardIndexes[i] < climbed + climbs)
                    PrizeLadderEventManager::GrantTier(i);
            Manager().UpdateRedeemedCount(climbed + climbs);
        });
        availableCount = 0;
        redeemedCount = climbed + climbs;
        PrizesTaken();
    } else {
        availableCount = 0;
        redeemedCount = climbed;
    }

    ShowStanding(allClaimed);
    animImageIndex = 0;
    angle = 0;
    animTime = Time::Now() + animDeltaTime;
    rotateTime = animTime + rotateDeltaTime;
}

void PrizeLadderEventRedeemUI::OnFixedStep() {
    // Once the queue is played out animTime is no longer moved, so it stays reached and the marks
    // go on turning after the last reveal.
    if (!Time::IsReached(animTime))
        return;
    if (animImageIndex < animImages.size()) {
        animTime = Time::Now() + animDeltaTime;
        RevealNext();
    }
    if (Time::IsReached(rotateTime)) {
        rotateTime = Time::Now() + rotateDeltaTime;
        for (const Ref<Widget>& mark : spinImages) {
            if (!mark->IsActive())
                continue;
            // One angle serves all the marks: with two showing, the first gets one step, the
            // second two, and then the first three.
            angle += rotateDelta;
            mark->SetRotation(angle);
        }
    }
}

void PrizeLadderEventRedeemUI::RevealNext() {
    const Ref<Widget> image = animImages[animImageIndex++];
    image->SetActive(true);
    const std::string& name = image->Name();
    // The queue holds only rungs and tier marks, so what fails this test is a mark. It has its own
    // sound and skips the Chuff.
    if (!name.starts_with("Rung")) {
        GameManager::PlaySound("celebrate", soundAudioSource);
        return;
    }
    for (const char last : {'1', '2', '3', '4', '5'})
        if (name.ends_with(last))
            GameManager::PlaySound(std::string("eventGoal") + last, soundAudioSource);
    GameManager::PlaySound(name.ends_with('6') ? "eventGoal6" : "eventGoal1", soundAudioSource);
    Chuff(*image);
}

} // namespace flonk
