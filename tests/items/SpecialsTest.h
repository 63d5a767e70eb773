#pragma once

#include "engine/audio/SoundCapture.h"
#include "support/BoardTest.h"

namespace flonk {

// A board that never shuffles, with ways to hit a piece that leave everything else in place.
class SpecialsTest : public BoardTest {
protected:
    SpecialsTest() { rules.canSwapWithoutMatch = true; }

    // Runs one zap to its end and stops there, before anything falls.
    void ZapInPlace(Cell cell) {
        RunToEnd([&](VoidDelegate done) { board->ZapSpotItem(cell.col, cell.row, done); });
    }

    // The same for a match that takes in this cell, whose own item is spared.
    void MatchAt(Cell cell) {
        RunToEnd([&](VoidDelegate done) { board->NotifyMatchListeners({cell}, done); });
    }

    Ref<Item> Put(Cell cell, const std::string& color, const std::string& flavor = "symbol") {
        return board->DestroyThenCreateSpotItem(cell.col, cell.row, flavor, color);
    }

    int CountOf(const std::string& flavor) const { return std::ssize(board->GetItemList("^" + flavor + "$")); }
    unsigned Zapped(const std::string& key) const { return board->GetPlayerZapCount(key); }

    // The board as the last ZapInPlace or MatchAt left it.
    BoardPicture after;

private:
    void RunToEnd(const std::function<void(VoidDelegate)>& start) {
        int calls = 0;
        start([&] {
            ++calls;
            after = Picture();
        });
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
    }
};

} // namespace flonk
