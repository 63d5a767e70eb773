#pragma once

#include "kit/ItemPicture.h"

namespace flonk {

// What a goal asks the player to zap, as a picture.
class GoalPicture : public ItemPicture {
public:
    GoalPicture(const std::string& goalFlavor, float side);
};

} // namespace flonk
