/*
 * Draws a fill counter and flies collected pictures into it. A subclass calls Show to set the
 * board, callback and look, then Reel for each picture; the fixed step moves the pictures along
 * their curves and calls OnReeled as each one lands. The subclass then updates the fill from
 * reeledCoinCount, so the display follows arrivals rather than pickups.
 */
#include "screens/level/events/EventLevelButton.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageLocalizer.h"
#include "kit/LogoLabel.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr float coinSide = 64;

} // namespace

EventLevelButton::EventLevelButton() {
    auto ui = Ui(this).AsRow(10).Pad(14, 8).OnClick({this, &EventLevelButton::OnPress});
    logoText = ui.Add<LogoLabel>("logoText", 40.0f).Grow();
    SetLocalizedText(logoText, GameManager::GetAppName());
    auto coin = ui.Stack().Size(coinSide, coinSide).Named("coin");
    festImageBg = coin.Picture("festImageBg", {}, coinSide);
    festImageMask = coin.Add<Widget>("festImageMask").Mask().Anchors({0, 0}, {1, 1});
    festImage = Ui(festImageMask).Picture("festImage", {}, coinSide).Pin(anchor::bottom);
    SetActive(false);
}

void EventLevelButton::Show(Ref<Board> owner, VoidDelegate onPress, const Gradient& logo, Sprite full, Sprite empty) {
    board = std::move(owner);
    callback = std::move(onPress);
    festImage->SetSprite(full);
    festImageBg->SetSprite(empty);
    logoText->SetGradient(logo);
    SetActive(true);
}

void EventLevelButton::SetFill(unsigned count, unsigned most) {
    // The mask's top anchor is the share that is filled: 2 of 5 gives 0.4. The cap keeps a surplus
    // from raising the mask above the coin, and the check avoids a division by zero.
    if (most > 0)
        festImageMask->SetAnchors({0, 0}, {1, static_cast<float>(std::min(count, most)) / static_cast<float>(most)});
}

Vec2 EventLevelButton::GetTargetPos() const {
    return Camera::Main().CanvasToWorld(festImageBg->CanvasBounds().Center());
}

void EventLevelButton::Reel(Ref<SpriteRenderer> sprite, double waitTime) {
    sprite->SetSortingLayer(layers::uiOverlays);
    const Vec2 p0 = sprite->WorldPosition();
    // Read once at launch, so a button that moves later does not redirect a picture in flight.
    const Vec2 p2 = GetTargetPos();
    const Vec2 d = p2 - p0;
    // A unit vector at right angles to the flight, or zero when the picture already sits on the
    // target and has no direction to normalize. The offsets are negative, so a flight straight up
    // bends to the right.
    const Vec2 n = Length(d) > 0 ? Normalized(Vec2{-d.y, d.x}) : Vec2{};
    const Vec2 p1 = p0 + d / 2.0f + n * Random::Float(bezierMinOffset, bezierMaxOffset);
    const double start = Time::Now() + waitTime;
    reelItems.push_back({std::move(sprite), {p0, p1, p2}, start, start + reelTimeDelta});
}

void EventLevelButton::OnFixedStep() {
    const double now = Time::Now();
    // Runs backwards so that erasing an entry does not make the loop skip one.
    for (std::size_t i = reelItems.size(); i-- > 0;) {
        ReelItemSpec& reel = reelItems[i];
        if (!Time::Reaches(now, reel.reelTime)) {
            if (Time::Reaches(now, reel.reelStartTime) && reel.spriteRenderer) {
                // Runs from 0 at the start time to 1 at arrival: 0.3 seconds into the 0.6 it is
                // 0.5.
                const auto t = static_cast<float>((now - reel.reelTime + reelTimeDelta) / reelTimeDelta);
                reel.spriteRenderer->SetWorldPosition(reel.path.GetPoint(t, true));
            }
            continue;
        }
        // The picture may be gone before it lands; its arrival is counted all the same.
        if (reel.spriteRenderer)
            reel.spriteRenderer->Destroy();
        // Leaves the reel reference invalid, so nothing below may use it. The count goes up before
        // OnReeled because the overrides read it.
        reelItems.erase(reelItems.begin() + static_cast<std::ptrdiff_t>(i));
        ++reeledCoinCount;
        OnReeled();
    }
}

void EventLevelButton::PlayArrivalSound(bool isLast) const {
    if (!board)
        return;
    if (isLast)
        board->PlaySoundGoal();
    else
        board->PlaySoundItemCollect();
}

void EventLevelButton::OnPress() {
    // Calls a copy, so the press does not depend on the member staying unchanged while it runs.
    if (callback)
        VoidDelegate{callback}();
}

} // namespace flonk
