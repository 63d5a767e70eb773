#pragma once

#include "engine/physics/PhysicsBody.h"
#include "foundation/utils/MathPath.h"

namespace flonk {

class MiniGame1;
class MiniGame1CellItem;
class SpriteRenderer;

// A space bug. It swerves in from a side, makes for its prize, grabs it and leaves. A hit makes it let go.
class MiniGame1Enemy : public PhysicsBody {
public:
    MiniGame1Enemy(Ref<MiniGame1CellItem> cellItem, Ref<MiniGame1> miniGame);

    // The prize that it is after, or carries.
    Ref<MiniGame1CellItem> GetCellItem() const { return cellItem; }

    // It has been hit: it leaves the prize where that is, shakes, and flees.
    void ClearCellItem();

    void OnFixedStep() override;

private:
    enum class Action { Distract, Seek, Acquire, Shake, Escape };

    void Begin(Action next);
    bool StartTimer(float seconds);
    bool StepToward(Vec2 point);
    void LetGo();

    Ref<SpriteRenderer> spriteRenderer;
    Ref<MiniGame1CellItem> cellItem;
    Ref<MiniGame1> miniGame;
    Vec2 targetPos;
    Vec2 endPos;
    MathPathBezierCubic path{{}, {}, {}, {}};
    Action action = Action::Distract;
    double actionEndTime = 0; // 0 until the action's first step
};

} // namespace flonk
