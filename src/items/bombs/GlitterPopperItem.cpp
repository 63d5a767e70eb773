/*
 * Chooses items, sends a glitter pellet to each and adorns them when the pellets land. Detonate
 * marks its targets as queued, so that another popper going off meanwhile chooses others, and
 * clears the marks on arrival. AddItemAdornGlitter then checks each cell anew, since what stands
 * there may have changed. The rest is looks: SubclassUpdate tints the points like the body, and
 * Twinkle sets the glitter and the points from the current pulse.
 */
#include "items/bombs/GlitterPopperItem.h"

#include "board/Board.h"
#include "board/zap/MultiZapManager.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/bombs/ScatteredTargets.h"
#include "items/shared/ItemAdornGlitter.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

constexpr Color brightGlitter = Color::White();
constexpr Color dimGlitter = Color::Gray(0.3f);
constexpr float minPulseFactor = 0.7f;
constexpr float maxPulseFactor = 0.8f;
constexpr float pointSwing = 359; // degrees
constexpr float pointSpeed = 30;  // degrees a second
constexpr float stillPointAngle = 36;

bool MayBeChosen(const Item& item) {
    return GlitterPopperItem::IsItemGlitterable(item) && !item.IsQueuedForGlitter();
}

} // namespace

GlitterPopperItem::GlitterPopperItem() : BombItem("glitterpopper") {
    spriteRenderer->sprite = Sprite("items/popper/ring");
    // Both points hang from this, so rotating it turns the pair, while Twinkle turns each of them
    // on top of that, in opposite ways.
    pointBase = Add("pointBase");
    point1SpriteRenderer = AddPicture("point1SpriteRenderer", "items/popper/points", -1, pointBase);
    point2SpriteRenderer = AddPicture("point2SpriteRenderer", "items/popper/points", -2, pointBase);
    glitterBaseSpriteRenderer = AddPicture("glitterBaseSpriteRenderer", "items/popper/glitterBase", 1);
    glitter1SpriteRenderer =
        AddPicture("glitter1SpriteRenderer", "items/popper/glitter1", 2, glitterBaseSpriteRenderer);
    glitter2SpriteRenderer =
        AddPicture("glitter2SpriteRenderer", "items/popper/glitter2", 3, glitterBaseSpriteRenderer);
}

bool GlitterPopperItem::IsItemGlitterable(const Item& item) {
    // The popper's own flavor is on the list, so poppers do not adorn one another.
    return IsFreeToZap(item) && !item.IsIndestructible() && !item.HasGlitter() &&
           !IsOneOf(item, {"bundleitem", "glitterpopper", "locktranslucent", "ranklebox", "trackcar", "trolley",
                           "zapbug", "zapcar", "zapfillgun"});
}

void GlitterPopperItem::SubclassInit(const std::string&) {
    if (!IsInPlay(*this))
        return pointBase->SetRotation(stillPointAngle);
    Scatter(*glitterBaseSpriteRenderer);
    pointBase->SetRotation(Random::Float(0, 359));
    // Each popper gets a pace of its own, so that several on the board do not twinkle in step.
    pulseFactor = Random::Float(minPulseFactor, maxPulseFactor);
    Twinkle();
}

void GlitterPopperItem::SubclassClone(Item& clone) {
    BombItem::SubclassClone(clone);
    auto& copy = dynamic_cast<GlitterPopperItem&>(clone);
    CopyLook(*glitterBaseSpriteRenderer, *copy.glitterBaseSpriteRenderer);
    copy.pointBase->SetRotation(pointBase->Rotation());
    // With the same factor, the copy twinkles at the pace of the popper it was made from.
    copy.pulseFactor = pulseFactor;
    copy.Twinkle();
}

void GlitterPopperItem::SubclassUpdate() {
    BombItem::SubclassUpdate();
    // Has to follow the base update, which sets the body colour; before it, the points would be
    // one update behind.
    point1SpriteRenderer->color = point2SpriteRenderer->color = spriteRenderer->color;
    if (!board->IsEditModeActive())
        Twinkle();
}

void GlitterPopperItem::Twinkle() {
    const float pulse = Pulse(pulseFactor);
    // The two layers trade colours: at pulse 0 the first is bright and the second dim, and at 1 it
    // is the other way round.
    glitter1SpriteRenderer->color = Lerp(brightGlitter, dimGlitter, pulse);
    glitter2SpriteRenderer->color = Lerp(dimGlitter, brightGlitter, pulse);

    // Dividing by the swing turns degrees a second into a rate for Pulse: 30 / 359 is about 0.084.
    const float angle = pointSwing * Pulse(pointSpeed / pointSwing);
    point1SpriteRenderer->SetRotation(angle);
    point2SpriteRenderer->SetRotation(-angle);
}

void GlitterPopperItem::Detonate(VoidDelegate done) {
    const std::vector<Ref<Item>> targets = DrawScatteredTargets(*this, MayBeChosen);
    board->PlaySoundGlitterPopper(targets.empty() ? 2 : 1);

    MultiZapManager shower(board, this, "glitterpellet");
    for (const Ref<Item>& item : targets) {
        item->SetIsQueuedForGlitter();
        shower.PreZapItem(item->col, item->row);
    }
    shower.WhenPreZapDone(Held([this, targets, cells = shower.GetItemPosList(), done] {
        // One that is busy just now gets nothing, but may be chosen again.
        for (const Ref<Item>& item : targets)
            item->ClearIsQueuedForGlitter();
        for (const Cell cell : cells)
            AddItemAdornGlitter(cell);
        Vanish();
        Finish(done);
    }));
}

void GlitterPopperItem::AddItemAdornGlitter(Cell cell) {
    // An empty cell is skipped, and so is an item that no longer qualifies, such as one that has
    // got glitter in the meantime.
    if (const Ref<Item> item = board->GetSpotItem(cell); item && IsItemGlitterable(*item))
        item->SetItemAdornGlitter(board->CreateItemAdornGlitter(cell.col, cell.row));
}

} // namespace flonk
