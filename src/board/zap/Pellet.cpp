/*
 * Flies a pellet through a queue of moves, one fixed step at a time. Init must come before
 * MoveToSpot, which needs the board, and the node must already stand at its source cell. The move
 * methods only append; UpdateMovement heads for the current target, and on arrival runs that
 * move's callback and takes the next from the queue. While the game is paused, neither the
 * flashing nor the flight advances.
 */
#include "board/zap/Pellet.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

// In cells a second.
constexpr float minMoveSpeed = 0.5f;
constexpr float maxMoveSpeed = 20;

constexpr float moveTolerance = 0.01f;
constexpr float flashRate = 7;
constexpr float maxTailLength = 2.2f;
constexpr float tailWidth = 0.42f;

} // namespace

Pellet::Pellet() {
    tail = Add<SpriteRenderer>("tail", Sprite("items/particle/tail"), layers::pellets, 0);
    halo = Add<SpriteRenderer>("halo", Sprite("items/particle/glow"), layers::pellets, 0);
    spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite("items/pellet"), layers::pellets, 1);
    tail->additive = halo->additive = true;
    tail->enabled = false;
    spriteRenderer->SetScale(0.24f);
}

void Pellet::Init(const std::string& flavor, const std::string& color, int col, int row, Ref<Board> board,
                  const std::string& speed) {
    this->board = board;
    this->color = color;
    this->col = col;
    this->row = row;
    id = board->GetNextId();
    // The first target is the pellet's own cell, so its first step counts as an arrival and
    // fetches the first queued move.
    move.target = board->GetWorldXYFromCR(col, row);
    if (speed == "slow")
        speedFactor = 0.3f;
    else if (speed == "fast")
        speedFactor = 0.9f;
    ShowFlavor(flavor, color);
}

void Pellet::ShowFlavor(const std::string& flavor, const std::string& color) {
    const ItemThemeManager& themes = GameManager::GetItemThemeManager();
    const Sprite picture = flavor == "symbol" ? themes.GetActiveThemeItemSmallColorSprite(color)
                                              : themes.GetActiveThemeItemSmallFlavorSprite(flavor);
    // Without a themed picture the plain pellet sprite and its smaller scale from the constructor
    // remain.
    if (picture) {
        spriteRenderer->sprite = picture;
        spriteRenderer->SetScale(0.5f);
    }

    if (flavor == "firecrackerpellet" || flavor == "glitterpellet") {
        // The parameter hides the member here, hence the explicit this. GetColor then reports
        // "white", whatever colour was passed in.
        this->color = "white";
        spriteRenderer->flipX = Random::Int(0, 2) == 1;
        spriteRenderer->SetRotation(Random::Float(0, 359));
    } else if (!color.empty()) {
        tint = ItemThemeManager::GetColorClassFromString(color);
    }
    spriteRenderer->color = picture ? Color::White() : tint;
    halo->color = tint;
    tail->color = tint.WithAlpha(0.7f); // tails add up where pellets share a line
}

void Pellet::MoveToSpot(int newCol, int newRow, VoidDelegate done) {
    col = newCol;
    row = newRow;
    MoveToPos(board->GetWorldXYFromCR(col, row), std::move(done));
}

void Pellet::MoveToPos(Vec2 position, VoidDelegate done) {
    pelletMoves.push_back({position, std::move(done)});
}

void Pellet::OnFixedStep() {
    if (GameManager::IsGamePaused())
        return;
    spriteRenderer->color = Lerp(tint, Color::Black(), Pulse(flashRate));
    UpdateMovement();
}

void Pellet::UpdateMovement() {
    const Vec2 from = Position();
    // Judged before moving, so a pellet that reaches its target in this step still counts as
    // moving, and its callback runs one step later.
    isMoving = std::abs(move.target.x - from.x) > moveTolerance || std::abs(move.target.y - from.y) > moveTolerance;
    if (isMoving) {
        // At a game speed of 1 the normal factor 0.6 gives 0.5 + 0.6 * 19.5 = 12.2 cells a second.
        // The minimum keeps a pellet moving even at game speed 0.
        const float moveSpeed = minMoveSpeed + GameManager::GetSpeed() * speedFactor * (maxMoveSpeed - minMoveSpeed);
        SetPosition(MoveTowards(from, move.target, moveSpeed * Time::fixedStep));
        return UpdateTail(Position() - from);
    }

    UpdateTail({0, 0});
    // The callback is taken out before it runs, so a resting pellet, which comes through here on
    // each step, does not repeat it. A move queued by the callback is picked up just below.
    std::exchange(move.callback, {})();
    if (!pelletMoves.empty()) {
        move = std::move(pelletMoves.front());
        pelletMoves.erase(pelletMoves.begin());
    }
}

// The tail grows behind a flying pellet, and catches up with one that has landed.
void Pellet::UpdateTail(Vec2 step) {
    const float flown = Length(step);
    // After landing, a full tail of 2.2 shrinks to 1.87, then to about 1.59, and so on.
    tailLength = flown > 0 ? std::min(tailLength + flown, maxTailLength) : tailLength * 0.85f;
    if (flown > 0)
        tail->SetRotation(AngleOf(step));
    tail->SetScale({tailLength, tailWidth});
    // A tail that was hidden until now has no earlier pose worth blending from, so interpolation
    // is skipped when it appears.
    if (!std::exchange(tail->enabled, tailLength > 0))
        tail->SkipInterpolation();
}

} // namespace flonk
