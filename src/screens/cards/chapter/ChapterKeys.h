#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace flonk {

struct LevelSuite;

bool HasChapterKey(const LevelSuite& suite, const std::string& levelId);

// With everything unlocked, every key counts as earned.
bool IsChapterKeyEarned(const std::string& levelId);

Sprite KeySprite(bool isEarned);

} // namespace flonk
