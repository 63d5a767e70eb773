// How a fill gun shows its state. Everything is laid out for the trigger at the bottom, and turns with the body.
#include "board/Board.h"
#include "engine/draw/WorldText.h"
#include "foundation/SortingLayers.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/shared/PelletBadge.h"
#include "items/shared/Pulse.h"
#include "items/shared/RotationMarker.h"

namespace flonk {
namespace {

// The bars fill toward the muzzle.
constexpr Vec2 barPlaces[] = {{-0.31f, -0.19f}, {0.31f, -0.19f}, {-0.31f, 0.06f},
                              {0.31f, 0.06f},   {-0.31f, 0.31f}, {0.31f, 0.31f}};

// They glow hotter the more of them are filled.
constexpr Color barLerpColors[] = {{0.18f, 0.36f, 0.47f}, {0.22f, 0.36f, 0.14f}, {0.39f, 0.39f, 0.12f},
                                   {0.47f, 0.3f, 0.03f},  {0.47f, 0.17f, 0.04f}, {0.78f, 0, 0.15f}};
constexpr Color barLerpColorBase = Color::Gray(0.2f);
// A full gun flashes between white and the last of the colours above, where a charging one starts
// from dark grey.
constexpr Color barLerpColorFire = Color::White();
constexpr float chargingPulseRate = 1.1f;
constexpr float firingPulseRate = 2;

constexpr float iconScale = 0.26f;

} // namespace

ZapFillGunItem::ZapFillGunItem() : Configurable("zapfillgun", 0) {
    // All the other parts hang from the body, so turning this one renderer carries them along.
    const Ref<SpriteRenderer> body = baseSpriteRenderer = AddPicture("baseSpriteRenderer", "items/zapfillgun/body", 0);
    triggerSpriteRenderer = AddPicture("triggerSpriteRenderer", "", 1, body);
    UpdateTriggerSprite(false);
    for (unsigned index = 0; index < maxBars; ++index) {
        Bar& bar = bars[index];
        bar.fill = AddPicture("barSpriteRenderer", "items/zapfillgun/bar", 1, body);
        bar.fill->SetPosition(barPlaces[index]);
        AddPicture("spark", "items/zapfillgun/barspark", 2, bar.fill);
        bar.icon = AddPicture("itemSpriteRenderer", "items/zapfillgun/bar", 3, body);
        bar.icon->SetPosition(barPlaces[index]);
        bar.icon->SetScale(iconScale);
    }

    pelletBadge = body->Add<PelletBadge>("pelletBadge", 0.36f);
    pelletBadge->SetPosition({0, 0.18f});
    stageSpriteRenderer = AddPicture("stageSpriteRenderer", "", 4, body);
    stageSpriteRenderer->SetPosition({0, -0.16f});
    stageSpriteRenderer->SetScale(0.44f);
    rotationMarker = body->Add<RotationMarker>("rotationMarker", 0.25f);
    rotationMarker->SetPosition({0.38f, -0.4f});
    inactiveSpriteRenderer = AddPicture("inactiveSpriteRenderer", "items/zapfillgun/dormant", 5, body);

    editorActivationSeqText = body->Add<WorldText>("editorActivationSeqText", "", 0.3f, layers::itemOverlays, 30);
    editorActivationSeqText->outline = Color::Black();
    editorActivationSeqText->SetPosition({-0.34f, -0.38f});
}

ItemPortrait ZapFillGunItem::GetPortrait(const std::string& extra) {
    // Works from the settings text alone, without a gun or a board, so it shows the side where the
    // trigger begins.
    const Side trigger = FindSide(sideNames, ParseExtraSpec(extra).triggerSide, Side::Bottom);
    return ItemPortrait::Icon("zapfillgun", AngleFromBottom(trigger));
}

// Brings every part in line with the current state, and has to run after a change to the bars, the
// colours or the waking. With fillBar at 2, bars 0 and 1 show their fill and bars 2 to 5 the icon
// they want; a sleeping gun hides its icons.
void ZapFillGunItem::UpdateSprites() {
    const bool isAwake = IsAwake();
    for (unsigned index = 0; index < maxBars; ++index) {
        Bar& bar = bars[index];
        // The tint is stored because PulseBars keeps overwriting the icon's colour. Each pulse
        // starts from this value, not from its own last result, so the colour can't drift.
        bar.iconTint = ShowFillColor(*bar.icon, GetBarColor(index));
        bar.icon->SetActive(isAwake && index >= fillBar);
        bar.fill->SetActive(index < fillBar);
    }

    inactiveSpriteRenderer->SetActive(!isAwake);
    pelletBadge->Show(pelletFlavor, Sprite("items/zapgun/spark"));
    pelletBadge->SetActive(isAwake);
    // A sleeping gun passes the same empty text as a gun that doesn't turn.
    rotationMarker->Show(isAwake ? cabooseRotation : "");
    ShowStage();
    // Only the editor shows the number, and 0, the default, is left blank.
    const bool showsNumber = board->IsEditModeActive() && activationSeq != 0;
    editorActivationSeqText->SetText(showsNumber ? std::to_string(activationSeq) : "");

    InitTriggerDirection();
}

// The body faces the trigger's side, unless it is on its way there, and what it shows stays upright.
void ZapFillGunItem::InitTriggerDirection() {
    // targetSide already holds the goal during a turn, so a charge that lands halfway would make
    // the body jump to its end without this check.
    if (!turner.IsTurning())
        baseSpriteRenderer->SetRotation(AngleFromBottom(targetSide));
    KeepMarksUpright();
}

void ZapFillGunItem::ShowStage() {
    // Depends on IsAwake as well as on the stage, which is why UpdateSprites calls it too.
    stageSpriteRenderer->sprite = IsAwake() ? NumeralSprite(GetStageCount()) : Sprite();
}

void ZapFillGunItem::UpdateTriggerSprite(bool isFiring) {
    triggerSpriteRenderer->sprite = Sprite(isFiring ? "items/zapfillgun/firing" : "items/zapfillgun/trigger");
}

void ZapFillGunItem::KeepMarksUpright() {
    // The marks are children of the body, so the opposite angle cancels its turn: a body at 90
    // gives them -90. The rotation marker isn't in the list and turns with the body.
    const float upright = -baseSpriteRenderer->Rotation();
    for (const Bar& bar : bars)
        bar.icon->SetRotation(upright);
    stageSpriteRenderer->SetRotation(upright);
    pelletBadge->SetRotation(upright);
    editorActivationSeqText->SetRotation(upright);
}

void ZapFillGunItem::PulseBars() {
    const bool isFull = fillBar == maxBars;
    const float pulse = Pulse(isFull ? firingPulseRate : chargingPulseRate);
    // All filled bars share one colour, chosen by how many there are: three full bars use
    // barLerpColors[2]. With none filled the loop doesn't run, so the index fillBar - 1 is never
    // taken from 0.
    for (unsigned index = 0; index < fillBar; ++index)
        bars[index].fill->color = Lerp(isFull ? barLerpColorFire : barLerpColorBase, barLerpColors[fillBar - 1], pulse);
    // A full gun has no next bar, and bars[fillBar] would lie past the end of the array. Otherwise
    // the icon of the bar to be filled next pulses between its tint and a dimmed one.
    if (!isFull) {
        const Bar& next = bars[fillBar];
        next.icon->color = Lerp(next.iconTint, DimmedFillTint(next.iconTint), pulse);
    }
}

} // namespace flonk
