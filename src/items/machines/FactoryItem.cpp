/*
 * A zap takes one of two ways through this code. While isDormant holds, it goes to Charge, which
 * wakes the machine as soon as IsSpent is true. After that it squeezes the picture and then calls
 * Fire, which gathers cells on the side now faced and either zaps them or puts pellets there. Both
 * ways pass done along through callbacks, so the caller is answered at their end. The live
 * direction is facing; baseDir stays as configured.
 */
#include "items/machines/FactoryItem.h"

#include "board/Board.h"
#include "board/zap/MultiZapManager.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/PelletBadge.h"
#include "items/shared/RotationMarker.h"

namespace flonk {
namespace {

// Which of the board's factory sounds. Shots take turns with the first two.
constexpr int startSound = 1;
constexpr int chargeSound = 3;

// Any name that is not a known direction, the empty one included, gives Side::Top.
Side FacingOf(const std::string& baseDir) {
    return FindSide(directionNames, baseDir, Side::Top);
}

} // namespace

FactoryItem::FactoryItem() : Configurable("factoryitem") {
    stageSpriteRenderer = AddPicture("stageSpriteRenderer", "items/factory/stage4", 1);
    pelletBadge = Add<PelletBadge>("pelletBadge", 0.42f);
    rotationMarker = Add<RotationMarker>("rotationMarker");
}

ItemPortrait FactoryItem::GetPortrait(const std::string& extra) {
    return ItemPortrait::Icon("factoryitem", RotationToward(FacingOf(ParseExtraSpec(extra).baseDir)));
}

void FactoryItem::SubclassInit(const std::string& extra) {
    UpdateConfig(ParseExtraSpec(extra));
    if (!IsLocked())
        board->AddPostMoveListener({this, &FactoryItem::PostMoveCallback});
}

// The listener is bound to this object, so it has to come off before the object goes.
void FactoryItem::SubclassPreDestroy() {
    board->RemovePostMoveListener({this, &FactoryItem::PostMoveCallback});
}

void FactoryItem::UpdateConfig(const ExtraSpec& spec) {
    pelletFlavor = spec.pelletFlavor;
    baseDir = spec.baseDir;
    cabooseRotation = spec.cabooseRotation;
    pelletBadge->Show(pelletFlavor);
    // A new configuration also undoes the quarter turns made so far, since it faces baseDir again.
    Face(FacingOf(baseDir));
    SetStageCount(spec.stageCount);
}

void FactoryItem::SubclassClone(Item& clone) {
    auto& copy = dynamic_cast<FactoryItem&>(clone);
    copy.isDormant = isDormant;
    copy.shotCount = shotCount;
    // Quarter turns may have moved facing away from baseDir, so the copy takes the live side.
    copy.Face(facing);
    copy.ShowStage();
}

void FactoryItem::Face(Side side) {
    facing = side;
    spriteRenderer->SetRotation(RotationToward(side));
    spriteRenderer->SkipInterpolation();
}

void FactoryItem::ShowStage() {
    spriteRenderer->sprite = Sprite(isDormant ? "items/factory/dormant" : "items/factoryitem");
    stageSpriteRenderer->sprite = isDormant ? StageSprite("items/factory/stage") : Sprite();
    // The condition groups as (active or edit mode), so a dormant factory hides its rotation
    // marker during play.
    rotationMarker->Show(!isDormant || board->IsEditModeActive() ? cabooseRotation : "");
}

bool FactoryItem::IsZappable() const {
    return Item::IsZappable() && (isDormant || (!isZapAsyncing && !cooldown.IsCooling()));
}

void FactoryItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    ZapOwnSpotIfBeside(*this, {matchCol, matchRow}, ExtraSpec::kindName, std::move(done));
}

// An active factory takes no zap while it fires or cools, and such a zap is not counted as a shot.
void FactoryItem::SafetyWrappedZap(VoidDelegate done) {
    if (!isDormant && (isZapAsyncing || cooldown.IsCooling()))
        return done();
    ++stage;
    if (isDormant)
        return Charge(std::move(done));

    // Both are set before the squeeze begins, so a second zap during the animation is already
    // refused. The flag covers the shot itself; the cooldown can outlast it until PostMoveCallback
    // ends it.
    isZapAsyncing = true;
    cooldown.Start();
    // The count goes up first: the first shot gives 1 % 2 + 1 = 2, the second 2 % 2 + 1 = 1. So
    // the first shot differs from the start sound.
    board->PlaySoundFactoryItem(++shotCount % 2 + 1);
    PlaySqueezeAnimation([this, done] {
        Fire(Held([this, done] {
            done();
            isZapAsyncing = false;
        }));
    });
}

void FactoryItem::Charge(VoidDelegate done) {
    // The state flips before the squeeze but the picture after it, in ShowStage. The zap count
    // goes up here, once, on waking.
    if (IsSpent()) {
        isDormant = false;
        board->IncItemZapCount(this);
    }
    board->PlaySoundFactoryItem(isDormant ? chargeSound : startSound);
    PlaySqueezeAnimation([this, done] {
        ShowStage();
        done();
    });
}

void FactoryItem::Fire(VoidDelegate done) {
    const bool zaps = pelletFlavor.empty();
    MultiZapManager shot(board, this, pelletFlavor);
    shot.PreZapBracket(GetTargetSide(), 1, "slow",
                       zaps ? nullptr : MultiZapManager::PreZapIsSpotItemReplaceableOrAugmentable);
    shot.WhenPreZapDone([board = board, zaps, shot, done] {
        if (!zaps) {
            shot.ReplaceOrAugmentPelletItems();
            board->SetNeedMatch();
            return done();
        }
        board->ZapSpotItemList(shot.GetItemPosList(), [board, done] {
            board->SetNeedCascade();
            done();
        });
    });
}

void FactoryItem::SafetyWrappedCaboose(VoidDelegate done) {
    // The turn is drawn once, and facing changes when the turner is done, so a shot during the
    // turn still goes to the old side.
    const Side next = Turned(facing, DrawQuarterTurn(cabooseRotation));
    turner.TurnTo(spriteRenderer, RotationToward(next), [this, next, done] {
        facing = next;
        done();
    });
}

std::vector<FactoryItem::ExtraSpec> FactoryItem::GetLookSettings() {
    std::vector<ExtraSpec> looks;
    for (const char* side : {"up", "left", "down", "right"})
        looks.push_back({.stageCount = 5, .baseDir = side});
    return looks;
}

} // namespace flonk
