/*
 * Moves a blocker through the open sides of its border and picks the picture and angle that show
 * those sides. A match beside it zaps it first and then pushes it toward the match, while the
 * caboose may schedule a move by chance and turn the border. Both kinds of move end in
 * WanderingItem's Wander. The sides in sneakSides are shared by the moves, the border picture and
 * the saved config, and they change only when a turn has finished.
 */
#include "items/blockers/SneakyBlockerItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr auto bodyPrefix = "items/sneaky/body";

struct BorderSet {
    std::string_view prefix;
    Sides<bool> sides;
};

// Turned one way or another, these show every choice of sides.
constexpr BorderSet borderSets[] = {
    {"items/sneaky/none", {{false, false, false, false}}}, {"items/sneaky/t", {{true, false, false, false}}},
    {"items/sneaky/tr", {{true, true, false, false}}},     {"items/sneaky/tb", {{true, false, true, false}}},
    {"items/sneaky/trl", {{true, true, false, true}}},     {"items/sneaky/trbl", {{true, true, true, true}}},
};

struct Border {
    std::string_view prefix;
    float rotation;
};

// Tries each set in four directions until the flags agree. For top and left, the "tr" set fits
// once its top is turned toward the left. The sets cover 1 + 4 + 4 + 2 + 4 + 1 = 16 choices, which
// is all that four flags allow.
Border BorderFor(const Sides<bool>& sneakSides) {
    for (const BorderSet& set : borderSets) {
        for (const Side top : allSides) {
            Sides<bool> turned = set.sides;
            turned.Turn(RotationToward(top));
            if (turned.values == sneakSides.values)
                return {set.prefix, RotationToward(top)};
        }
    }
    return {};
}

Sides<bool> SidesOf(const SneakyBlockerItemExtraSpec& spec) {
    return {{spec.sneakTop, spec.sneakRight, spec.sneakBottom, spec.sneakLeft}};
}

} // namespace

SneakyBlockerItem::SneakyBlockerItem() : Configurable("sneakyblocker", ExtraSpec::kindName) {
    borderSpriteRenderer = AddPicture("borderSpriteRenderer", "items/sneaky/trbl4", -1);
    spriteRenderer->sprite = StageSprite(bodyPrefix);
}

ItemPortrait SneakyBlockerItem::GetPortrait(const std::string& extra) {
    const ExtraSpec spec = ParseExtraSpec(extra);
    const Border border = BorderFor(SidesOf(spec));
    return ItemPortrait()
        .Add(StageSpriteName(border.prefix, spec.stageCount), border.rotation)
        .Add(StageSpriteName(bodyPrefix, spec.stageCount));
}

void SneakyBlockerItem::UpdateConfig(const ExtraSpec& spec) {
    SetWanderFactor(spec.sneakFactor);
    sneakSides = SidesOf(spec);
    cabooseRotation = spec.cabooseRotation;
    SetStageCount(spec.stageCount);
}

SneakyBlockerItemExtraSpec SneakyBlockerItem::GetConfig() const {
    // The order top, right, bottom, left is the one that SidesOf writes, and the two must stay
    // alike.
    const auto [top, right, bottom, left] = sneakSides.values;
    return {GetStageCount(), GetWanderFactor(), top, right, bottom, left, cabooseRotation};
}

int SneakyBlockerItem::GetSneakSideCount() const {
    return static_cast<int>(std::ranges::count(sneakSides.values, true));
}

void SneakyBlockerItem::ShowStage() {
    const Border border = BorderFor(sneakSides);
    spriteRenderer->sprite = StageSprite(bodyPrefix);
    borderSpriteRenderer->sprite = StageSprite(border.prefix);
    // During a turn sneakSides still holds the old sides, so setting the angle now would throw the
    // border back to where it started.
    if (!turner.IsTurning()) {
        borderSpriteRenderer->SetRotation(border.rotation);
        borderSpriteRenderer->SkipInterpolation();
    }
}

void SneakyBlockerItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    if (!IsZappable() || spot->SuppressItemZap())
        return done();
    // The sneak waits until the zap is over, and done is passed on to it.
    ZapOwnSpot(*this, Held([=, this] { SneakToward({matchCol, matchRow}, done); }));
}

void SneakyBlockerItem::SneakToward(Cell matched, VoidDelegate done) {
    // Rows grow upward, and the row is compared first. From column 3, row 3, a match at column 3,
    // row 4 gives Top, and one at column 2, row 3 gives Left.
    const Side side = matched.row > row   ? Side::Top
                      : matched.col > col ? Side::Right
                      : matched.row < row ? Side::Bottom
                                          : Side::Left;
    if (!sneakSides[side] || IsDibsTarget())
        return done();
    // Goes straight to Wander, so the chance in wanderFactor plays no part. With a single step on
    // offer, a blocked cell means that it stays where it is.
    Wander({stepToward[side]}, std::move(done));
}

CellList SneakyBlockerItem::GetWanderSteps() const {
    CellList steps;
    for (const Side side : allSides)
        if (sneakSides[side])
            steps.push_back(stepToward[side]);
    return steps;
}

void SneakyBlockerItem::PlayWanderSound() {
    board->PlaySoundSneakyBlockerItem();
}

void SneakyBlockerItem::SafetyWrappedCaboose(VoidDelegate done) {
    const FanOut effects(std::move(done));
    // This may call its part back at once, when the draw says no. The fan-out is therefore closed
    // only after the turn has had the chance to take a part too.
    MaybeScheduleWander(effects.Part());
    // With all four sides open, a quarter turn would change nothing.
    if (!cabooseRotation.empty() && GetSneakSideCount() < 4)
        TurnBorder(effects.Part());
    effects.Close();
}

void SneakyBlockerItem::TurnBorder(VoidDelegate done) {
    const float turn = DrawQuarterTurn(cabooseRotation);
    turner.TurnTo(borderSpriteRenderer, borderSpriteRenderer->Rotation() + turn, [this, turn, done] {
        // The sides follow once the border has come to rest, so a move that starts during the turn
        // still uses the old ones.
        sneakSides.Turn(turn);
        done();
    });
}

void SneakyBlockerItem::SubclassUpdate() {
    Stretch();
    // The base class watches the delay of a scheduled move; without this call the move would not
    // start.
    WanderingItem::SubclassUpdate();
    turner.Update();
}

// Like a caterpillar, it is longest when half way from one cell to the next.
void SneakyBlockerItem::Stretch() {
    const Vec2 left = IsWandering() && IsMoving() ? target - Position() : Vec2(0, 0);
    // With 0.5 of a cell left the scale is 1 + 2 * 0.5 = 2, with 0.25 or 0.75 left it is 1.5, and
    // at either end it is 1. A distance above 1 is clamped, so it does not shrink the body.
    const auto stretch = [](float distance) { return 1 + 2 * Clamp01(std::min(distance, 1 - distance)); };
    spriteRenderer->SetScale({stretch(std::abs(left.x)), stretch(std::abs(left.y))});
}

std::vector<SneakyBlockerItem::ExtraSpec> SneakyBlockerItem::GetLookSettings() {
    return {{5, 5, true, false, false, false, ""},
            {5, 5, false, true, false, false, ""},
            {5, 5, false, false, true, false, ""},
            {5, 5, false, false, false, true, ""}};
}

} // namespace flonk
