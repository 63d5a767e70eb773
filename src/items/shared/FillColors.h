#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Board;
class SpriteRenderer;

// The six colours that a fill gun or a trolley station wants. Each is a colour's name, or "random".
using FillColors = std::vector<std::string>;
inline constexpr unsigned fillColorCount = 6;

// Reads the first six entries of a comma-separated list. In play they follow the level's scramble, and those that the
// level lacks are dropped. The last one kept, or else the fallback, fills up the rest.
FillColors ParseFillColors(const std::string& text, const Board& board, const std::string& fallback);

// One name if all are the same.
std::string JoinFillColors(const FillColors& colors);

// Makes an icon show a wanted colour, and gives the tint that it has at its brightest.
Color ShowFillColor(SpriteRenderer& icon, const std::string& color);

// The dark end of a waiting icon's pulse.
Color DimmedFillTint(Color tint);

} // namespace flonk
