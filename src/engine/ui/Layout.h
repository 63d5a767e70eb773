#pragma once

#include <span>
#include <vector>

#include "engine/base/Rect.h"

namespace flonk {

class Widget;

// Room left free along the four edges of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, sides, ends, ends) {}
    constexpr Insets(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

// Points of a rectangle as fractions of its size: for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

// How a widget places its children: over one another, left to right, top to bottom, or in lines of equal cells.
// Along a row or column a child takes its natural size, and those that grow share what is left; a row that is too
// narrow squeezes the children of no fixed width. Across it, and in a stack or a cell, a child is stretched unless
// it has a fixed size or hugs its content. A grid whose cells hold their content widens a cell that is narrower than
// its child's least width, and the other cells of its line give up the room.
struct Layout {
    enum class Kind { Stack, Row, Column, Grid };
    using Children = std::span<Widget* const>;

    static Layout Row(float gap = 0, Insets padding = {}) { return {Kind::Row, gap, padding}; }
    static Layout Column(float gap = 0, Insets padding = {}) { return {Kind::Column, gap, padding}; }
    static Layout Grid(int columns, float gap = 0, Insets padding = {}) {
        return {.kind = Kind::Grid, .gap = gap, .padding = padding, .columns = columns};
    }

    float NaturalWidth(Children children) const;
    float LeastWidth(Children children) const;
    float HeightFor(Children children, float width) const;

    // One rectangle for each child.
    std::vector<Rect> Arrange(Children children, const Rect& bounds) const;

    Kind kind = Kind::Stack;
    float gap = 0;
    Insets padding;
    Vec2 align = anchor::center; // where the children stand when there is room to spare
    int columns = 0;             // of a grid; 0 is as many as fit
    bool cellsHoldContent = false;
};

} // namespace flonk
