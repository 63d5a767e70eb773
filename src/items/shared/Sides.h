#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "board/Cell.h"

namespace flonk {

// The sides of a piece, clockwise.
enum class Side { Top, Right, Bottom, Left };
inline constexpr Side allSides[] = {Side::Top, Side::Right, Side::Bottom, Side::Left};

// Where a side ends up when its piece turns counter-clockwise by a multiple of 90 degrees.
constexpr Side Turned(Side side, float degrees) {
    return allSides[((static_cast<int>(side) - static_cast<int>(degrees / 90)) % 4 + 4) % 4];
}

constexpr Side Opposite(Side side) {
    return Turned(side, 180);
}

// How far a picture must turn counter-clockwise to bring its bottom to this side: 0, 90, 180 or 270.
constexpr float AngleFromBottom(Side side) {
    return static_cast<float>((6 - static_cast<int>(side)) % 4 * 90);
}

// One value for each side.
template <class T>
struct Sides {
    std::array<T, 4> values{}; // top, right, bottom, left

    constexpr T& operator[](Side side) { return values[static_cast<int>(side)]; }
    constexpr const T& operator[](Side side) const { return values[static_cast<int>(side)]; }

    // The values go round with their piece.
    void Turn(float degrees) {
        const Sides before = *this;
        for (const Side side : allSides)
            (*this)[Turned(side, degrees)] = before[side];
    }
};

inline constexpr Sides<Cell> stepToward{{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}};

// Settings call a side by its name, or by the direction in which it lies.
inline constexpr Sides<std::string_view> sideNames{{"top", "right", "bottom", "left"}};
inline constexpr Sides<std::string_view> directionNames{{"up", "right", "down", "left"}};

constexpr std::optional<Side> ParseSide(std::string_view name) {
    for (const Side side : allSides)
        if (name == sideNames[side] || name == directionNames[side])
            return side;
    return std::nullopt;
}

// For a setting that knows only one of the two sets of names.
constexpr Side FindSide(const Sides<std::string_view>& names, std::string_view name, Side fallback) {
    const std::optional<Side> side = ParseSide(name);
    return side && names[*side] == name ? *side : fallback;
}

// The side of a cell on which another lies; none unless they are neighbours.
constexpr std::optional<Side> SideFacing(Cell cell, Cell neighbour) {
    for (const Side side : allSides)
        if (cell + stepToward[side] == neighbour)
            return side;
    return std::nullopt;
}

} // namespace flonk
