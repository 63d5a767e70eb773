#pragma once

#include <string>
#include <vector>

namespace flonk {

// What a minigame says, in English.
struct MiniGameTexts {
    struct Praise {
        std::string heading;
        std::string countLine; // a lone 2 stands for the number of prizes
    };

    std::string title;
    std::vector<std::string> instructions;
    Praise onePrize;
    Praise somePrizes;
    Praise allPrizes; // only where the game counts that
    std::string defeat;
};

} // namespace flonk
