/*
 * Keeps two colours and a resting angle, and derives from them the colour that each side shows.
 * Cast stores the colours and calls RestAt, which brings facingColors, the picture and the emblems
 * into line. A match is judged by facingColors, and a fitting one zaps the piece's spot. The
 * caboose starts the turner, SubclassUpdate drives it, and RestAt settles the new angle before
 * `done` is called.
 */
#include "items/pieces/TwingotItem.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "items/shared/ColorEmblem.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr Color blankSETint = Color::Gray(0.8f);
constexpr Vec2 nwEmblemPosition{-0.14f, 0.14f};
constexpr float emblemSize = 0.27f;

} // namespace

// The main picture is the north-west half, and carries the other round with it.
TwingotItem::TwingotItem() : BystanderItem("twingotitem") {
    spriteRenderer->sprite = Sprite("items/twingot/nw");
    seSpriteRenderer = AddPicture("seSpriteRenderer", "items/twingot/se", 0, spriteRenderer);
    seSpriteRenderer->color = blankSETint;
    AddPicture("baseSpriteRenderer", "items/twingot/base", -1, spriteRenderer);
    nwEmblem = spriteRenderer->Add<ColorEmblem>("nwEmblem", spriteRenderer, nwEmblemPosition, emblemSize);
    seEmblem = spriteRenderer->Add<ColorEmblem>("seEmblem", seSpriteRenderer, -nwEmblemPosition, emblemSize);
}

void TwingotItem::SubclassInit(const std::string&) {
    if (!IsInPlay(*this))
        return;
    const std::string first = DrawSafeColor(*this);
    const std::string second = DrawOtherColor(*board, first);
    // The angle decides which of the two diagonals the split follows.
    Cast(first, second, Random::Chance(0.5f) ? -90 : 0);
    quarterTurn = DrawQuarterTurn("random");
}

void TwingotItem::Cast(const std::string& newNWColor, const std::string& newSEColor, float rotation) {
    nwColor = newNWColor;
    seColor = newSEColor;
    nwEmblem->Show(nwColor);
    seEmblem->Show(seColor);
    RestAt(rotation);
}

void TwingotItem::RestAt(float rotation) {
    restRotation = Repeat(rotation, 360);
    // The order is that of CanMatchColor: higher row, higher column, lower row, lower column. The
    // layout is rebuilt for angle 0 each time, because the turn that follows is the whole resting
    // angle, not the last quarter.
    facingColors = {{nwColor, seColor, seColor, nwColor}};
    facingColors.Turn(restRotation);
    spriteRenderer->SetRotation(restRotation);
    KeepEmblemsUpright();
    // The jump to rest must show at once, without blending from the earlier angle.
    for (Node* part : std::initializer_list<Node*>{&*spriteRenderer, &*nwEmblem, &*seEmblem})
        part->SkipInterpolation();
}

// The emblems hang from the turning picture, so the opposite angle cancels its turn: 90 and -90
// leave them at 0.
void TwingotItem::KeepEmblemsUpright() {
    nwEmblem->SetRotation(-spriteRenderer->Rotation());
    seEmblem->SetRotation(-spriteRenderer->Rotation());
}

void TwingotItem::SubclassClone(Item& clone) {
    auto& copy = dynamic_cast<TwingotItem&>(clone);
    // A piece copied in mid-turn gives its last resting angle, which is the one its colours belong
    // to.
    copy.Cast(nwColor, seColor, restRotation);
    copy.quarterTurn = quarterTurn;
}

bool TwingotItem::CanMatchColor(const std::string& matchColor, int matchCol, int matchRow) const {
    // A match straight above in the same column marks one side, a diagonal one marks two, and
    // either may fit. The check for an empty colour matters because the sides are empty too until
    // colours are cast.
    const Sides<bool> isToward{{matchRow > row, matchCol > col, row > matchRow, col > matchCol}};
    return !matchColor.empty() &&
           std::ranges::any_of(allSides, [&](Side side) { return isToward[side] && facingColors[side] == matchColor; });
}

void TwingotItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    // A refused match must still call back, or the notifier would wait.
    if (!CanMatchColor(GetLevelColorAt(*board, {matchCol, matchRow}), matchCol, matchRow))
        return done();
    ZapOwnSpot(*this, std::move(done));
}

void TwingotItem::SafetyWrappedZap(VoidDelegate done) {
    board->PlaySoundTwingotItem();
    PlayZapAnimation(std::move(done));
}

void TwingotItem::SafetyWrappedCaboose(VoidDelegate done) {
    // The target is not wrapped: from 270 a turn of 90 goes to 360, a quarter ahead, and RestAt
    // then stores it as 0.
    turner.TurnTo(spriteRenderer, restRotation + quarterTurn, [this, done] {
        RestAt(restRotation + quarterTurn);
        done();
    });
}

void TwingotItem::SubclassUpdate() {
    if (!turner.IsTurning())
        return;
    turner.Update();
    KeepEmblemsUpright();
}

} // namespace flonk
