#pragma once

#include <string>

namespace flonk {

class Board;

// What another try of the present level would cost the player.
struct RetryTerms {
    // Grants the lives that have grown back meanwhile.
    static RetryTerms Now(const Board& board);

    bool CostsALife() const { return anyMovesUsed && !unlimitedRetries && !infiniTries; }
    bool CanRetry() const { return !CostsALife() || lives > 0; }
    std::string TriesAvailableText() const;

    bool anyMovesUsed;
    bool unlimitedRetries; // an own or shared level, or unlimited lives are running
    bool infiniTries;
    unsigned lives;
};

} // namespace flonk
