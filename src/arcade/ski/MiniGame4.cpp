/*
 * Runs a slope on which the skier collects prizes by running over markers and loses speed at
 * trees. InitPlay puts the skier at the top, scatters the markers and plants the first trees;
 * UpdatePlay then steers the skier by the pointer and adds trees from time to time. The skier
 * reports its contacts through the callback set in the constructor, which sorts them into markers
 * and trees. Prize names gather in collectedPrizeNames until EndLevel pays them out.
 */
#include "arcade/ski/MiniGame4.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "arcade/ski/MiniGame4Prize.h"
#include "arcade/ski/MiniGame4Skier.h"
#include "board/Cell.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "kit/Chuff.h"

namespace flonk {
namespace {

constexpr int prizeCount = 7;
constexpr int decoyCount = 14;
constexpr int prizeHorizRangeDelta = 7;
constexpr int prizeVertRangeMin = -5;
constexpr int prizeVertRangeMax = 2;
constexpr int maxPrizesPerCol = 3;
constexpr int baseTreeCount = 60;
constexpr float treeSpawnMinDeltaTime = 0.1f;
constexpr float treeSpawnMaxDeltaTime = 0.6f;
constexpr int treeHorizRangeDelta = 10;
constexpr int treeVertRangeDelta = 5;
constexpr int treeRangeGranularity = 2;

MiniGameTexts Texts() {
    return {.title = "downhill ski minigame!",
            .instructions = {"prizes and decoys are scattered among the trees",
                             "your skier will move from top to bottom, move the mouse to turn",
                             "avoid the trees and ski over as many prizes as you can!"},
            .onePrize = {"good skiing!", "you collected 1 prize:"},
            .somePrizes = {"great skiing!", "you collected 2 prizes:"},
            .defeat = "rats, you didn't collect any prizes"};
}

// Spreads the markers over the slope, each on a spot of its own.
class MarkerSpots {
public:
    // Makes up to a hundred random draws and returns nothing if none finds room, so the caller
    // must be ready to go without the marker.
    std::optional<Cell> Take(const std::string& prizeName) {
        constexpr int attempts = 100;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const int col = Random::Int(-prizeHorizRangeDelta, prizeHorizRangeDelta);
            // This counts draws, not markers: if one of a column's first three draws hits a used
            // row, the column ends up with two markers at most.
            if (triesByCol[col]++ >= maxPrizesPerCol)
                continue;
            if (const Cell spot{col, DrawRow(prizeName)}; used.insert(spot).second)
                return spot;
        }
        return {};
    }

private:
    // Decoys draw from the whole range, prizes from a band set by their tier. The integer division
    // gives 7 / 3 = 2, so tier 3 starts at row -5, tier 2 at -3 and tier 1 at -1. Neighbouring
    // bands share a row, so prizes of different tiers can draw the same spot.
    static int DrawRow(const std::string& prizeName) {
        if (prizeName.empty())
            return Random::Int(prizeVertRangeMin, prizeVertRangeMax + 1);
        constexpr int band = (prizeVertRangeMax - prizeVertRangeMin) / 3;
        const int lowest = prizeVertRangeMin + band * (3 - GetPrizeTier(prizeName));
        return Random::Int(lowest, lowest + band + 1);
    }

    std::set<Cell> used;
    std::map<int, int> triesByCol;
};

// What a piece's picture covers, about its place: a tree's pine (its shadow aside), the skier.
struct Footprint {
    Vec2 center;
    Vec2 halfSize;
};
const Footprint treeFootprint{{0, 0.195f}, {0.35f, 0.435f}};
const Footprint skierFootprint{{0, 0}, {0.36f, 0.46f}};

// Edges that only touch do not count. Two trees reach 0.7 across and 0.87 up, so they overlap when
// one grid step of 0.5 apart and are clear of each other at two steps.
bool Overlap(Vec2 place, const Footprint& footprint, Vec2 otherPlace, const Footprint& otherFootprint) {
    const Vec2 apart = place + footprint.center - otherPlace - otherFootprint.center;
    const Vec2 reach = footprint.halfSize + otherFootprint.halfSize;
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
}

// Trees stand on a half-unit grid over the slope. A tree goes where its picture covers neither another tree nor the
// skier's place at the top, each such spot as likely as the next; it may stand on a marker. The slope only grows
// denser, so once it has no such room left a tree goes anywhere on the grid.
Vec2 DrawTreeSpot(const Node& pieces) {
    constexpr int cols = treeHorizRangeDelta * treeRangeGranularity;
    constexpr int rows = treeVertRangeDelta * treeRangeGranularity;
    constexpr float step = 1.0f / treeRangeGranularity;
    constexpr int reach = 2 * treeRangeGranularity; // beyond two units no footprint meets a tree's
    // One flag for each grid spot, 41 columns by 21 rows. Columns and rows can be negative, so
    // both are shifted before indexing: (-20, -10) is flag 0 and (20, 10) is flag 860.
    std::vector<bool> blocked((2 * cols + 1) * (2 * rows + 1));
    const auto block = [&](Vec2 place, const Footprint& footprint) {
        const int nearCol = RoundToInt(place.x / step), nearRow = RoundToInt(place.y / step);
        // The limits are clipped to the grid because a piece may stand beyond it: the skier starts
        // at y 5.2, while the grid ends at 5.
        for (int col = std::max(nearCol - reach, -cols); col <= std::min(nearCol + reach, cols); ++col)
            for (int row = std::max(nearRow - reach, -rows); row <= std::min(nearRow + reach, rows); ++row)
                if (Overlap({col * step, row * step}, treeFootprint, place, footprint))
                    blocked[(col + cols) * (2 * rows + 1) + row + rows] = true;
    };
    // This blocks six spots, columns -1 to 1 in rows 9 and 10.
    block(MiniGame4Skier::initPos, skierFootprint);
    // The name must match the one AddTree gives. Markers have another name and so block nothing.
    for (const Ref<Node>& piece : pieces.ChildList())
        if (!piece->IsDestroyed() && piece->Name() == "tree")
            block(piece->Position(), treeFootprint);
    std::vector<Vec2> free;
    for (int col = -cols; col <= cols; ++col)
        for (int row = -rows; row <= rows; ++row)
            if (!blocked[(col + cols) * (2 * rows + 1) + row + rows])
                free.push_back({col * step, row * step});
    if (free.empty())
        return {Random::Int(-cols, cols + 1) * step, Random::Int(-rows, rows + 1) * step};
    return Random::Pick(free);
}

} // namespace

MiniGame4::MiniGame4()
    : MiniGame({4,
                "minigame4leveltry",
                Texts(),
                {.ground = {Color::Hex(0xb9d4f2), Color::Hex(0xeef6ff)},
                 .fleck = Sprite("arcade/drift"),
                 .fleckCount = 46}}) {
    // Whatever is not a marker is handled as a tree, so a new kind of piece that the skier can
    // touch needs its own case here.
    skier = Add<MiniGame4Skier>("skier", [this](Ref<PhysicsBody> other) {
        if (const auto marker = other.As<MiniGame4Prize>())
            PrizeTrigger(*marker);
        else
            TreeTrigger(*other);
    });
}

void MiniGame4::InitPlay(const std::string&) {
    InitSkier();
    InitPrizes();
    InitTrees();
}

void MiniGame4::InitSkier() {
    skier->StandAtTop();
}

// The trees are added one by one because each looks for room among those already standing.
void MiniGame4::InitTrees() {
    for (int i = 0; i < baseTreeCount; ++i)
        AddTree();
}

void MiniGame4::InitPrizes() {
    constexpr float scatter = 0.25f;
    collectedPrizeNames.clear();
    PrizeNames markerNames = DrawPrizes(prizeCount);
    // Padding with empty names makes the decoys: 7 prizes grow to 21 markers. The prizes stay at
    // the front and pick their spots while the slope is emptiest.
    markerNames.resize(prizeCount + decoyCount);

    MarkerSpots spots;
    for (const std::string& prizeName : markerNames) {
        // Spots are whole units apart and a marker shifts by at most 0.25 each way, so the centres
        // of neighbours stay at least half a unit apart.
        if (const auto spot = spots.Take(prizeName))
            pieces->Add<MiniGame4Prize>("marker", prizeName)
                ->SetPosition(
                    {spot->col + Random::Float(-scatter, scatter), spot->row + Random::Float(-scatter, scatter)});
        else
            Log("MiniGame4InitPrizes unable to place prize {}", prizeName);
    }
}

void MiniGame4::AddTree() {
    const Vec2 spot = DrawTreeSpot(*pieces);
    const auto tree =
        pieces->Add<PhysicsBody>("tree", BodySpec{.colliders = {Collider::Circle(0.25f)}, .isTrigger = true});
    tree->SetPosition(spot);
    // Trees further down get higher numbers, one for each grid row: y 5 gives -10 and y -5 gives
    // 10. It needs the position set above.
    const int nearness = RoundToInt(-tree->Position().y * treeRangeGranularity);
    tree->Add<SpriteRenderer>("spriteRenderer", Sprite("arcade/tree"), layers::items, nearness)->flipX =
        Random::Chance(0.5f);
    Chuff(*tree);
}

void MiniGame4::UpdatePlay() {
    UpdateSkier();
    UpdateTrees();
}

void MiniGame4::UpdateSkier() {
    skier->Ski(PointerPosition().x);
}

// The slope grows denser as the play goes on.
void MiniGame4::UpdateTrees() {
    if (IsDue(treeSpawnTime, treeSpawnMinDeltaTime, treeSpawnMaxDeltaTime))
        AddTree();
}

// A decoy is uncovered too, but adds no name and makes no sound. The marker stays in place, so a
// later run can add the same name again.
void MiniGame4::PrizeTrigger(MiniGame4Prize& marker) {
    marker.Uncover();
    if (marker.GetPrizeName().empty())
        return;
    collectedPrizeNames.push_back(marker.GetPrizeName());
    PlaySoundPrizeHit();
}

void MiniGame4::TreeTrigger(PhysicsBody& tree) {
    skier->HitTree();
    Chuff(tree);
    Burst(tree.Position(), Color::White());
    PlaySoundTreeHit();
}

void MiniGame4::PlaySoundPrizeHit() {
    PlaySound("mg1EnemyGrab");
}

void MiniGame4::PlaySoundTreeHit() {
    PlaySound(Random::Chance(0.5f) ? "mg1EnemyHit1" : "mg1EnemyHit2");
}

void MiniGame4::EndLevel() {
    // The skier is kept from play to play; StandAtTop switches it on again.
    skier->SetActive(false);
    PayOut(collectedPrizeNames);
}

} // namespace flonk
