#pragma once

#include "board/Cell.h"
#include "engine/base/Color.h"
#include "engine/physics/PhysicsBody.h"

namespace flonk {

class MiniGame3;
class MiniGame3Prize;

// A brick, which one hit of the ball breaks. The bricks of a board vary a little around one hue.
class MiniGame3Brick : public PhysicsBody {
public:
    static constexpr Vec2 size{1.548f, 0.595f};
    static int DrawBrickBaseHue();

    MiniGame3Brick(Ref<MiniGame3> miniGame, Cell boardPos, int brickBaseHue);

    Cell GetBoardPos() const { return boardPos; }
    Ref<MiniGame3Prize> GetPrize() const { return prize; }
    void SetPrize(Ref<MiniGame3Prize> hiddenPrize) { prize = hiddenPrize; }

    void OnContact(Ref<PhysicsBody> other) override;

private:
    Ref<MiniGame3> miniGame;
    Cell boardPos;
    Ref<MiniGame3Prize> prize;
};

} // namespace flonk
