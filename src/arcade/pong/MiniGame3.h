#pragma once

#include <map>

#include "arcade/frame/MiniGame.h"
#include "board/Cell.h"

namespace flonk {

class MiniGame3Ball;
class MiniGame3Brick;
class MiniGame3Prize;
class PhysicsBody;

// Brick pong. A paddle in the middle keeps a ball going between two walls of bricks. Seven prizes hide behind two,
// four or six bricks each, the rarer behind more, and those that are laid bare are won.
class MiniGame3 : public MiniGame {
public:
    MiniGame3();

    void BrickTrigger(Ref<MiniGame3Brick> brick, Ref<PhysicsBody> other);
    void PlaySoundBallHit() { PlaySound("mg1ZapperShot"); }

private:
    using Bricks = std::map<Cell, Ref<MiniGame3Brick>>;

    void InitPlay(const std::string& miniGameConfig) override;
    void UpdateControl() override;
    void BeginPlay() override;
    void EndLevel() override;

    void InitPaddle();
    // The bricks of that layout, and the prizes behind them.
    void InitBoard(int levelNumber);
    Bricks InitBricks(int levelNumber);
    void InitPrizes(Bricks unclaimed);
    void UpdatePaddle();
    void PlaySoundBrickHit() { PlaySound("itemThump"); }
    void PlaySoundPrizeReveal() { PlaySound("celebrate"); }

    Ref<PhysicsBody> paddle;
    Ref<MiniGame3Ball> ball;
    std::vector<Ref<MiniGame3Prize>> prizes;
};

} // namespace flonk
