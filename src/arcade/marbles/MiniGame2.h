#pragma once

#include "arcade/frame/MiniGame.h"

namespace flonk {

class MiniGame2Marble;
class PhysicsBody;

// Marble catch. Ten prizes fall as marbles, rocks are aimed at the player's bucket, and what rests in the bucket
// after thirty seconds is won.
class MiniGame2 : public MiniGame {
public:
    MiniGame2();

    // The marble has left the field.
    void MarbleTrigger(Ref<MiniGame2Marble> marble);

private:
    void InitPlay(const std::string& miniGameConfig) override;
    void UpdateControl() override;
    void UpdatePlay() override;
    void EndLevel() override;

    void InitBucket();
    void InitMarbles();
    void InitRocks();
    void UpdateBucket();
    void UpdateMarbles();
    void UpdateRocks();
    void PlaySoundMarbleDrop() { PlaySound("mg1ZapperShot"); }
    void PlaySoundRockDrop() { PlaySound("mg1ZapperShot"); }
    bool IsCaught(const MiniGame2Marble& marble) const;

    Ref<PhysicsBody> bucket;
    PrizeNames marblePrizeNames; // waiting to fall
    std::vector<Ref<MiniGame2Marble>> marbles;
    Ref<Node> rocks;
    double marbleSpawnTime = 0;
    double rockSpawnTime = 0;
};

} // namespace flonk
