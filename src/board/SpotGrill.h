#pragma once

#include "board/SpotExtraSpec.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace flonk {

class Animator;
class Item;
class Spot;
class SpriteRenderer;

// The grill over a spot, of the kind that the spot's flavour names. It loses one stage to each zap. Items fall
// through a "grillcascade", a "grillnocascade" holds its item, and a "grilltogglecascade" swivels from one to the
// other after every move.
class SpotGrill : public Node {
public:
    static constexpr int stageCount = 9;

    static bool IsGrillFlavor(const std::string& flavor);

    // The picture of a grill at rest; none for a count of stages that no grill has.
    static Sprite GetSprite(bool isSwivel, bool isOpen, unsigned remainingStages);

    explicit SpotGrill(Ref<Spot> spot);

    // Takes on the spot's present flavour. A swivel grill starts open.
    void Adopt(unsigned newGrillId);
    void ApplySettings(const SpotExtraSpec& settings);
    SpotExtraSpec GetSettings() const;

    unsigned GetId() const { return grillId; }
    int GetStage() const { return grillStage; }
    int GetRemainingStages() const { return stageCount - grillStage; }
    const std::string& GetToggleInitCascade() const { return grillToggleInitCascade; }
    bool IsSwivel() const { return isSwivel; }
    bool IsOpen() const { return canCascade; }

    void Wear(VoidDelegate doneCallback);
    void Turn(VoidDelegate doneCallback);
    void LendPictureTo(Item& rider);

    void OnFixedStep() override;

private:
    void ShowStage();
    void PlaySqueezeAnimation(VoidDelegate doneCallback);
    void EndSqueeze();
    void BreakUp();
    void EndTurn();

    Ref<Spot> spot;
    Ref<SpriteRenderer> grillBaseSpriteRenderer; // the slats of a swivel grill, while they turn
    Ref<SpriteRenderer> grillSpriteRenderer;
    Ref<Animator> grillSpriteAnimator;

    unsigned grillId = 0;
    int grillStage = 4; // 0 is the strongest
    bool isSwivel = false;
    bool canCascade = false;
    std::string grillToggleInitCascade;

    bool isSqueezing = false;
    VoidDelegate squeezeAnimationCallback;
    bool isCaboosing = false;
    float cabooseTargetRotation = 0;
    VoidDelegate cabooseDoneCallback;
};

} // namespace flonk
