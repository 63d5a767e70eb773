/*
 * Charges the gun bar by bar and fires when the last one is full. A zapped item of the right
 * colour or a zap of the gun goes through FillBarBegin, FillBarEnd, Fire and DoneFiring, and the
 * done callback is handed along so that whoever started the zap can wait for the shot. Two
 * counters share the work: pendBar rises when a charge sets out and fillBar when it lands, so
 * fillBar never passes pendBar. After a shot the gun either empties both or, with its stages
 * spent, leaves the board.
 */
#include "items/devices/ZapFillGunItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/PelletManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/devices/GunShot.h"

namespace flonk {

void ZapFillGunItem::SubclassInit(const std::string& extra) {
    const bool isNewInEditor = extra.empty() && board->IsEditModeActive();
    UpdateConfig(isNewInEditor ? ExtraSpec{.fillItemColors = "red"} : ParseExtraSpec(extra));
    if (IsLocked())
        return;
    board->RegisterZapFillGun(this);
    // UpdateConfig has already drawn the gun, but IsAwake asks the board about it, so it is drawn
    // again once it is registered.
    UpdateSprites();
}

void ZapFillGunItem::SubclassPreDestroy() {
    if (!IsLocked())
        board->UnregisterZapFillGun(this);
}

void ZapFillGunItem::UpdateConfig(const ExtraSpec& spec) {
    fillItemColors = ParseFillColors(spec.fillItemColors, *board, board->GetRandomChargingColor(this));
    triggerSide = spec.triggerSide.empty() ? "bottom" : spec.triggerSide;
    pelletFlavor = spec.pelletFlavor;
    activationSeq = spec.activationSeq;
    cabooseRotation = spec.cabooseRotation;

    targetSide = FindSide(sideNames, triggerSide, Side::Bottom);
    SetStageCount(spec.stageCount);
    // Comes last because it redraws from the fields set above. It also empties the bars, so new
    // settings cost a gun its charge.
    ResetBarSprites();
}

ZapFillGunItemExtraSpec ZapFillGunItem::GetConfig() const {
    // The values go by position and must keep the field order of the struct; two swapped strings
    // would still compile. The side is the one configured, not the one a caboose has since turned
    // to.
    return {JoinFillColors(fillItemColors), GetStageCount(), triggerSide, pelletFlavor, activationSeq, cabooseRotation};
}

void ZapFillGunItem::SubclassClone(Item& clone) {
    StagedItem::SubclassClone(clone);
    auto& copy = static_cast<ZapFillGunItem&>(clone);
    copy.fillItemColors = fillItemColors;
    copy.randomBarColor = randomBarColor;
    copy.pendBar = pendBar;
    copy.fillBar = fillBar;
    copy.targetSide = targetSide;
    copy.UpdateSprites();
}

bool ZapFillGunItem::IsAwake() const {
    return board->IsEditModeActive() || board->IsZapFillGunActive(*this);
}

void ZapFillGunItem::TransitionToActive() {
    ResetBarSprites();
}

std::string ZapFillGunItem::GetBarColor(unsigned bar) const {
    if (bar >= fillItemColors.size())
        return {};
    // All "random" bars share one drawn colour, so they want the same until the next reset.
    return fillItemColors[bar] == "random" ? randomBarColor : fillItemColors[bar];
}

void ZapFillGunItem::ResetBarSprites() {
    pendBar = fillBar = 0;
    randomBarColor = board->IsEditModeActive() ? "random" : board->GetRandomChargingColor(this);
    UpdateSprites();
}

bool ZapFillGunItem::ConsumeZappedItem(Ref<Item> item, VoidDelegate done) {
    // Compares with pendBar, not fillBar: with two bars full and a third charge in flight, the
    // next item must suit bar index 3. A refusal leaves done uncalled.
    if (pendBar >= maxBars || item->GetColor() != GetBarColor(pendBar))
        return false;
    FillBarBegin(item, std::move(done));
    return true;
}

void ZapFillGunItem::SafetyWrappedZap(VoidDelegate done) {
    FillBarBegin(nullptr, std::move(done));
}

// A zapped item comes flying in to fill the bar; a zap of the gun itself fills it at once.
void ZapFillGunItem::FillBarBegin(Ref<Item> item, VoidDelegate done) {
    if (pendBar >= maxBars)
        return done();
    ++pendBar;
    if (!item)
        return FillBarEnd(std::move(done));

    spot->SetIsPreZapping();
    // The spot is captured by itself, so the mark comes off the spot that got it, wherever the gun
    // is by then.
    PelletManager charge(board, Held([this, heldSpot = spot, done] {
                             heldSpot->ClearIsPreZapping();
                             FillBarEnd(done);
                         }));
    charge.AddPellet(item->col, item->row, spot->GetCol(), spot->GetRow(), item->flavor, item->GetColor(), "normal",
                     "fast");
}

void ZapFillGunItem::FillBarEnd(VoidDelegate done) {
    // The gun may have gone while the charge flew; done must still run or the waiting zap would
    // never end.
    if (IsGone())
        return done();
    if (fillBar >= maxBars) {
        Log("ZapFillGun.FillBarEnd called with invalid fillbar {}", fillBar);
        return done();
    }
    ++fillBar;
    UpdateSprites();
    board->PlaySoundZapFillGunCharge();
    if (fillBar == maxBars && !board->IsEndLevelInProgress())
        Fire(std::move(done));
    else
        done();
}

void ZapFillGunItem::Fire(VoidDelegate done) {
    UpdateTriggerSprite(true);
    FireGunShot(*this, targetSide, pelletFlavor,
                {.onSpent = Held([this, done] {
                     DoneFiring();
                     board->SetNeedCascade();
                     done();
                 }),
                 .onCalledOff = done});
}

void ZapFillGunItem::DoneFiring() {
    if (IsGone())
        return;
    UpdateTriggerSprite(false);
    // The stage moves on before IsSpent is asked, since both the removal and the score of 1000
    // depend on it. A gun without stages just empties its bars.
    if (IsStaged())
        SetStage(stage + 1);
    if (!IsSpent())
        return ResetBarSprites();

    board->IncScore(GetZapScoreValue());
    board->IncItemZapCount(this);
    RemoveFromBoard();
}

void ZapFillGunItem::SafetyWrappedCaboose(VoidDelegate done) {
    // The new side counts at once, while the picture is still turning toward it.
    targetSide = Turned(targetSide, DrawQuarterTurn(cabooseRotation));
    turner.TurnTo(baseSpriteRenderer, AngleFromBottom(targetSide), std::move(done));
}

void ZapFillGunItem::SubclassUpdate() {
    if (turner.IsTurning()) {
        turner.Update();
        KeepMarksUpright();
    }
    if (!board->IsEditModeActive())
        PulseBars();
}

std::vector<ZapFillGunItem::ExtraSpec> ZapFillGunItem::GetLookSettings() {
    std::vector<ExtraSpec> looks;
    for (const char* side : {"bottom", "top", "left", "right"})
        looks.push_back({.triggerSide = side});
    std::string everyColor;
    for (const std::string& color : Board::GetBaseItemColors()) {
        looks.push_back({.fillItemColors = color});
        everyColor += (everyColor.empty() ? "" : ",") + color;
    }
    looks.push_back({.fillItemColors = everyColor});
    return looks;
}

} // namespace flonk
