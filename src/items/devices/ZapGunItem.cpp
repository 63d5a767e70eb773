/*
 * Turns a match beside the gun, or a zap of it, into a shot from one of its four triggers. A match
 * picks the side that faces it and a zap draws a usable one; both end in Fire, which refuses or
 * starts the cooldown and the shot. SubclassUpdate later notices that the cooldown is over and
 * uncovers the triggers. The triggers and their flavours are tables by side that must turn
 * together, and they do so only when the body has finished its own turn.
 */
#include "items/devices/ZapGunItem.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "items/devices/GunShot.h"
#include "items/shared/PelletBadge.h"
#include "items/shared/RotationMarker.h"

namespace flonk {
namespace {

constexpr float sideBadgeDistance = 0.27f;

Sides<bool> TriggersOf(const ZapGunItemExtraSpec& spec) {
    // The table runs top, right, bottom, left, unlike the fields of the settings. As all four are
    // bools, a wrong order would compile without a word.
    return {{spec.triggerTop, spec.triggerRight, spec.triggerBottom, spec.triggerLeft}};
}

} // namespace

ZapGunItem::ZapGunItem() : Configurable("zapgun") {
    baseSpriteRenderer = AddPicture("baseSpriteRenderer", "items/zapgun/body", 0);
    for (const Side side : allSides) {
        triggerSpriteRenderers[side] = AddPicture("triggerSpriteRenderer", "", 1, baseSpriteRenderer);
        triggerSpriteRenderers[side]->SetRotation(AngleFromBottom(side));
        sideBadges[side] = baseSpriteRenderer->Add<PelletBadge>("sideBadge", 0.32f);
        // Starts from the bottom place and swings it round the middle: the bottom badge sits at
        // (0, -0.27) and the top one, half a turn on, at (0, 0.27).
        sideBadges[side]->SetPosition(Rotated({0, -sideBadgeDistance}, AngleFromBottom(side)));
    }
    // This badge and the marker hang from the item, not from the body, so they stay still while
    // the gun turns.
    pelletBadge = Add<PelletBadge>("pelletBadge");
    pelletBadge->SetPosition({0, 0});
    rotationMarker = Add<RotationMarker>("rotationMarker");
}

ItemPortrait ZapGunItem::GetPortrait(const std::string& extra) {
    const Sides<bool> enabled = TriggersOf(ParseExtraSpec(extra));
    ItemPortrait portrait = ItemPortrait::Icon("zapgun");
    for (const Side side : allSides)
        if (!enabled[side])
            portrait.Add("items/zapgun/disabled", AngleFromBottom(side));
    return portrait;
}

void ZapGunItem::SubclassInit(const std::string& extra) {
    UpdateConfig(ParseExtraSpec(extra));
    // The callback ends the cooldown after a move, even if its time isn't up.
    if (!IsLocked())
        board->AddPostMoveListener({this, &ZapGunItem::PostMoveCallback});
}

void ZapGunItem::SubclassPreDestroy() {
    board->RemovePostMoveListener({this, &ZapGunItem::PostMoveCallback});
}

void ZapGunItem::UpdateConfig(const ExtraSpec& spec) {
    triggers = TriggersOf(spec);
    sideFlavors = {{spec.pelletTopFlavor, spec.pelletRightFlavor, spec.pelletBottomFlavor, spec.pelletLeftFlavor}};
    pelletFlavor = spec.pelletFlavor;
    cabooseRotation = spec.cabooseRotation;

    UpdatePelletSprites();
    UpdateTriggerSprites();
    rotationMarker->Show(cabooseRotation);
}

ZapGunItemExtraSpec ZapGunItem::GetConfig() const {
    // Read from the live tables, so a gun that has turned reports its turned layout.
    return {.triggerTop = triggers[Side::Top],
            .triggerBottom = triggers[Side::Bottom],
            .triggerLeft = triggers[Side::Left],
            .triggerRight = triggers[Side::Right],
            .cabooseRotation = cabooseRotation,
            .pelletFlavor = pelletFlavor,
            .pelletTopFlavor = sideFlavors[Side::Top],
            .pelletBottomFlavor = sideFlavors[Side::Bottom],
            .pelletLeftFlavor = sideFlavors[Side::Left],
            .pelletRightFlavor = sideFlavors[Side::Right]};
}

bool ZapGunItem::IsZappable() const {
    return Item::IsZappable() && !cooldown.IsCooling() && std::ranges::count(triggers.values, true) > 0;
}

std::optional<Side> ZapGunItem::DrawTrigger(Cell cell) const {
    std::vector<Side> useful;
    for (const Side side : allSides)
        if (triggers[side] && board->IsOnBoard(cell - stepToward[side]))
            useful.push_back(side);
    return useful.empty() ? std::nullopt : std::optional(Random::Pick(useful));
}

void ZapGunItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    Fire(SideFacing(GetCell(), {matchCol, matchRow}), std::move(done));
}

void ZapGunItem::SafetyWrappedZap(VoidDelegate done) {
    Fire(DrawTrigger(GetCell()), std::move(done));
}

// The fired trigger lights up; the others keep their looks until the pellets land.
void ZapGunItem::Fire(std::optional<Side> trigger, VoidDelegate done) {
    // The test for an empty trigger must come first, as the next one reads its value. Matches
    // arrive here without passing IsZappable, so the cooldown and the trigger's state are checked
    // again.
    if (!trigger || !triggers[*trigger] || cooldown.IsCooling() || board->IsEndLevelInProgress())
        return done();
    cooldown.Start();
    needCooldownSpriteUpdate = true;
    board->IncItemZapCount(this);
    triggerSpriteRenderers[*trigger]->sprite = Sprite("items/zapgun/lit");
    // A usable trigger's renderer is switched off at rest, so a new sprite alone wouldn't show.
    triggerSpriteRenderers[*trigger]->SetActive(true);

    const std::string& ownFlavor = sideFlavors[*trigger];
    FireGunShot(*this, *trigger, ownFlavor.empty() ? pelletFlavor : ownFlavor,
                {.onLanded = Held([this] { UpdateTriggerSprites(); }),
                 .onSpent = Held([this, done] {
                     board->SetNeedCascade();
                     done();
                 }),
                 .onCalledOff = done,
                 .customSoundCall = "PlayCustomTriggerSound",
                 .defaultSoundCall = "PlayDefaultTriggerSound"});
}

void ZapGunItem::SafetyWrappedCaboose(VoidDelegate done) {
    // Drawn once and kept, so the tables later turn by the same angle as the body.
    const float degrees = DrawQuarterTurn(cabooseRotation);
    turner.TurnTo(baseSpriteRenderer, degrees, [this, degrees, done] {
        FinishTurn(degrees);
        done();
    });
}

// The body looks the same from every side, so it can snap back unseen once its sides have moved over.
void ZapGunItem::FinishTurn(float degrees) {
    triggers.Turn(degrees);
    sideFlavors.Turn(degrees);
    // The body goes back to 0 together with the turned tables. Without the redraw below, the
    // badges and covers would appear back on their old sides.
    baseSpriteRenderer->SetRotation(0);
    UpdatePelletSprites();
    UpdateTriggerSprites();
}

void ZapGunItem::SubclassUpdate() {
    turner.Update();
    // The flag makes this a single repaint for each cooldown, whether it ran out or was ended by a
    // move.
    if (needCooldownSpriteUpdate && !cooldown.IsCooling()) {
        needCooldownSpriteUpdate = false;
        UpdateTriggerSprites();
    }
    for (const Ref<PelletBadge>& badge : sideBadges.values) {
        badge->SetRotation(-baseSpriteRenderer->Rotation());
        // At rest the angle is taken at once, so the body's snap back to 0 doesn't show as a swing
        // of the badges.
        if (!turner.IsTurning())
            badge->SkipInterpolation();
    }
}

// The middle makes room when the sides have badges of their own.
void ZapGunItem::UpdatePelletSprites() {
    for (const Side side : allSides)
        sideBadges[side]->Show(sideFlavors[side]);
    pelletBadge->Show(pelletFlavor, Sprite("items/zapgun/spark"));
    // Compares with four empty flavours, so a single side with its own is enough to shrink the
    // middle from 0.48 to 0.26.
    pelletBadge->SetScale(sideFlavors.values == Sides<std::string>().values ? 0.48f : 0.26f);
}

// A trigger that is off, or any while the gun cools, is covered by the disabled look.
void ZapGunItem::UpdateTriggerSprites() {
    for (const Side side : allSides) {
        const bool isCovered = !triggers[side] || cooldown.IsCooling();
        triggerSpriteRenderers[side]->SetActive(isCovered);
        if (isCovered)
            triggerSpriteRenderers[side]->sprite = Sprite("items/zapgun/disabled");
    }
}

std::vector<ZapGunItem::ExtraSpec> ZapGunItem::GetLookSettings() {
    // All four triggers, each one alone and the two opposite pairs; none of these sets a flavour
    // or a turn.
    return {{true, true, true, true},
            {.triggerTop = true},
            {.triggerBottom = true},
            {.triggerLeft = true},
            {.triggerRight = true},
            {.triggerTop = true, .triggerBottom = true},
            {.triggerLeft = true, .triggerRight = true}};
}

} // namespace flonk
