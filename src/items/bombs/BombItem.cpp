/*
 * Counts zaps until the last sets off the blast, which a subclass supplies in Detonate. Detonate
 * takes over done and has to see that it is called in the end, as Finish does. From the first zap
 * on, each update tints the body.
 */
#include "items/bombs/BombItem.h"

#include "board/Board.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

constexpr Color flashRed{1, 0, 0, 1};
constexpr Color flashYellow{1, 0.92157f, 0.01569f, 1};
constexpr float flashRate = 2;

} // namespace

BombItem::BombItem(std::string flavor, int maxStage, int scoreValue)
    : BystanderItem(std::move(flavor)), maxStage(maxStage), scoreValue(scoreValue) {}

void BombItem::SafetyWrappedZap(VoidDelegate done) {
    // With maxStage 2, the first zap makes stage 1 and returns, the second makes it 2 and
    // detonates, and a third finds 2 >= 2 and changes nothing.
    if (stage >= maxStage || ++stage < maxStage)
        return done();
    board->IncItemZapCount(this);
    Detonate(std::move(done));
}

void BombItem::Vanish() {
    RemoveFromBoard();
}

void BombItem::Finish(const VoidDelegate& done) {
    board->SetNeedCascade();
    done();
}

Color BombItem::GetFlashColor() const {
    return Lerp(flashRed, flashYellow, Pulse(flashRate));
}

void BombItem::SubclassUpdate() {
    if (stage > 0)
        spriteRenderer->color = GetFlashColor();
}

void BombItem::SubclassClone(Item& clone) {
    auto& copy = dynamic_cast<BombItem&>(clone);
    copy.stage = stage;
    CopyLook(*spriteRenderer, *copy.spriteRenderer);
}

} // namespace flonk
