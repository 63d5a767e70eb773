/*
 * Absorbs neighbours in a loop that spans many frames. SafetyWrappedMatchSuffix queues the
 * matching sides and holds the caller's callback, and that held callback is what IsAbsorbing
 * tests. SubclassUpdate then turns to the front target, AbsorbNextTargetItem pulls it in, and
 * Swallow runs when the flying copy lands. CheckDoneAbsorbing releases the callback once the queue
 * is empty and no copy is in flight, so each path that ends a target has to reach it.
 */
#include "items/machines/MagnetItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "engine/base/Random.h"
#include "foundation/utils/HSVColor.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/ColorEmblem.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

// The pause after facing a target before the next turn starts, divided by the game speed.
constexpr float turnHoldDeltaTime = 0.1f;
// A zap that comes sooner than this after the last change of colour leaves the colour alone.
constexpr float minZapDeltaTime = 0.1f;
constexpr float tipPulseRate = 4;

} // namespace

MagnetItem::MagnetItem() : Item("magnetitem") {
    spriteRenderer->sprite = Sprite("items/magnet/body");
    tipSpriteRenderer = AddPicture("tipSpriteRenderer", "items/magnet/tip", 1, spriteRenderer);
    emblem = Add<ColorEmblem>("emblem", tipSpriteRenderer, Vec2(0, 0), 0.3f);
}

void MagnetItem::SubclassInit(const std::string&) {
    if (!IsInPlay(*this))
        return;
    playFirstSound = Random::Chance(0.5f);
    SetAttractColor(DrawSafeColor(*this));
}

void MagnetItem::SetAttractColor(std::string newColor) {
    attractColor = std::move(newColor);
    emblem->Show(attractColor);
}

void MagnetItem::SubclassClone(Item& clone) {
    auto& copy = dynamic_cast<MagnetItem&>(clone);
    copy.attractDir = attractDir;
    copy.SetAttractColor(attractColor);
    CopyLook(*spriteRenderer, *copy.spriteRenderer);
}

void MagnetItem::MatchListenerNotify(int, int, VoidDelegate done) {
    if (IsAbsorbing())
        return done();
    ZapOwnSpot(*this, std::move(done));
}

void MagnetItem::SafetyWrappedZap(VoidDelegate done) {
    PlaySqueezeAnimation([this, done] {
        // Tested after the squeeze, since absorbing may have begun meanwhile and its targets were
        // picked by the present colour. Whatever the outcome, done runs.
        if (!IsAbsorbing() && Time::HasPassed(prevZapTime, minZapDeltaTime)) {
            prevZapTime = Time::Now();
            SetAttractColor(DrawOtherColor(*board, attractColor));
        }
        done();
    });
}

// It starts with the side that it faces, and sweeps round one way without turning back.
bool MagnetItem::SafetyWrappedMatchSuffix(VoidDelegate done) {
    if (IsAbsorbing())
        return Item::SafetyWrappedMatchSuffix(std::move(done));

    QueueAbsorbSpotItem(attractDir);
    // Say it faces Top and draws Left: the order is Top, Left, Bottom, Right. If Left has nothing
    // to take, the rest is reversed to Right, Bottom, so it sweeps the other way instead of
    // passing Right and coming back.
    const Side beside = Turned(attractDir, DrawQuarterTurn("random"));
    std::array rest{Opposite(attractDir), Opposite(beside)};
    if (!QueueAbsorbSpotItem(beside))
        std::ranges::reverse(rest);
    for (const Side side : rest)
        QueueAbsorbSpotItem(side);

    if (absorbTargets.empty())
        return Item::SafetyWrappedMatchSuffix(std::move(done));
    // From here IsAbsorbing is true, which sets SubclassUpdate to work.
    matchSuffixDoneCallback.Hold(std::move(done));
    return true;
}

bool MagnetItem::QueueAbsorbSpotItem(Side side) {
    const MagnetAbsorbTarget candidate{side, board->GetSpotItem(GetCell() + stepToward[side])};
    // CanAbsorb comes first because it rules out a null item, which the next two tests
    // dereference. Colour is tested here and not again when the item is pulled.
    if (!CanAbsorb(candidate) || candidate.item->spot->SuppressItemZap() || candidate.item->GetColor() != attractColor)
        return false;
    absorbTargets.push_back(candidate);
    return true;
}

// Asked once when queueing and again when the magnet faces the side, because the board can change
// during the turn. Comparing the spot's present item with the queued one catches an item that has
// moved away or been replaced.
bool MagnetItem::CanAbsorb(const MagnetAbsorbTarget& candidate) const {
    const Ref<Item>& item = candidate.item;
    const Ref<Spot> neighbour = board->GetSpot(GetCell() + stepToward[candidate.side]);
    return item && neighbour && neighbour->GetItem() == item && !neighbour->IsBusy() && !neighbour->IsPreZapping() &&
           IsFreeToZap(*item) && item->ZapDestroysItem();
}

void MagnetItem::SubclassUpdate() {
    if (!IsAbsorbing())
        return;
    PulseTip();
    if (!turner.IsTurning() && !absorbTargets.empty() && Time::IsReached(turnHoldTime))
        turner.TurnTo(spriteRenderer, RotationToward(absorbTargets.front().side), [this] { AbsorbNextTargetItem(); });
    turner.Update();
}

void MagnetItem::PulseTip() {
    const HSVColor bright(ItemThemeManager::GetColorClassFromString(attractColor));
    const HSVColor dark(bright.h, bright.s, bright.v / 2, bright.a);
    tipSpriteRenderer->color = HSVColor::Lerp(dark, bright, Pulse(tipPulseRate)).ToColor();
}

void MagnetItem::AbsorbNextTargetItem() {
    // A copy, because pop_front destroys the queue's own entry while the item is still needed
    // below.
    const MagnetAbsorbTarget faced = absorbTargets.front();
    absorbTargets.pop_front();
    attractDir = faced.side;
    turnHoldTime = Time::Now() + turnHoldDeltaTime / GameManager::GetSpeed();

    board->ReleaseSpotFromTouch(GetCell() + stepToward[faced.side]);
    if (!IsGone() && CanAbsorb(faced))
        Pull(*faced.item);
    // Also runs when the target could not be taken; otherwise a last target that had gone would
    // leave the callback held.
    CheckDoneAbsorbing();
}

// The item leaves the board at once, and a copy makes the journey. The goals count the magnet, not the item.
void MagnetItem::Pull(Item& item) {
    if (const Ref<Item> copy = item.Clone()) {
        // Matched by the decrement in Swallow. Without a copy nothing flies, so nothing is
        // counted.
        ++absorbCallbackCount;
        copy->MoveToSpot(col, row, spot, Held([this, copy] { Swallow(*copy); }), true);
    }
    board->PlaySoundMagnetItem(std::exchange(playFirstSound, !playFirstSound) ? 1 : 2);
    item.RemoveFromBoard();
    board->IncItemZapCount(this);
}

void MagnetItem::Swallow(Item& copy) {
    --absorbCallbackCount;
    MultiZapManager blast(board, this);
    copy.SimZap(blast);
    copy.Discard();
    // The lambda copies the cells, since blast is local. Absorbing does not wait for these zaps:
    // they are not part of absorbCallbackCount.
    if (const CellList& cells = blast.GetItemPosList(); !cells.empty())
        blast.WhenPreZapDone(
            [board = board, cells] { board->ZapSpotItemList(cells, [board] { board->SetNeedCascade(); }); });
    CheckDoneAbsorbing();
}

void MagnetItem::CheckDoneAbsorbing() {
    // With two targets, the first pull leaves one queued, the second leaves copies in flight, and
    // the last landing gets past this line.
    if (!absorbTargets.empty() || absorbCallbackCount > 0)
        return;
    emblem->Show(attractColor);
    // Reset before the release, because the released callback is foreign code and may start the
    // next round.
    turnHoldTime = 0;
    matchSuffixDoneCallback.Release();
}

} // namespace flonk
