#pragma once

#include "arcade/frame/MiniGame.h"

namespace flonk {

class MiniGame4Prize;
class MiniGame4Skier;
class PhysicsBody;

// Downhill ski. Seven prizes and fourteen decoys lie covered among more and more trees, the rarer prizes further
// down. A prize is won each time that the skier runs over it.
class MiniGame4 : public MiniGame {
public:
    MiniGame4();

private:
    void InitPlay(const std::string& miniGameConfig) override;
    void UpdatePlay() override;
    void EndLevel() override;

    void InitSkier();
    void InitPrizes();
    void InitTrees();
    void AddTree();
    void UpdateSkier();
    void UpdateTrees();
    void PrizeTrigger(MiniGame4Prize& marker);
    void TreeTrigger(PhysicsBody& tree);
    void PlaySoundPrizeHit();
    void PlaySoundTreeHit();

    Ref<MiniGame4Skier> skier;
    PrizeNames collectedPrizeNames;
    double treeSpawnTime = 0;
};

} // namespace flonk
