/*
 * Drives a blocker that drifts diagonally, loses layers to zaps and to pellets from zapped items
 * it wants, and now and then shows a glimpse of the wanted item. Init registers an unlocked ghost
 * with the board, then asks the board whether it is awake. A pellet that lands runs the same
 * SafetyWrappedZap as a direct zap, and the last layer ends in LoseLastLayer. While a pellet
 * flies, consumeInProgressCount and the spot's pre-zapping mark hold its place. Each update pulses
 * the glimpse if the ghost is awake, then lets WanderingItem start a scheduled drift.
 */
#include "items/blockers/GhostBlockerItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/PelletManager.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/WorldText.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr auto bodyPrefix = "items/ghost/body";
constexpr auto facePrefix = "items/ghost/face";
constexpr int lastLayerSound = 3;

// Now and again the ghost's half-seen face gives way to a glimpse of what it wants, which shrinks as it comes and
// goes. In seconds.
constexpr float targetItemBaseAlpha = 0.5f;
constexpr float targetItemFadeAlpha = 0;
// A pulse rises for 0.5 s and falls until 2 s, and the next one starts up to 0.5 s after that.
constexpr float targetItemFadeSplitDeltaTime = 0.5f;
constexpr float targetItemFadeDeltaTime = 2;
constexpr float targetItemFadeFudgeTime = 0.5f;
constexpr float targetItemBaseScale = 0.8f;
constexpr float targetItemFadeScale = 0.3f;
constexpr Vec2 targetItemPosition{0, 0.06f};

// In the editor it stands still, faintly over the face.
constexpr float targetItemEditAlpha = 0.4f;
constexpr float targetItemEditScale = 0.7f;
constexpr Vec2 seqTextPosition{-0.27f, 0.32f};

} // namespace

GhostBlockerItem::GhostBlockerItem() : Configurable("ghostblocker", ExtraSpec::kindName) {
    stageSpriteRenderer = AddPicture("stageSpriteRenderer", "items/ghost/face4", 1);
    targetItemSpriteRenderer = Add<SpriteRenderer>("targetItemSpriteRenderer", Sprite(), layers::items, 2);
    inactiveSpriteRenderer = AddPicture("inactiveSpriteRenderer", "items/ghost/dormant", 0);
}

ItemPortrait GhostBlockerItem::GetPortrait(const std::string& extra) {
    const unsigned stageCount = ParseExtraSpec(extra).stageCount;
    return ItemPortrait().Add(StageSpriteName(bodyPrefix, stageCount)).Add(StageSpriteName(facePrefix, stageCount));
}

void GhostBlockerItem::SubclassInit(const std::string& extra) {
    Configurable::SubclassInit(extra);
    // A locked ghost stays off the board's register, and the flag remembers it, so Unregister does
    // nothing for it later. Registering comes before the board is asked about this same ghost
    // below.
    isRegistered = !IsLocked();
    if (isRegistered)
        board->RegisterGhostBlocker(this);
    SetAwake(board->IsGhostBlockerActive(*this));
}

void GhostBlockerItem::UpdateConfig(const ExtraSpec& spec) {
    SetStageCount(spec.stageCount);
    SetWanderFactor(spec.floatFactor);
    SetTarget(spec.targetItemFlavor);
    activationSeq = spec.activationSeq;
    if (board->IsEditModeActive())
        ShowActivationSeq();
    InitTargetItemSprite();
}

GhostBlockerItemExtraSpec GhostBlockerItem::GetConfig() const {
    return {GetStageCount(), GetWanderFactor(), origTargetItemFlavor, activationSeq};
}

// A colour that is drawn from the level's has been scrambled already.
void GhostBlockerItem::SetTarget(const std::string& setting) {
    // Kept as given, so that GetConfig writes back the setting and not the colour drawn for play.
    origTargetItemFlavor = setting;
    const bool isColor = Board::IsBaseItemColor(setting);
    // A colour and an empty setting both mean a plain piece. In play, an empty setting gives
    // "symbol" with a colour drawn from the board, while "magnetitem" stays the flavour and gets
    // an empty colour.
    targetItemFlavor = isColor || setting.empty() ? "symbol" : setting;
    if (!IsInPlay(*this))
        targetItemColor = isColor ? setting : "random";
    else if (isColor)
        targetItemColor = board->GetColorScrambleMapping(setting);
    else
        targetItemColor = targetItemFlavor == "symbol" ? board->GetRandomItemColor() : "";
}

void GhostBlockerItem::SubclassClone(Item& clone) {
    auto& copy = dynamic_cast<GhostBlockerItem&>(clone);
    copy.targetItemFlavor = targetItemFlavor;
    copy.targetItemColor = targetItemColor;
    copy.InitTargetItemSprite();
    // Has to follow InitTargetItemSprite, which may set a random start time of its own. This way
    // the copy pulses in step with its source.
    copy.targetItemFadeStartTime = targetItemFadeStartTime;
}

void GhostBlockerItem::SubclassPreDestroy() {
    WanderingItem::SubclassPreDestroy();
    Unregister();
}

void GhostBlockerItem::Unregister() {
    // The flag is cleared as it is read, so LoseLastLayer and SubclassPreDestroy can both come
    // here and the board is told once.
    if (std::exchange(isRegistered, false))
        board->UnregisterGhostBlocker(this);
}

// The editor shows every ghost awake.
void GhostBlockerItem::SetAwake(bool awake) {
    isAwake = awake || board->IsEditModeActive();
    inactiveSpriteRenderer->SetActive(!isAwake);
    for (const Ref<SpriteRenderer>& part : {spriteRenderer, stageSpriteRenderer, targetItemSpriteRenderer})
        part->SetActive(isAwake);
    // These two calls also reset the transparencies, so outside the editor a ghost wakes with its
    // face showing and the glimpse hidden.
    ShowStage();
    InitTargetItemSprite();
}

bool GhostBlockerItem::Wants(const Item& item) const {
    return item.flavor == targetItemFlavor && (item.flavor != "symbol" || item.GetColor() == targetItemColor);
}

// The zapped item's own zap is not over until the ghost has lost its layer.
bool GhostBlockerItem::ConsumeZappedItem(Ref<Item> item, VoidDelegate done) {
    // Pellets in flight count as layers already lost. With a limit of 5 and stage 3, one pellet on
    // its way makes 4 and lets one more in; then the sum is 5 and further items are refused.
    if (stage + consumeInProgressCount >= stageLimit || !item.IsReadable() || !Wants(*item))
        return false;

    // The mark keeps the ghost in place for the pellet, since IsFreeToLeave refuses on a
    // pre-zapping spot. The callback holds this same spot, so the mark is cleared where it was
    // set.
    spot->SetIsPreZapping();
    ++consumeInProgressCount;
    PelletManager pellet(board, Held([this, heldSpot = spot, done] {
                             --consumeInProgressCount;
                             heldSpot->ClearIsPreZapping();
                             SafetyWrappedZap(done);
                         }));
    pellet.AddPellet(item->col, item->row, col, row, item->flavor, item->GetColor(), "normal", "fast");
    return true;
}

// Another zap may have finished it off while a pellet was on its way.
void GhostBlockerItem::SafetyWrappedZap(VoidDelegate done) {
    if (IsSpent() || IsGone())
        return done();
    // LoseLastLayer plays its own sound, so the last layer is left out here.
    if (!IsAtLastStage())
        PlayWanderSound();
    WanderingItem::SafetyWrappedZap(std::move(done));
}

// A pellet, unlike a zap, has not yet marked the ghost as lost, and nothing may move it from now on.
void GhostBlockerItem::LoseLastLayer(VoidDelegate done) {
    if (!IsQueuedForDestroy())
        SetIsQueuedForDestroy();
    Unregister();
    board->PlaySoundGhostBlockerItem(lastLayerSound);
    PlayZapAnimation(std::move(done));
}

CellList GhostBlockerItem::GetWanderSteps() const {
    // With an empty list, Wander stays put and calls done at once.
    return IsZapCombining() ? CellList{} : CellList{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
}

bool GhostBlockerItem::CanChangePlacesWith(const Item& other) const {
    return WanderingItem::CanChangePlacesWith(other) && other.flavor != "locktranslucent";
}

void GhostBlockerItem::PlayWanderSound() {
    // The upper bound is exclusive, so this picks 1 or 2 and leaves 3 to the last layer.
    board->PlaySoundGhostBlockerItem(Random::Int(1, lastLayerSound));
}

void GhostBlockerItem::ShowStage() {
    spriteRenderer->sprite = StageSprite(bodyPrefix);
    stageSpriteRenderer->sprite = StageSprite(facePrefix);
    stageSpriteRenderer->color = Color::White().WithAlpha(targetItemBaseAlpha);
}

void GhostBlockerItem::ShowActivationSeq() {
    if (!editorActivationSeqText) {
        editorActivationSeqText = Add<WorldText>("editorActivationSeqText", "", 0.32f, layers::itemOverlays, 30);
        editorActivationSeqText->SetPosition(seqTextPosition);
        editorActivationSeqText->outline = Color::Black();
    }
    editorActivationSeqText->SetText(activationSeq == 0 ? "" : std::to_string(activationSeq));
}

void GhostBlockerItem::InitTargetItemSprite() {
    const ItemThemeManager& theme = GameManager::GetItemThemeManager();
    SpriteRenderer& picture = *targetItemSpriteRenderer;
    picture.sprite = targetItemFlavor == "symbol" ? theme.GetActiveThemeItemColorSprite(targetItemColor)
                                                  : theme.GetActiveThemeItemFlavorSprite(targetItemFlavor);
    const bool isStill = board->IsEditModeActive();
    picture.color.a = isStill ? targetItemEditAlpha : targetItemFadeAlpha;
    picture.SetPosition(targetItemPosition);
    picture.SetScale(isStill ? targetItemEditScale : targetItemBaseScale);
    // The random delay keeps ghosts that appear together from pulsing as one. A start time of 0
    // means that no pulse was ever set, and SubclassUpdate then skips the fade.
    if (picture.sprite && !isStill)
        targetItemFadeStartTime = Time::Now() + Random::Float(0, targetItemFadeFudgeTime);
}

void GhostBlockerItem::SubclassUpdate() {
    if (isAwake && targetItemFadeStartTime != 0)
        PulseTarget();
    WanderingItem::SubclassUpdate();
}

void GhostBlockerItem::PulseTarget() {
    // Taken before the restart below, so the frame that ends a pulse still draws its end.
    const float t = static_cast<float>(Time::Now() - targetItemFadeStartTime);
    if (Time::HasPassed(targetItemFadeStartTime, targetItemFadeDeltaTime))
        targetItemFadeStartTime = Time::Now() + Random::Float(0, targetItemFadeFudgeTime);

    const float rise = InverseLerp(0, targetItemFadeSplitDeltaTime, t);
    const float fall = InverseLerp(targetItemFadeSplitDeltaTime, targetItemFadeDeltaTime, t);
    // At t = 0.5, rise is 1 and fall is 0, so the glimpse is full: the target's alpha is 0.5, the
    // face's is 0, and the scale is a quarter of the way from 0.8 to 0.3, at 0.675. During
    // "Squeeze" the face stays and the target is hidden.
    const float glimpse = IsAnimating("Squeeze") ? 0 : rise - fall;
    targetItemSpriteRenderer->color.a = Lerp(targetItemFadeAlpha, targetItemBaseAlpha, glimpse);
    stageSpriteRenderer->color.a = Lerp(targetItemBaseAlpha, targetItemFadeAlpha, glimpse);
    targetItemSpriteRenderer->SetScale(Lerp(targetItemBaseScale, targetItemFadeScale, t / targetItemFadeDeltaTime));
}

} // namespace flonk
