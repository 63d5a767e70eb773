#include "arcade/marbles/MiniGame2.h"

#include "arcade/frame/MiniGameReadoutUI.h"
#include "arcade/frame/MiniGameSweeperBar.h"
#include "arcade/marbles/MiniGame2Piece.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr int prizeCount = 10;
constexpr Vec2 bucketInitPos{0, -4.6f};
constexpr float bucketMoveSpeed = 6;
constexpr float bucketHorizRangeDelta = 7.5f;
constexpr float bucketHalfWidth = 2.6f;
constexpr float marbleSpawnMinDeltaTime = 0.3f;
constexpr float marbleSpawnMaxDeltaTime = 1.5f;
constexpr float marbleHorizRangeDelta = 8;
constexpr float marbleVertStartPos = 6.5f;
constexpr float rockSpawnMinDeltaTime = 0.2f;
constexpr float rockSpawnMaxDeltaTime = 1.8f;
constexpr float rockHorizRangeDelta = 8;
constexpr float rockBucketRangeDelta = 2.5f;
constexpr float rockVertStartPos = 9;

// A marble counts when it is in this box around the bucket's middle, and no faster than this.
constexpr Rect catchBox{{-2.5f, -1}, {2.5f, 3}};
constexpr float fastestCatch = 7;
constexpr float betweenTheWalls = 1.82f; // how far from the middle a marble fits inside the bucket

MiniGameTexts Texts() {
    return {.title = "marble catch minigame!",
            .instructions = {"prize marbles and decoys will fall from the top",
                             "your bucket is at the bottom, move it with the mouse",
                             "try to catch as many marbles as you can!"},
            .onePrize = {"good catch!", "you collected 1 prize marble:"},
            .somePrizes = {"great catching!", "you collected 2 prize marbles:"},
            .defeat = "rats, you didn't catch any prize marbles"};
}

// Upright walls, so that a sudden start does not throw the pile out.
BodySpec BucketBody() {
    return {.motion = Motion::Steered,
            .colliders = {Collider::Box({5, 0.6f}, {0, -1.3f}), Collider::Box({0.3f, 3.2f}, {-2.45f, 0}),
                          Collider::Box({0.3f, 3.2f}, {2.45f, 0})},
            .friction = 0.4f};
}

} // namespace

MiniGame2::MiniGame2()
    : MiniGame({2,
                "minigame2leveltry",
                Texts(),
                {.ground = {Color::Hex(0x1c4fa8), Color::Hex(0x63b7e8)},
                 .fleck = Sprite("arcade/cloud"),
                 .fleckCount = 11,
                 .drift = 0.35f}}) {
    readoutUI->infoPanel->SetPosition({0, 110});
    bucket = Add<PhysicsBody>("bucket", BucketBody());
    bucket->Add<SpriteRenderer>("spriteRenderer", Sprite("arcade/bucket"), layers::itemOverlays);
    Add<MiniGameSweeperBar>("sweeperBar", std::vector{Collider::Box({400, 4}, {0, -10.5f})});
}

void MiniGame2::InitPlay(const std::string&) {
    InitBucket();
    InitMarbles();
    InitRocks();
}

void MiniGame2::InitBucket() {
    bucket->JumpTo(bucketInitPos);
}

void MiniGame2::InitMarbles() {
    marblePrizeNames = DrawPrizes(prizeCount);
    marbles.clear();
}

void MiniGame2::InitRocks() {
    rocks = pieces->Add("rocks");
}

void MiniGame2::UpdateControl() {
    UpdateBucket();
}

// On a narrow window the bucket stops at the edge, walls and all, so that the player sees what it holds. A marble
// that falls beyond it is swept away and falls again.
void MiniGame2::UpdateBucket() {
    FollowPointer(*bucket, SeenReach(bucketHorizRangeDelta, bucketHalfWidth), bucketMoveSpeed);
}

void MiniGame2::UpdatePlay() {
    UpdateMarbles();
    UpdateRocks();
}

void MiniGame2::UpdateMarbles() {
    if (marblePrizeNames.empty() || !IsDue(marbleSpawnTime, marbleSpawnMinDeltaTime, marbleSpawnMaxDeltaTime))
        return;
    marbles.push_back(pieces->Add<MiniGame2Marble>("marble", this, Random::Take(marblePrizeNames)));
    marbles.back()->SetPosition({Random::Float(-marbleHorizRangeDelta, marbleHorizRangeDelta), marbleVertStartPos});
    CallAfter("PlaySoundMarbleDrop", 0.1f, [this] { PlaySoundMarbleDrop(); });
}

void MiniGame2::UpdateRocks() {
    if (!IsDue(rockSpawnTime, rockSpawnMinDeltaTime, rockSpawnMaxDeltaTime))
        return;
    const float bucketX = bucket->Position().x;
    const float x = Random::Float(std::max(bucketX - rockBucketRangeDelta, -rockHorizRangeDelta),
                                  std::min(bucketX + rockBucketRangeDelta, rockHorizRangeDelta));
    rocks->Add<MiniGame2Rock>("rock", this)->SetPosition({x, rockVertStartPos});
    CallAfter("PlaySoundRockDrop", 0.4f, [this] { PlaySoundRockDrop(); });
}

void MiniGame2::MarbleTrigger(Ref<MiniGame2Marble> marble) {
    std::erase(marbles, marble);
    marblePrizeNames.push_back(marble->GetPrizeName());
}

bool MiniGame2::IsCaught(const MiniGame2Marble& marble) const {
    return catchBox.Contains(marble.Position() - bucket->Position()) && Length(marble.Velocity()) <= fastestCatch;
}

// A won marble between the walls settles in the bucket. One over a wall, perched on the rim or about to land on it,
// stays where it was caught: it would otherwise roll off outside, and the result would count a prize that the bucket
// no longer shows.
void MiniGame2::EndLevel() {
    PrizeNames prizeNames;
    for (const Ref<MiniGame2Marble>& marble : marbles) {
        if (IsCaught(*marble)) {
            prizeNames.push_back(marble->GetPrizeName());
            if (std::abs(marble->Position().x - bucket->Position().x) > betweenTheWalls)
                marble->SetColliding(false);
        } else {
            marble->SetActive(false);
        }
    }
    rocks->Destroy();
    PayOut(prizeNames);
}

} // namespace flonk
