/*
 * Runs the space bugs play on top of MiniGame's countdown and clock. InitPlay loads a level and
 * lays out its cells and prizes; from then on UpdatePlay fires shots and sends in bugs. Two lists
 * share the prizes: cellItems has those still on the field, untargetedCellItems those that no bug
 * is after. A new bug takes its target from the second list, a hit puts the prize back there, and
 * an escape erases it from the first.
 */
#include "arcade/bugs/MiniGame1.h"

#include <algorithm>

#include "arcade/bugs/MiniGame1CellItem.h"
#include "arcade/bugs/MiniGame1Enemy.h"
#include "arcade/bugs/MiniGame1ZapperShot.h"
#include "arcade/frame/MiniGameReadoutUI.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Resources.h"
#include "foundation/SortingLayers.h"

namespace flonk {

// A cell of the honeycomb: hexZ is its row, hexX its place along the row.
struct HexPosSpec {
    int hexX = 0;
    int hexZ = 0;

    void Fields(FieldVisitor& field) {
        field("hexX", hexX);
        field("hexZ", hexZ);
    }

    // Row 0 is the top one, and odd rows are shifted by half a cell.
    Vec2 Place() const {
        // The height grows with hexZ, so rows below the top one have negative numbers. Integer
        // division drops the half: row -3 gives -1.5 + hexX + 1, half a cell to the left, at
        // height 5 - 2.835 = 2.165, while row -2 gives -1 + hexX + 1, which is hexX itself.
        constexpr float cellWidth = 1.091192f, rowHeight = 0.945f, topRowY = 5;
        return {(0.5f * hexZ + hexX - hexZ / 2) * cellWidth, topRowY + hexZ * rowHeight};
    }
};

struct MiniGame1LevelDataSO {
    std::vector<HexPosSpec> cellHexPosList;

    void Fields(FieldVisitor& field) { field("cellHexPosList", cellHexPosList); }
};

namespace {

constexpr Vec2 zapperPos{0, -5.3f};
constexpr float barrelLength = 0.75f;
constexpr float shotFireDeltaTime = 0.6f;
constexpr float shotLifeSpan = 1.5f;
constexpr float shotSpeed = 500;
constexpr float enemySpawnMinDeltaTime = 0.25f;
constexpr float enemySpawnMaxDeltaTime = 1.5f;

MiniGameTexts Texts() {
    return {.title = "space bugs minigame!",
            .instructions = {"at the top are your prizes",
                             "at the bottom is your zapper, move the mouse to aim (it fires automatically)",
                             "space bugs will try to steal your prizes --",
                             "zap them and save as many prizes as you can!"},
            .onePrize = {"good zapping!", "you saved 1 prize from the space bugs:"},
            .somePrizes = {"great zapping!", "you saved 2 prizes from the space bugs:"},
            .allPrizes = {"awesome zapping!", "you saved all 2 prizes from the space bugs:"},
            .defeat = "rats, you didn't save any prizes from the space bugs"};
}

// A random name is built from the number of resources in the folder, so the levels must be
// numbered from 1 without gaps: with five of them, level1 to level5 can come up.
MiniGame1LevelDataSO LoadLevelData(std::string name) {
    const std::string folder = "MiniGame1 Levels";
    if (name.empty() || name == "random")
        name = fmt::format("level{}", Random::Index(Resources::List(folder).size()) + 1);

    // A level that can't be loaded is replaced by level1. If that fails too, the level has no
    // cells, and the play is lost at its first check.
    for (const std::string& candidate : {name, std::string("level1")}) {
        if (const auto levelData = Resources::Load<MiniGame1LevelDataSO>(folder + "/" + candidate))
            return *levelData;
        Log("MiniGame.LoadLevelData failed to load resource {}", candidate);
    }
    return {};
}

} // namespace

MiniGame1::MiniGame1()
    : MiniGame({1,
                "minigame1leveltry",
                Texts(),
                {.ground = {Color::Hex(0x0c0a2e), Color::Hex(0x3a1f78)},
                 .fleck = Sprite("arcade/spark"),
                 .fleckCount = 90,
                 .drift = 0.15f,
                 .twinkle = 0.7f}}) {
    readoutUI->infoPanel->SetPosition({0, -110});
    zapperBase = Add<SpriteRenderer>("zapperBase", Sprite("arcade/zapperbase"), layers::items, 2);
    zapperBase->SetPosition(zapperPos);
    // A child of the base, so its position is an offset from zapperPos. UpdateShots relies on
    // that.
    barrel = zapperBase->Add<SpriteRenderer>("barrel", Sprite("arcade/zapperbarrel"), layers::items, 1);
}

void MiniGame1::InitPlay(const std::string& miniGameConfig) {
    // Zero has long passed, so the first shot and the first bug are due as soon as play begins.
    shotFireTime = enemySpawnTime = 0;
    UpdateZapper();
    InitCells(LoadLevelData(miniGameConfig));
}

void MiniGame1::InitCells(const MiniGame1LevelDataSO& levelData) {
    // Counts cells, not prizes placed. EndLevel compares the saved prizes with it to tell whether
    // all were won.
    cellCount = levelData.cellHexPosList.size();
    cellItems.clear();
    const PrizeNames prizeNames = DrawPrizes(static_cast<int>(cellCount));
    for (const HexPosSpec& hex : levelData.cellHexPosList) {
        pieces->Add<SpriteRenderer>("cell", Sprite("arcade/cell"), layers::boardPanel)->SetPosition(hex.Place());
        // The size of cellItems doubles as the index of the next prize name. When the names run
        // out, the remaining cells stay empty.
        if (cellItems.size() < prizeNames.size())
            cellItems.push_back(pieces->Add<MiniGame1CellItem>("cellItem", prizeNames[cellItems.size()], hex.Place()));
        else
            Log("MiniGame.InitCells emptied the cell item pool");
    }
    // A copy, so that bugs can take from it while cellItems keeps the prizes they are after.
    untargetedCellItems = cellItems;
}

void MiniGame1::UpdateZapper() {
    // The barrel sits on the line from the base to the pointer. Its picture points up when
    // unrotated, hence the 90 degrees: a pointer straight above gives heading 90 and rotation 0.
    const float heading = AngleOf(PointerPosition() - zapperPos);
    barrel->SetPosition(Direction(heading) * barrelLength);
    barrel->SetRotation(heading - 90);
}

void MiniGame1::UpdatePlay() {
    UpdateShots();
    UpdateEnemies();
}

void MiniGame1::UpdateShots() {
    if (!IsDue(shotFireTime, shotFireDeltaTime, shotFireDeltaTime))
        return;
    const auto shot = pieces->Add<MiniGame1ZapperShot>("shot", this, "blue");
    shot->SetPosition(zapperPos + barrel->Position());
    shot->SetRotation(barrel->Rotation());
    // The barrel's offset from the base points where the player aims, so it gives the direction of
    // fire.
    shot->Push(Normalized(barrel->Position()) * shotSpeed);
    shot->CallAfter("Destroy", shotLifeSpan, [shot] { shot->Destroy(); });
    PlaySoundZapperShot();
}

void MiniGame1::UpdateEnemies() {
    // The timer is asked first, so it restarts even when no prize is free; a prize dropped just
    // afterwards waits for the next turn.
    if (IsDue(enemySpawnTime, enemySpawnMinDeltaTime, enemySpawnMaxDeltaTime) && !untargetedCellItems.empty())
        pieces->Add<MiniGame1Enemy>("enemy", Random::Take(untargetedCellItems), this);
}

// A shot reports whatever it touched, and only bugs matter here. A bug without a prize still makes
// the sound, but has nothing to give back.
void MiniGame1::ShotTrigger(Ref<PhysicsBody> other) {
    const auto enemy = other.As<MiniGame1Enemy>();
    if (!enemy)
        return;
    PlaySoundEnemyHit();
    const auto cellItem = enemy->GetCellItem();
    if (!cellItem)
        return;
    // The prize was fetched beforehand, because this empties the bug's reference to it.
    enemy->ClearCellItem();
    // A prize that is free twice would draw two bugs at once.
    if (std::ranges::find(cellItems, cellItem) == cellItems.end())
        Log("MiniGame.ShotTrigger invalid cellItem {}", cellItem->Name());
    else if (std::ranges::find(untargetedCellItems, cellItem) != untargetedCellItems.end())
        Log("MiniGame.ShotTrigger cellItem already untargeted {}", cellItem->Name());
    else
        untargetedCellItems.push_back(cellItem);
}

void MiniGame1::PlaySoundEnemyHit() {
    PlaySound(Random::Chance(0.5f) ? "mg1EnemyHit1" : "mg1EnemyHit2");
}

void MiniGame1::EnemyEscape(Ref<MiniGame1Enemy> enemy) {
    // A prize that the bug still holds is its child, and goes with it.
    if (const auto cellItem = enemy->GetCellItem(); cellItem && std::erase(cellItems, cellItem) == 0)
        Log("MiniGame.EnemyEscape invalid cellItem {}", cellItem->Name());
    enemy->Destroy();
}

void MiniGame1::EndLevel() {
    if (IsLost())
        return Defeat();

    PrizeNames prizeNames;
    // A prize that a bug is still carrying counts as saved, since only an escape takes it out of
    // cellItems. The bugs let go in their next step.
    for (const Ref<MiniGame1CellItem>& cellItem : cellItems) {
        cellItem->SetReturnToBase();
        prizeNames.push_back(cellItem->GetPrizeName());
    }
    Victory(prizeNames, prizeNames.size() == cellCount);
    LogResult(prizeNames);
}

} // namespace flonk
