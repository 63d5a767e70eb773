#pragma once

#include "board/IMiniGame.h"
#include "engine/scene/Node.h"

namespace flonk {

// A minigame that ends when the test says so.
struct FakeMiniGame : Node, IMiniGame {
    void Init(const std::string& newConfig, VoidDelegate newDone) override {
        config = newConfig;
        done = std::move(newDone);
    }

    std::string config;
    VoidDelegate done;
};

} // namespace flonk
