#pragma once

#include <optional>

#include "hub/levels/LevelData.h"

namespace flonk {

struct GoalConfig;

// Tells whether a level holds what its goals ask for. It is generous: an item whose settings so much as mention a
// kind, and any drop that gives it, count as an endless supply.
class GoalCheck {
public:
    explicit GoalCheck(const LevelData& level);

    // What to tell the player, or nothing if the goal can be reached.
    std::optional<std::string> FindFault(const GoalConfig& goal, unsigned count) const;

private:
    // An item on the board, or in a drop's list.
    struct Piece {
        std::string flavor;
        std::string extra;
        bool isDropped;

        bool Mentions(const std::string& kind) const;
    };

    std::optional<std::string> FindShortage(const GoalConfig& goal, unsigned count) const;
    std::optional<std::string> FindItemShortage(const GoalConfig& goal, unsigned count) const;
    std::optional<std::string> FindMissingGhostTarget() const;
    unsigned CountSupply(const std::string& goalFlavor, unsigned plenty) const;
    unsigned CountZappableSpots() const;
    bool IsPresent(const std::string& kind) const;

    const LevelData& level;
    std::vector<Piece> pieces;
};

} // namespace flonk
