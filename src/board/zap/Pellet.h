#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace flonk {

class Board;
class SpriteRenderer;

// A small flashing shot that shows the player where an effect is going. Board::CreatePellet makes one.
class Pellet : public Node {
public:
    Pellet();

    // A flavour shows as its small picture. The speed is "slow", "fast", or anything else for normal.
    void Init(const std::string& flavor, const std::string& color, int col, int row, Ref<Board> board,
              const std::string& speed);

    // Moves are queued, and made one after another.
    void MoveToSpot(int newCol, int newRow, VoidDelegate done);
    void MoveToPos(Vec2 position, VoidDelegate done);

    unsigned GetId() const { return id; }
    const std::string& GetColor() const { return color; }
    int GetCol() const { return col; }
    int GetRow() const { return row; }
    // Still short of where it was last sent, as of its last step. A new pellet rests where it was made.
    bool IsMoving() const { return isMoving; }

    void OnFixedStep() override;

private:
    struct PelletMove {
        Vec2 target;
        VoidDelegate callback;
    };

    void ShowFlavor(const std::string& flavor, const std::string& color);
    void UpdateMovement();
    void UpdateTail(Vec2 step);

    Ref<SpriteRenderer> tail;
    Ref<SpriteRenderer> halo;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Board> board;
    unsigned id = 0;
    std::string color;
    int col = 0; // the cell it was last sent to
    int row = 0;
    Color tint;
    float speedFactor = 0.6f;
    float tailLength = 0;
    bool isMoving = false;
    PelletMove move;
    std::vector<PelletMove> pelletMoves;
};

} // namespace flonk
