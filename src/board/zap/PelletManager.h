#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Board;
class Pellet;

// Launches one volley. Its pellets wait at their targets for the last one, vanish together, and then `done` runs.
// Add them all in one go; the volley flies on after the manager has gone, so a local variable will do.
class PelletManager {
public:
    PelletManager(Ref<Board> board, VoidDelegate done);

    // To a cell, which flashes until the volley has landed.
    void AddPellet(int sourceCol, int sourceRow, int targetCol, int targetRow, const std::string& pelletFlavor,
                   const std::string& pelletColor, const std::string& pelletSpeed, const std::string& spotAnimSpeed);

    // To a place in the world.
    void AddPellet(int sourceCol, int sourceRow, Vec2 target, const std::string& pelletFlavor,
                   const std::string& pelletColor, const std::string& pelletSpeed);

private:
    struct Volley;

    VoidDelegate Join(Ref<Pellet> pellet);

    std::shared_ptr<Volley> volley;
};

} // namespace flonk
