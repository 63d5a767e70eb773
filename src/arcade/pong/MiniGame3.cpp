/*
 * Runs a game in which a ball breaks bricks to lay bare the prizes behind them. InitPlay readies
 * the paddle, lays the bricks and passes them to InitPrizes, which gives each prize it can place a
 * block of its own; BeginPlay then launches the ball. A touched brick calls BrickTrigger, which
 * strikes the brick off its prize's list and then destroys it. EndLevel pays out the prizes whose
 * lists are empty. The bricks must therefore exist before the prizes are placed.
 */
#include "arcade/pong/MiniGame3.h"

#include "arcade/frame/MiniGameReadoutUI.h"
#include "arcade/frame/MiniGameSweeperBar.h"
#include "arcade/pong/BrickLayouts.h"
#include "arcade/pong/MiniGame3Ball.h"
#include "arcade/pong/MiniGame3Brick.h"
#include "arcade/pong/MiniGame3Prize.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Text.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr int prizeCount = 7;
// Ten columns of bricks 1.548 wide span 15.48, twice 7.74, and nineteen rows 0.595 high span
// 11.305, about twice 5.65. A change here or in the brick size must keep grid and walls in step.
constexpr Vec2 fieldHalfSize{7.74f, 5.65f};
constexpr float paddleMoveSpeed = 15;
// The paddle is 2.4 wide, so when centred 6.5 from the middle its end reaches 7.7, just short of
// the wall at 7.74.
constexpr float paddleHorizRangeDelta = 6.5f;
constexpr float ballSpeed = 550;
constexpr float ballInitVX = 3;
constexpr float ballInitVY = 4;

// A block of bricks that a prize could hide behind.
struct MiniGame3PrizeSpec {
    Vec2 worldPos;
    CellList brickPosList;
};

MiniGameTexts Texts() {
    return {.title = "brick pong minigame!",
            .instructions = {"prizes are hidden behind the bricks",
                             "your paddle is in the middle, move it with the mouse",
                             "hit the ball toward the bricks to reveal as many prizes as you can!"},
            .onePrize = {"good ponging!", "you collected 1 prize:"},
            .somePrizes = {"great ponging!", "you collected 2 prizes:"},
            .defeat = "rats, you didn't collect any prizes"};
}

// Four bars around the field, `gap` away from it.
std::vector<Collider> Surround(float gap) {
    constexpr float thickness = 2;
    // Each bar is centred half its thickness beyond the gap, which puts its inner face exactly
    // `gap` outside the field: with gap 0 the side bars are centred at x 8.74 and begin at 7.74.
    // The lengths run to the outer edges, so the corners are closed.
    const Vec2 reach = fieldHalfSize + gap + thickness / 2;
    const Vec2 length = 2.0f * reach + thickness;
    return {Collider::Box({length.x, thickness}, {0, reach.y}), Collider::Box({length.x, thickness}, {0, -reach.y}),
            Collider::Box({thickness, length.y}, {reach.x, 0}), Collider::Box({thickness, length.y}, {-reach.x, 0})};
}

// Half a cell is added to get the brick's centre: column 0 lies at x -7.74 + 0.774 = -6.966. Rows
// count downward while y grows upward, hence the minus.
Vec2 BrickPlace(Cell pos) {
    return {-fieldHalfSize.x + MiniGame3Brick::size.x * (pos.col + 0.5f),
            fieldHalfSize.y - MiniGame3Brick::size.y * (pos.row + 0.5f)};
}

// "level7" gives 7. The prefix without a readable number after it gives 1, and a config without
// the prefix gets a random layout.
int ChooseLayout(const std::string& miniGameConfig) {
    const std::string prefix = "level";
    if (!miniGameConfig.starts_with(prefix))
        return Random::Int(0, brickLayoutCount) + 1;
    return Text::ParseInt(miniGameConfig.substr(prefix.size())).value_or(1);
}

template <class Bricks>
bool AreAllAmong(const CellList& positions, const Bricks& bricks) {
    return std::ranges::all_of(positions, [&](Cell pos) { return bricks.contains(pos); });
}

// Tries every brick as the upper left corner of a block and keeps the blocks whose cells all hold
// bricks. For 2 columns by 3 rows, a brick at column 3, row 5 needs columns 3 to 4 and rows 5 to
// 7. The blocks may overlap one another, which the caller has to deal with.
template <class Bricks>
std::vector<MiniGame3PrizeSpec> FindBlocks(const Bricks& bricks, int cols, int rows) {
    std::vector<MiniGame3PrizeSpec> blocks;
    for (const auto& [first, brick] : bricks) {
        const Cell last{first.col + cols - 1, first.row + rows - 1};
        MiniGame3PrizeSpec block{(BrickPlace(first) + BrickPlace(last)) / 2.0f};
        for (int col = first.col; col <= last.col; ++col)
            for (int row = first.row; row <= last.row; ++row)
                block.brickPosList.push_back({col, row});
        if (AreAllAmong(block.brickPosList, bricks))
            blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace

MiniGame3::MiniGame3()
    : MiniGame({3, "minigame3leveltry", Texts(), {.ground = {Color::Hex(0x3a2a7c), Color::Hex(0x1d1650)}}}) {
    readoutUI->timerPanel->SetHeight(40);
    readoutUI->timerPanel->Pin({0.5f, 1}, {0, -27});

    const auto walls = Add<PhysicsBody>("walls", BodySpec{.colliders = Surround(0), .restitution = 1});
    walls->Add<SpriteRenderer>("court", Sprite("arcade/court"), layers::boardPanel)->size = 2.0f * fieldHalfSize + 0.3f;
    // The paddle can squeeze the ball through a side wall.
    Add<MiniGameSweeperBar>("sweeperBar", Surround(2.5f));
    // Bricks take some of the ball's drive, so that it goes flatter and lazier, and the paddle gives it back.
    paddle = Add<PhysicsBody>(
        "paddle", BodySpec{.motion = Motion::Steered, .colliders = {Collider::Box({2.4f, 0.4f})}, .restitution = 1.3f});
    paddle->Add<SpriteRenderer>("spriteRenderer", Sprite("arcade/paddle"), layers::items);
}

void MiniGame3::InitPlay(const std::string& miniGameConfig) {
    readoutUI->infoPanel->SetPosition({0, 160});
    InitPaddle();
    InitBoard(ChooseLayout(miniGameConfig));
}

void MiniGame3::InitPaddle() {
    // EndLevel switches the paddle off, so a new play has to switch it on again.
    paddle->SetActive(true);
    paddle->JumpTo({});
}

void MiniGame3::InitBoard(int levelNumber) {
    InitPrizes(InitBricks(levelNumber));
}

MiniGame3::Bricks MiniGame3::InitBricks(int levelNumber) {
    const int brickBaseHue = MiniGame3Brick::DrawBrickBaseHue();
    Bricks bricks;
    for (const Cell pos : GetBrickLayout(levelNumber)) {
        if (pos.col < 0 || pos.col >= brickCols || pos.row < 0 || pos.row >= brickRows) {
            Log("Minigame3.InitBoard invalid brick pos {}, {}, ignored", pos.col, pos.row);
            continue;
        }
        // Columns 4 and 5 are the middle two of ten, so the gap for the timer is centred under the
        // top wall.
        const bool isTimersPlace = pos.row == 0 && (pos.col == 4 || pos.col == 5);
        if (isTimersPlace)
            continue;
        bricks[pos] = pieces->Add<MiniGame3Brick>("brick", this, pos, brickBaseHue);
        bricks[pos]->SetPosition(BrickPlace(pos));
    }
    return bricks;
}

// The map is the function's own copy: cells leave it as prizes claim them, so no brick hides two
// prizes, while the bricks themselves stay in play.
void MiniGame3::InitPrizes(Bricks unclaimed) {
    std::vector<MiniGame3PrizeSpec> blocksByTier[] = {FindBlocks(unclaimed, 1, 2), FindBlocks(unclaimed, 2, 2),
                                                      FindBlocks(unclaimed, 2, 3)};
    prizes.clear();
    for (const std::string& prizeName : DrawPrizes(prizeCount)) {
        // Tier 1 takes two bricks, tier 2 four and tier 3 six. The tier must lie in 1 to 3 to
        // index this array.
        auto& blocks = blocksByTier[GetPrizeTier(prizeName) - 1];
        // An earlier prize, of whatever tier, may have claimed part of a block in this list, so
        // such blocks go before one is drawn. It also means that extract below finds every cell;
        // calling mapped() for a missing one would be undefined.
        std::erase_if(blocks, [&](const auto& block) { return !AreAllAmong(block.brickPosList, unclaimed); });
        if (blocks.empty()) {
            Log("MiniGame3InitBoard unable to place prize {}", prizeName);
            continue;
        }

        const MiniGame3PrizeSpec block = Random::Take(blocks);
        prizes.push_back(pieces->Add<MiniGame3Prize>("prize", prizeName, block.brickPosList));
        prizes.back()->SetPosition(block.worldPos);
        for (const Cell pos : block.brickPosList)
            unclaimed.extract(pos).mapped()->SetPrize(prizes.back());
    }
}

void MiniGame3::UpdateControl() {
    UpdatePaddle();
}

void MiniGame3::UpdatePaddle() {
    FollowPointer(*paddle, paddleHorizRangeDelta, paddleMoveSpeed);
}

void MiniGame3::BeginPlay() {
    ball = pieces->Add<MiniGame3Ball>("ball", this);
    ball->SetPosition({0, 1});
    // The vector (3, 4) has length 5, so the push is (330, 440) or its mirror image (-330, 440),
    // upward from a start above the paddle.
    ball->Push(Normalized({ballInitVX * Random::Sign(), ballInitVY}) * ballSpeed);
}

void MiniGame3::BrickTrigger(Ref<MiniGame3Brick> brick, Ref<PhysicsBody> other) {
    if (other != ball || !brick)
        return;
    // Prize and cell are both read from the brick, so this comes before Destroy. A brick that
    // hides nothing skips it.
    if (const auto prize = brick->GetPrize()) {
        prize->RemoveBrickPos(brick->GetBoardPos());
        if (prize->FullyRevealed())
            PlaySoundPrizeReveal();
    }
    brick->Destroy();
    PlaySoundBrickHit();
}

void MiniGame3::EndLevel() {
    readoutUI->infoPanel->SetPosition({});
    paddle->SetActive(false);
    if (ball)
        ball->Destroy();

    // Left to right, and from top to bottom where x is equal, which is also the order of the names
    // passed to PayOut.
    std::ranges::sort(prizes, {},
                      [](const auto& prize) { return std::pair(prize->Position().x, -prize->Position().y); });
    PrizeNames prizeNames;
    for (const Ref<MiniGame3Prize>& prize : prizes)
        if (prize->FullyRevealed())
            prizeNames.push_back(prize->GetPrizeName());
    PayOut(prizeNames);
}

} // namespace flonk
