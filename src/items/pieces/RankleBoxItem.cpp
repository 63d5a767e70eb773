/*
 * Runs a box that wiggles while it waits, and on a zap swings its lid away and replaces itself
 * with another item. The zap hands its done-callback to Unbox, which only sets the clock and
 * direction. From then on SubclassUpdate moves the lid step by step, and when the time is up
 * UpdateLid creates the content and calls back. The held callback thus doubles as the mark of a
 * box that is opening.
 */
#include "items/pieces/RankleBoxItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSpecs.h"
#include "items/blockers/BreakdownBlockerItem.h"
#include "items/shared/ItemHelpers.h"
#include "screens/level/ReadoutUI.h"

namespace flonk {
namespace {

constexpr float wiggleMinInterval = 13;
constexpr float wiggleMaxInterval = 21;
constexpr float wiggleDuration = 0.2f;
constexpr float wiggleAngle = 5;
constexpr float wiggleSpeedFactor = 50;

// The lid swings round a point to one side of the box, and spins as it goes; both in degrees a second.
constexpr float unboxDuration = 0.15f;
constexpr float unboxAnchorDelta = 1.5f;
constexpr float unboxSwingSpeed = 240;
constexpr float unboxSpinSpeed = 800;
constexpr Vec2 lidPosition{0, 0.2f};

constexpr int maxBlockerLayers = 3;

} // namespace

RankleBoxItem::RankleBoxItem() : BystanderItem("ranklebox") {
    spriteRenderer->sprite = Sprite("items/rankle/box");
    boxHiHalfSpriteRenderer = AddPicture("boxHiHalfSpriteRenderer", "items/rankle/lid", 1);
    boxHiHalfSpriteRenderer->SetPosition(lidPosition);
}

void RankleBoxItem::SubclassInit(const std::string& extra) {
    RankleBoxItemExtraSpec spec;
    if (std::string error; !extra.empty() && !FromJson(extra, spec, error))
        Log("RankleBoxItem.SubclassInit extraSpec FromJson threw exception: {}", error);
}

// Boxes keep still wherever no level is being played.
void RankleBoxItem::OnStart() {
    const Ref<ReadoutUI> readout = board->GetReadoutUI();
    needWiggle = readout && readout->IsShown() && IsInPlay(*this);
    if (needWiggle)
        WaitForNextWiggle();
}

// The lid comes first, so an opening box no longer wiggles.
void RankleBoxItem::SubclassUpdate() {
    if (unboxDoneCallback.IsHeld())
        UpdateLid();
    else if (needWiggle)
        UpdateWiggle();
}

// wiggleToggleTime ends whichever phase is on, a rest of 13 to 21 seconds or a wiggle of 0.2. Once
// it is reached, the phases change places.
void RankleBoxItem::UpdateWiggle() {
    if (!Time::IsReached(wiggleToggleTime)) {
        if (isWiggling)
            SetRotation(static_cast<float>(std::sin(Time::Now() * wiggleSpeedFactor)) * wiggleAngle);
    } else if (isWiggling) {
        WaitForNextWiggle();
    } else {
        isWiggling = true;
        wiggleToggleTime = Time::Now() + wiggleDuration;
        board->PlaySoundRankleBoxItem();
    }
}

void RankleBoxItem::WaitForNextWiggle() {
    isWiggling = false;
    wiggleToggleTime = Time::Now() + Random::Float(wiggleMinInterval, wiggleMaxInterval);
    // The sine can stop at any angle, so the box is set upright for its rest.
    SetRotation(0);
}

void RankleBoxItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    ZapOwnSpotIfBeside(*this, {matchCol, matchRow}, "RankleBoxItem", std::move(done));
}

void RankleBoxItem::SafetyWrappedZap(VoidDelegate done) {
    SetRotation(0);
    board->IncItemZapCount(this);
    board->PlaySoundItemOpen();
    PlaySqueezeAnimation();
    Unbox(std::move(done));
}

void RankleBoxItem::Unbox(VoidDelegate done) {
    // A second zap while the lid flies is answered at once. Going on would restart the clock and
    // draw a new direction in mid-flight.
    if (unboxDoneCallback.IsHeld()) {
        Log("RankleBoxItem.Unbox called when already unboxing");
        return done();
    }
    // At speed 2 the flight lasts 0.075 seconds instead of 0.15, but UpdateLid takes steps twice
    // as large, so the swing stays at about 240 * 0.15 = 36 degrees.
    unboxEndTime = Time::Now() + unboxDuration / GameManager::GetSpeed();
    unboxDirection = Random::Chance(0.5f) ? 1 : -1;
    unboxDoneCallback.Hold(std::move(done));
}

void RankleBoxItem::UpdateLid() {
    if (Time::IsReached(unboxEndTime)) {
        // Taken before the box is replaced, because a callback still held would run during the
        // item's destruction. The local copy outlives that.
        const VoidDelegate done = unboxDoneCallback.Take();
        CreateRankleItem();
        return done();
    }
    SpriteRenderer& lid = *boxHiHalfSpriteRenderer;
    const float step = GameManager::GetSpeed() * Time::fixedStep * unboxDirection;
    // The direction flips both the pivot and the step, so the two throws mirror each other. With
    // direction 1 the pivot is at x = -1.5, and the lid starts at (1.5, 0.2) from it.
    const Vec2 anchor{-unboxAnchorDelta * unboxDirection, 0};
    lid.SetPosition(anchor + Rotated(lid.Position() - anchor, step * unboxSwingSpeed));
    lid.Rotate(step * (unboxSwingSpeed + unboxSpinSpeed));
}

std::string RankleBoxItem::DrawContent() const {
    std::vector<std::string> candidates{"featheritem", "blobitem", "shellitem", "breakdownblocker"};
    std::vector<std::string> needed;
    // A kind is needed only while the board holds fewer than the goal still asks for: with 5 to
    // go, 3 on the board qualify and 5 do not. These picks return before the grill rule below, so
    // a needed blocker can come out there too.
    for (const LevelGoalSpec& goal : board->GetLevelGoalList())
        if (std::ranges::count(candidates, goal.flavor) > 0 && !board->IsLevelGoalReached(goal) &&
            board->GetItemBoardCount(goal.flavor, "") < board->GetLevelGoalRemainingCount(goal))
            needed.push_back(goal.flavor);
    if (!needed.empty())
        return Random::Pick(needed);

    // A blocker behind a grill would be too much of a bad thing.
    if (spot->SuppressItemDrag())
        std::erase(candidates, "breakdownblocker");
    return Random::Pick(candidates);
}

void RankleBoxItem::CreateRankleItem() {
    const std::string content = DrawContent();
    std::string extra;
    if (content == "breakdownblocker")
        extra = ToJson(BreakdownBlockerItemExtraSpec{{static_cast<unsigned>(Random::Int(1, maxBlockerLayers + 1))}});
    // This destroys the box, so the content and its settings are prepared beforehand, and only the
    // new item is used afterwards.
    if (const Ref<Item> item = board->DestroyThenCreateSpotItem(col, row, content, "", extra))
        item->PlayHatchAnimation();
}

} // namespace flonk
