#pragma once

#include "arcade/frame/MiniGame.h"

namespace flonk {

class MiniGame1CellItem;
class MiniGame1Enemy;
class PhysicsBody;
struct MiniGame1LevelDataSO;

// Space bugs. The prizes lie in a honeycomb at the top, bugs carry them off, and a zapper at the bottom fires where
// the player points. What is left after thirty seconds is won; losing the last prize ends the play at once.
class MiniGame1 : public MiniGame {
public:
    MiniGame1();

    void ShotTrigger(Ref<PhysicsBody> other);
    void EnemyEscape(Ref<MiniGame1Enemy> enemy);
    void PlaySoundEnemyGrab() { PlaySound("mg1EnemyGrab"); }

    // The prizes that are still on the field, carried ones too.
    const std::vector<Ref<MiniGame1CellItem>>& GetCellItems() const { return cellItems; }
    std::size_t GetCellCount() const { return cellCount; }

private:
    void InitPlay(const std::string& miniGameConfig) override;
    void UpdateControl() override { UpdateZapper(); }
    void UpdatePlay() override;
    bool IsLost() const override { return cellItems.empty(); }
    void EndLevel() override;

    void InitCells(const MiniGame1LevelDataSO& levelData);
    void UpdateZapper();
    void UpdateShots();
    void UpdateEnemies();
    void PlaySoundZapperShot() { PlaySound("mg1ZapperShot"); }
    void PlaySoundEnemyHit();

    Ref<Node> zapperBase;
    Ref<Node> barrel;
    std::size_t cellCount = 0;
    std::vector<Ref<MiniGame1CellItem>> cellItems;
    std::vector<Ref<MiniGame1CellItem>> untargetedCellItems;
    double shotFireTime = 0;
    double enemySpawnTime = 0;
};

} // namespace flonk
