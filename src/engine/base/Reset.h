#pragma once

namespace flonk {

// Whatever outlives a scene registers how to forget it, so that one process can start the game many times:
//
//     const OnReset forgetSong([] { songName.clear(); });
class OnReset {
public:
    explicit OnReset(void (*forget)());

    // Runs when the engine shuts down, after its last scene has ended.
    static void RunAll();
};

} // namespace flonk
