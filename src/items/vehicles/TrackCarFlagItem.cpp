/*
 * Draws a small lap marker in two pictures, a flag and a number, which share one tint and one
 * sorting layer. The car sets the colour and the number. A wave or a highlight starts an animation
 * and lifts both pictures, and the animation's callback lowers them again through SetRaised.
 * DestroyWhenIdle and the end of a wave share destroyOnIdle, so that a wave under way can finish
 * first.
 */
#include "items/vehicles/TrackCarFlagItem.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/TouchArea.h"
#include "foundation/SortingLayers.h"
#include "items/shared/StagedItem.h"

namespace flonk {
namespace {

constexpr int flagOrder = 60;

// It keeps to a corner, so that the cell's item can be seen and played. While it waves it is drawn brighter and above
// the pieces.
constexpr float flagScale = 0.6f;
constexpr Vec2 flagPlace{-0.22f, 0.24f};
constexpr Color restTint = Color::Gray(0.9f);

} // namespace

TrackCarFlagItem::TrackCarFlagItem() : Item("trackcarflag") {
    touchArea->SetActive(false);
    flagSpriteRenderer = AddPicture("flagSpriteRenderer", "items/trackcar/flag/default", flagOrder);
    togoSpriteRenderer = AddPicture("togoSpriteRenderer", "", flagOrder + 1, flagSpriteRenderer);
    togoSpriteRenderer->SetPosition({0.05f, 0.14f});
    togoSpriteRenderer->SetScale(0.66f);
    flagSpriteRenderer->SetScale(flagScale);
    flagSpriteRenderer->SetPosition(flagPlace);
    SetRaised(false);
}

void TrackCarFlagItem::SetFlagColor(const std::string& colorName) {
    flagSpriteRenderer->sprite = Sprite("items/trackcar/flag/" + colorName);
}

void TrackCarFlagItem::SetLapsToGo(unsigned laps) {
    // A count that has no numeral picture leaves the last number showing.
    if (const Sprite numeral = StagedItem::NumeralSprite(laps))
        togoSpriteRenderer->sprite = numeral;
}

void TrackCarFlagItem::SetFinishFlag() {
    togoSpriteRenderer->SetActive(false);
    flagSpriteRenderer->sprite = Sprite("items/trackcar/flag/finish");
}

void TrackCarFlagItem::SetRaised(bool isRaised) {
    for (const Ref<SpriteRenderer>& picture : {flagSpriteRenderer, togoSpriteRenderer}) {
        picture->SetSortingLayer(isRaised ? layers::pellets : layers::itemOverlays);
        picture->color = isRaised ? Color::White() : restTint;
    }
}

void TrackCarFlagItem::WaveFlag(VoidDelegate done) {
    PlayWaflaAnimation([this, done] {
        SetRaised(false);
        done();
        if (destroyOnIdle)
            Destroy();
    });
    // Asks whether the wave is running instead of assuming it: if none started, or it has already
    // ended, no later callback would lower the flag.
    SetRaised(IsAnimating("Wafla"));
}

void TrackCarFlagItem::HighlightFlag() {
    if (IsAnimating("Bulge"))
        return;
    // Two bulges in a row, and only the second lowers the flag. Taps during a bulge are ignored.
    PlayBulgeAnimation([this] { PlayBulgeAnimation([this] { SetRaised(false); }); });
    SetRaised(IsAnimating("Bulge"));
}

void TrackCarFlagItem::DestroyWhenIdle() {
    destroyOnIdle = true;
    if (!IsAnimating("Wafla"))
        Destroy();
}

} // namespace flonk
