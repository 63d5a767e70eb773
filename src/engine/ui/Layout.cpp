/*
 * Measures and places a widget's children as a stack, a row, a column or a grid. Widths are asked
 * for first, then the height for a given width, and Arrange at last returns one rectangle per
 * child, in the order of the children. HeightFor and Arrange use the same helpers for the widths
 * in rows and grids, so that a text is measured at the width it will get. The y axis points up, so
 * columns and grids start at the top of the room and count down. Nothing is stored between calls.
 */
#include "engine/ui/Layout.h"

#include <numeric>

#include "engine/ui/Widget.h"

namespace flonk {
namespace {

using Children = Layout::Children;

float Gaps(std::size_t count, float gap) {
    // Three children with a gap of 10 need 20. The test also keeps count - 1 from wrapping round
    // when there are no children.
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

float Span(const std::vector<float>& lengths, float gap) {
    return std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size(), gap));
}

float Widest(Children children) {
    float widest = 0;
    for (Widget* child : children)
        widest = std::max(widest, child->NaturalWidth());
    return widest;
}

// A fixed width holds even when it is wider than the room. Otherwise a hugging child takes its
// natural width and another its maximum, both cut to the room.
float WidthIn(Widget& child, float room) {
    const Sizing& sizing = child.GetSizing();
    if (sizing.fixed.x > 0)
        return sizing.fixed.x;
    return std::min(sizing.hugs ? child.NaturalWidth() : sizing.max.x, room);
}

// The same rule for heights. The width must be settled first, since a hugging child's height
// depends on it.
float HeightIn(Widget& child, float width, float room) {
    const Sizing& sizing = child.GetSizing();
    if (sizing.fixed.y > 0)
        return sizing.fixed.y;
    return std::min(sizing.hugs ? child.HeightFor(width) : sizing.max.y, room);
}

Rect Aligned(Vec2 size, const Rect& room, Vec2 align) {
    // An align of 0 is the lower or left edge and 1 the upper or right one. A width of 40 in a
    // room of 100 starts at 30 when centred; one of 120 starts at -10 and sticks out equally on
    // both sides.
    const Vec2 corner = room.min + (room.Size() - size) * align;
    return {corner, corner + size};
}

Rect PlaceInCell(Widget& child, const Rect& cell, Vec2 align) {
    const float width = WidthIn(child, cell.Width());
    return Aligned({width, HeightIn(child, width, cell.Height())}, cell, align);
}

// Gives the growing children, whose lengths are still 0, the room that the others leave.
void ShareOut(Children children, std::vector<float>& lengths, float spare, int axis) {
    // A spare length of 300 over weights 1 and 2 gives 100 and 200. Each share is then clamped on
    // its own: what a child cannot take goes to no other, and a negative spare leaves each growing
    // child its minimum.
    float weights = 0;
    for (Widget* child : children)
        weights += child->GetSizing().grow;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (const Sizing& sizing = children[i]->GetSizing(); sizing.grow > 0)
            lengths[i] = std::clamp(spare * sizing.grow / weights, sizing.min[axis], sizing.max[axis]);
}

// Each child gives in proportion to what it has above its minimum, and a fixed one gives nothing.
// Widths of 100 and 200 with minimums of 50 can give 50 and 150, so an excess of 40 makes them 90
// and 170. The factor stops at 1, so that no child goes below its minimum; the row then stays
// wider than the room.
void Squeeze(Children children, std::vector<float>& widths, float excess) {
    const auto give = [&](std::size_t i) {
        const Sizing& sizing = children[i]->GetSizing();
        return sizing.fixed.x > 0 ? 0 : std::max(0.0f, widths[i] - sizing.min.x);
    };
    float total = 0;
    for (std::size_t i = 0; i < children.size(); ++i)
        total += give(i);
    for (std::size_t i = 0; total > 0 && i < children.size(); ++i)
        widths[i] -= give(i) * std::min(1.0f, excess / total);
}

std::vector<float> RowWidths(Children children, float room, float gap) {
    std::vector<float> widths;
    // Growing children start at 0, so that the span counts only the others and the gaps. Their
    // minimums can still push the row over the room, which is why the squeeze comes after the
    // sharing.
    for (Widget* child : children)
        widths.push_back(child->GetSizing().grow > 0 ? 0 : child->NaturalWidth());
    ShareOut(children, widths, room - Span(widths, gap), 0);
    if (const float excess = Span(widths, gap) - room; excess > 0)
        Squeeze(children, widths, excess);
    return widths;
}

// Wide enough for each growing child's share to hold its content.
float NaturalRowWidth(Children children, float gap) {
    float width = Gaps(children.size(), gap);
    float share = 0;
    float weights = 0;
    for (Widget* child : children) {
        if (const float grow = child->GetSizing().grow; grow > 0) {
            // The neediest child sets the length of one unit of weight. If weight 1 needs 100 and
            // weight 2 needs 120, the unit is 100 and both together ask for 300.
            share = std::max(share, child->NaturalWidth() / grow);
            weights += grow;
        } else {
            width += child->NaturalWidth();
        }
    }
    return width + share * weights;
}

std::vector<float> NaturalHeights(Children children, float room) {
    std::vector<float> heights;
    for (Widget* child : children)
        heights.push_back(child->HeightFor(WidthIn(*child, room)));
    return heights;
}

struct Grid {
    std::size_t columns;
    float cellWidth;
    std::vector<float> widths; // of each child's cell
    std::vector<float> rowHeights;
};

// The cells of one line, as wide as the grid's cells or, where a child needs more, as wide as it needs. The line then
// takes up to the whole room, and what it still lacks the other cells share out, none below its own need.
void WidenCells(Children children, float cellWidth, float room, std::span<float> widths) {
    std::vector<float> needs;
    float wanted = 0;
    for (Widget* child : children) {
        needs.push_back(child->LeastWidth());
        wanted += std::max(needs.back(), cellWidth);
    }
    const float cells = cellWidth * static_cast<float>(widths.size());
    // Equal cells already meet each need, so the widths stay as the caller filled them.
    if (wanted <= cells)
        return;
    const float span = std::clamp(wanted, cells, room);

    // A cell whose need is above an equal share of what the others leave keeps its need; the rest share again.
    std::vector<bool> held(needs.size());
    float share = 0;
    // Holding a cell lowers the share of the rest, which can push another need above it, so this
    // repeats until a round holds no new cell. With cells of 100, a room of 300 and needs of 160,
    // 50 and 50, the share is first 100, then 70, and the widths become 160, 70 and 70.
    for (bool changed = true; changed;) {
        float rest = span;
        float sharers = 0;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            if (held[i])
                rest -= needs[i];
            else
                ++sharers;
        }
        share = sharers > 0 ? rest / sharers : 0;
        changed = false;
        for (std::size_t i = 0; i < needs.size(); ++i)
            if (!held[i] && needs[i] > share)
                held[i] = changed = true;
    }
    // The sum passes the span only if every cell is held. Needs of 200 and 200 in a span of 300
    // are both held at a share of 150, and then cut to 150 each.
    float total = 0;
    for (std::size_t i = 0; i < needs.size(); ++i)
        total += widths[i] = held[i] ? needs[i] : share;
    // Needs that the room cannot meet are all cut alike.
    if (total > span)
        for (float& width : widths)
            width *= span / total;
}

Grid MeasureGrid(const Layout& layout, Children children, float room) {
    // At least 1, so that the division below has a divisor above 0 even without children or a gap.
    const float widest = std::max(Widest(children), 1.0f);
    // A line of n cells has one gap fewer than cells, so adding a gap to the room makes the count
    // a plain division: a room of 320 with cells of 100 and a gap of 10 gives 330 / 110 = 3. The
    // 0.01 keeps rounding from losing the last column.
    const int fitting = static_cast<int>((room + layout.gap + 0.01f) / (widest + layout.gap));
    Grid grid{.columns = static_cast<std::size_t>(layout.columns > 0 ? layout.columns : std::max(fitting, 1))};
    grid.cellWidth = (room - Gaps(grid.columns, layout.gap)) / static_cast<float>(grid.columns);
    // Children of fixed width gain nothing from wider cells. Keeping the cells narrow holds the
    // grid together, and the alignment moves it as a whole.
    if (std::ranges::all_of(children, [](Widget* child) { return child->GetSizing().fixed.x > 0; }))
        grid.cellWidth = std::min(grid.cellWidth, widest);

    grid.widths.assign(children.size(), grid.cellWidth);
    // Rounds up: 7 children in 3 columns make 3 rows, and no children make none.
    grid.rowHeights.resize((children.size() + grid.columns - 1) / grid.columns);
    for (std::size_t row = 0; row < grid.rowHeights.size(); ++row) {
        const std::size_t first = row * grid.columns;
        const std::size_t count = std::min(grid.columns, children.size() - first);
        if (layout.cellsHoldContent)
            WidenCells(children.subspan(first, count), grid.cellWidth, room - Gaps(count, layout.gap),
                       std::span(grid.widths).subspan(first, count));
        // Comes after the widening, because the height of a child depends on the final width of
        // its cell.
        for (std::size_t i = first; i < first + count; ++i)
            grid.rowHeights[row] =
                std::max(grid.rowHeights[row], children[i]->HeightFor(WidthIn(*children[i], grid.widths[i])));
    }
    return grid;
}

std::vector<Rect> ArrangeStack(const Layout& layout, Children children, const Rect& room) {
    std::vector<Rect> places;
    // Each child gets the same whole room, so the children lie on top of one another.
    for (Widget* child : children)
        places.push_back(PlaceInCell(*child, room, layout.align));
    return places;
}

std::vector<Rect> ArrangeRow(const Layout& layout, Children children, const Rect& room) {
    const std::vector<float> widths = RowWidths(children, room.Width(), layout.gap);
    // The alignment shares out what the row leaves free; 0.5 puts half of it before the first
    // child.
    float x = room.min.x + (room.Width() - Span(widths, layout.gap)) * layout.align.x;
    std::vector<Rect> places;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size{widths[i], HeightIn(*children[i], widths[i], room.Height())};
        // This cell is as wide as the child, so the alignment acts on its height alone.
        places.push_back(Aligned(size, {{x, room.min.y}, {x + size.x, room.max.y}}, layout.align));
        x += size.x + layout.gap;
    }
    return places;
}

std::vector<Rect> ArrangeColumn(const Layout& layout, Children children, const Rect& room) {
    std::vector<float> heights = NaturalHeights(children, room.Width());
    // Cleared so that the span below counts only the children that do not grow; ShareOut then
    // fills these in.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->GetSizing().grow > 0)
            heights[i] = 0;
    ShareOut(children, heights, room.Height() - Span(heights, layout.gap), 1);

    // An align.y of 1 starts at the top. With 200 of content in a room of 300, 0.5 starts 50 below
    // it.
    float y = room.max.y - (room.Height() - Span(heights, layout.gap)) * (1 - layout.align.y);
    std::vector<Rect> places;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size{WidthIn(*children[i], room.Width()), heights[i]};
        places.push_back(Aligned(size, {{room.min.x, y - size.y}, {room.max.x, y}}, layout.align));
        y -= size.y + layout.gap;
    }
    return places;
}

// A last line that is not full follows the alignment, like the whole.
std::vector<Rect> ArrangeGrid(const Layout& layout, Children children, const Rect& room) {
    const Grid grid = MeasureGrid(layout, children, room.Width());
    float y = room.max.y - (room.Height() - Span(grid.rowHeights, layout.gap)) * (1 - layout.align.y);
    std::vector<Rect> places;
    for (const float height : grid.rowHeights) {
        // The number of places so far is also the index of the next child, here and in the loop
        // below, so exactly one place must be added per child.
        const std::size_t count = std::min(grid.columns, children.size() - places.size());
        const std::vector<float> line(grid.widths.begin() + static_cast<std::ptrdiff_t>(places.size()),
                                      grid.widths.begin() + static_cast<std::ptrdiff_t>(places.size() + count));
        float x = room.min.x + (room.Width() - Span(line, layout.gap)) * layout.align.x;
        for (const float width : line) {
            places.push_back(PlaceInCell(*children[places.size()], {{x, y - height}, {x + width, y}}, anchor::center));
            x += width + layout.gap;
        }
        y -= height + layout.gap;
    }
    return places;
}

} // namespace

float Layout::NaturalWidth(Children children) const {
    if (kind == Kind::Row)
        return padding.Total().x + NaturalRowWidth(children, gap);
    std::size_t across = 1;
    // Without a set number of columns a grid asks for all its children on one line; a stack and a
    // column count as one across.
    if (kind == Kind::Grid)
        across = columns > 0 ? static_cast<std::size_t>(columns) : children.size();
    return padding.Total().x + Widest(children) * static_cast<float>(across) + Gaps(across, gap);
}

float Layout::LeastWidth(Children children) const {
    float least = 0;
    for (Widget* child : children)
        least = kind == Kind::Row ? least + child->LeastWidth() : std::max(least, child->LeastWidth());
    std::size_t across = kind == Kind::Row ? children.size() : 1;
    // A grid that is free to choose its columns can go down to one, so its widest least width is
    // enough. Three set columns with a least width of 80 and a gap of 10 need 260 before padding.
    if (kind == Kind::Grid) {
        across = columns > 0 ? static_cast<std::size_t>(columns) : 1;
        least *= static_cast<float>(across);
    }
    return padding.Total().x + least + Gaps(across, gap);
}

float Layout::HeightFor(Children children, float width) const {
    const float room = std::max(0.0f, width - padding.Total().x);
    float height = 0;
    switch (kind) {
    case Kind::Stack:
        for (const float childHeight : NaturalHeights(children, room))
            height = std::max(height, childHeight);
        break;
    case Kind::Row: {
        // Uses the widths after sharing and squeezing, because a child that is made narrower may
        // become higher.
        const std::vector<float> widths = RowWidths(children, room, gap);
        for (std::size_t i = 0; i < children.size(); ++i)
            height = std::max(height, children[i]->HeightFor(widths[i]));
        break;
    }
    // Growing children count with their natural height here; only ArrangeColumn replaces it with a
    // share.
    case Kind::Column: height = Span(NaturalHeights(children, room), gap); break;
    case Kind::Grid: height = Span(MeasureGrid(*this, children, room).rowHeights, gap); break;
    }
    return padding.Total().y + height;
}

std::vector<Rect> Layout::Arrange(Children children, const Rect& bounds) const {
    Rect room = padding.Inside(bounds);
    // Padding larger than the bounds would turn the room inside out, so it is held at a size of 0
    // instead.
    room.max = {std::max(room.min.x, room.max.x), std::max(room.min.y, room.max.y)};
    switch (kind) {
    case Kind::Row: return ArrangeRow(*this, children, room);
    case Kind::Column: return ArrangeColumn(*this, children, room);
    case Kind::Grid: return ArrangeGrid(*this, children, room);
    default: return ArrangeStack(*this, children, room);
    }
}

} // namespace flonk
