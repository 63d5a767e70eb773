#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace flonk {

// What the board needs of a minigame. The nodes that the templates "minigame1" to "minigame4" make are of this kind.
class IMiniGame {
public:
    virtual void Init(const std::string& miniGameConfig, VoidDelegate doneCallback) = 0;

protected:
    ~IMiniGame() = default;
};

} // namespace flonk
