/*
 * Wears down, turns and draws the grill of one spot. Adopt reads the kind from the spot's flavour
 * and ApplySettings then sets the stage and the side; it must come second, since Adopt resets the
 * side. Wear and Turn finish later: a squeeze ends through the animator, a turn through
 * OnFixedStep, and both then run the caller's callback. The stage, the side and the turning mark
 * are the shared state from which ShowStage picks the picture.
 */
#include "board/SpotGrill.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float minTurnSpeed = 3;
constexpr float maxTurnSpeed = 9;
constexpr float turnTolerance = 4;

// The wobble is 0 at both ends, so the grill starts and ends at its own size. At t = 1/6 it is
// 0.16 * 5/6, about 0.13: the picture is 1.13 wide and 0.87 high.
Pose SqueezePose(float t) {
    const float wobble = 0.16f * std::sin(3 * pi * t) * (1 - t);
    return {.scale = {1 + wobble, 1 - wobble}};
}

constexpr AnimationState grillAnimations[] = {{"Squeeze", 0.3f, SqueezePose, "squeezedone"}};

Sprite GrillSprite(bool isSwivel, bool isOpen, bool isTurning, int stage) {
    const char* plainKind = isOpen ? "grill" : "lock";
    const char* swivelKind = isOpen ? "swivelOpen" : "swivelClosed";
    return Sprite(
        fmt::format("board/grills/{}{}{}", isSwivel ? swivelKind : plainKind, isTurning ? "Turning" : "", stage));
}

} // namespace

Sprite SpotGrill::GetSprite(bool isSwivel, bool isOpen, unsigned remainingStages) {
    if (remainingStages == 0 || remainingStages > stageCount)
        return {};
    return GrillSprite(isSwivel, isOpen, false, stageCount - static_cast<int>(remainingStages));
}

bool SpotGrill::IsGrillFlavor(const std::string& flavor) {
    return flavor == "grillcascade" || flavor == "grillnocascade" || flavor == "grilltogglecascade";
}

SpotGrill::SpotGrill(Ref<Spot> spot) : spot(std::move(spot)) {
    grillBaseSpriteRenderer = Add<SpriteRenderer>("grillBaseSpriteRenderer", Sprite(), layers::spotOverlays, 0);
    grillSpriteRenderer = Add<SpriteRenderer>("grillSpriteRenderer", Sprite(), layers::spotOverlays, 1);
    grillSpriteAnimator = grillSpriteRenderer->Add<Animator>("grillSpriteAnimator", grillAnimations,
                                                             WhileAlive([this](std::string_view) { EndSqueeze(); }));
    SetStepping(false);
}

void SpotGrill::Adopt(unsigned newGrillId) {
    grillId = newGrillId != 0 ? newGrillId : spot->GetBoard()->GetNextId();
    isSwivel = spot->GetFlavor() == "grilltogglecascade";
    canCascade = spot->GetFlavor() != "grillnocascade";
    ShowStage();
}

void SpotGrill::ApplySettings(const SpotExtraSpec& settings) {
    // The settings count the stages left, grillStage those gone: 5 left gives stage 4, and 0 left
    // gives 9, a grill worn out. A count above 9 leaves the stage as it was.
    if (settings.grillStageCount <= stageCount)
        grillStage = stageCount - static_cast<int>(settings.grillStageCount);
    grillToggleInitCascade = settings.grillToggleInitCascade;

    if (isSwivel) {
        const std::string& start = settings.grillToggleInitCascade;
        if (start == "random")
            canCascade = spot->GetBoard()->IsEditModeActive() || Random::Int(0, 2) == 1;
        else
            canCascade = start == "cascade" || start == "randomcascade";
        // The side caught by GetSettings is used once and "random" is kept, so a later GetSettings
        // can add the side of that time.
        if (start == "randomcascade" || start == "randomnocascade")
            grillToggleInitCascade = "random";
    }
    ShowStage();
}

// In play the settings describe the grill as it stands, so that it arrives unchanged after a shift.
SpotExtraSpec SpotGrill::GetSettings() const {
    SpotExtraSpec settings{static_cast<unsigned>(GetRemainingStages())};
    if (!isSwivel)
        return settings;
    if (spot->GetBoard()->IsEditModeActive()) {
        settings.grillToggleInitCascade = grillToggleInitCascade;
    } else {
        settings.grillToggleInitCascade = grillToggleInitCascade == "random" ? "random" : "";
        settings.grillToggleInitCascade += canCascade ? "cascade" : "nocascade";
    }
    return settings;
}

void SpotGrill::ShowStage() {
    if (GetRemainingStages() <= 0) {
        grillSpriteRenderer->sprite = {};
        return;
    }
    grillSpriteRenderer->sprite = GrillSprite(isSwivel, canCascade, isCaboosing, grillStage);
}

void SpotGrill::LendPictureTo(Item& rider) {
    if (GetRemainingStages() <= 0)
        return;
    rider.SetAdornSprite(grillSpriteRenderer);
    grillSpriteRenderer->sprite = {};
}

// The stage is taken at once, not after the squeeze. From stage 8 it goes to 9, and a further call
// during that squeeze finds nothing left and runs its callback straight away.
void SpotGrill::Wear(VoidDelegate doneCallback) {
    if (GetRemainingStages() <= 0) {
        Log("Spot.OnItemZap grill overcount blocked {}, {} {} {}", spot->GetCol(), spot->GetRow(), grillStage,
            grillSpriteRenderer->sprite ? "True" : "False");
        doneCallback();
        return;
    }

    // The last stage stays up until its squeeze is over.
    ++grillStage;
    const bool isWornOut = GetRemainingStages() == 0;
    if (!isWornOut)
        ShowStage();
    PlaySqueezeAnimation([this, isWornOut, doneCallback] {
        if (isWornOut)
            BreakUp();
        doneCallback();
    });
}

void SpotGrill::PlaySqueezeAnimation(VoidDelegate doneCallback) {
    // The callback of an interrupted squeeze may start yet another.
    while (isSqueezing)
        EndSqueeze();
    isSqueezing = true;
    squeezeAnimationCallback = std::move(doneCallback);
    spot->SetIsPreZapping();
    grillSpriteAnimator->SetSpeed(GameManager::GetSpeed());
    grillSpriteAnimator->Play("Squeeze");
}

// Both the animator and a new squeeze end up here; the flag lets each squeeze end once, so its
// hold on the spot is released once.
void SpotGrill::EndSqueeze() {
    if (!std::exchange(isSqueezing, false))
        return;
    spot->ClearIsPreZapping();
    std::exchange(squeezeAnimationCallback, {})();
}

void SpotGrill::BreakUp() {
    ShowStage();
    spot->GetBoard()->IncZapCount(spot->GetFlavor());
    // A closed grill held its item, which can now fall; an open one held nothing back.
    if (!canCascade)
        spot->GetBoard()->SetNeedCascade();
}

void SpotGrill::Turn(VoidDelegate doneCallback) {
    if (isCaboosing) {
        Log("***Spot.Caboose already caboosing {}, {} {}", spot->GetCol(), spot->GetRow(), spot->GetFlavor());
        doneCallback();
        return;
    }
    isCaboosing = true;
    cabooseDoneCallback = std::move(doneCallback);

    // Open is 0 and closed is 90, and the way round is left to chance: a closed grill ends at 180
    // or 0.
    const float startRotation = canCascade ? 0 : 90;
    cabooseTargetRotation = startRotation + (Random::Float() > 0.5f ? 90 : -90);
    grillBaseSpriteRenderer->SetRotation(startRotation);
    grillBaseSpriteRenderer->SkipInterpolation();
    // A worn-out grill turns unseen, so its side still changes and the callback still comes.
    if (GetRemainingStages() > 0) {
        grillBaseSpriteRenderer->sprite = Sprite("board/grills/swivelBase");
        ShowStage();
    }
    SetStepping(true);
}

void SpotGrill::OnFixedStep() {
    if (GameManager::IsGamePaused())
        return;
    const float angleLeft = cabooseTargetRotation - grillBaseSpriteRenderer->Rotation();
    if (std::abs(angleLeft) <= turnTolerance) {
        EndTurn();
        return;
    }
    const float turnSpeed = minTurnSpeed + GameManager::GetSpeed() * (maxTurnSpeed - minTurnSpeed);
    // Each step covers a share of the angle left, so the turn slows down and would only creep up
    // to its target; turnTolerance ends it.
    grillBaseSpriteRenderer->Rotate(angleLeft * turnSpeed * Time::fixedStep);
}

// The turning mark is cleared and the side flipped before ShowStage, which reads both. The
// callback comes last, when a new Turn can start.
void SpotGrill::EndTurn() {
    SetStepping(false);
    isCaboosing = false;
    canCascade = !canCascade;
    grillBaseSpriteRenderer->sprite = {};
    if (GetRemainingStages() > 0)
        ShowStage();
    if (canCascade)
        spot->GetBoard()->SetNeedCascade();
    std::exchange(cabooseDoneCallback, {})();
}

} // namespace flonk
