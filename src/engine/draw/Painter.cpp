/*
 * Turns sprites, shapes and text into convex polygons with a page, texture coordinates and
 * colours, and hands them to the draw list. The drawing methods work in local space and end in
 * AddPolygon, through AddQuad or FillContours. MakeVertex applies the current transform and
 * opacity on the way, so clipping and holes are handled in pixels. What is set in `state` affects
 * what is drawn after it. Shapes without a picture use the atlas's white region and take their
 * look from vertex colours.
 */
#include "engine/draw/Painter.h"

#include <array>

#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/TextLayout.h"

namespace flonk {
namespace {

using Polygon = std::vector<Vertex>;

// One side of an upright line.
struct HalfPlane {
    int axis;
    float limit;
    float side;

    // Positive on the kept side, zero on the line: with a limit of 10 and a side of -1, a
    // coordinate of 7 has depth 3.
    float Depth(const Vertex& vertex) const { return (vertex.pixel[axis] - limit) * side; }
    HalfPlane Opposite() const { return {axis, limit, -side}; }
};

std::array<HalfPlane, 4> InnerSides(const Rect& rect) {
    return {{{0, rect.min.x, 1}, {0, rect.max.x, -1}, {1, rect.min.y, 1}, {1, rect.max.y, -1}}};
}

// Walks the outline once, keeping the corners on the wanted side and adding a point where an edge
// crosses the line. A convex polygon stays convex and gains at most one corner, which the reserve
// allows for.
Polygon Clipped(std::span<const Vertex> corners, HalfPlane keep) {
    Polygon kept;
    kept.reserve(corners.size() + 1);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        if (keep.Depth(from) >= 0)
            kept.push_back(from);
        if ((keep.Depth(from) >= 0) != (keep.Depth(to) >= 0)) {
            // One depth is negative and the other is not, so the divisor is never zero: depths 3
            // and -1 give t = 0.75.
            const float t = keep.Depth(from) / (keep.Depth(from) - keep.Depth(to));
            kept.push_back({Lerp(from.pixel, to.pixel, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    return kept;
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners[0].pixel, corners[0].pixel};
    for (const Vertex& corner : corners)
        for (const int axis : {0, 1}) {
            bounds.min[axis] = std::min(bounds.min[axis], corner.pixel[axis]);
            bounds.max[axis] = std::max(bounds.max[axis], corner.pixel[axis]);
        }
    return bounds;
}

// Small text is drawn at its exact size to stay crisp; large text in coarser steps, as it often grows and shrinks.
int GlyphPixelSize(float drawnSize) {
    constexpr float exactUpTo = 48, largest = 400, stepsPerDoubling = 4;
    if (drawnSize <= exactUpTo)
        return std::max(RoundToInt(drawnSize), 6);
    // Rounding up means that glyphs are reduced rather than enlarged, up to the limit: 60 takes 2
    // steps and gives 68; 400 and beyond take 13 and give 457.
    const float steps = std::ceil(std::log2(std::min(drawnSize, largest) / exactUpTo) * stepsPerDoubling);
    return RoundToInt(exactUpTo * std::exp2(steps / stepsPerDoubling));
}

} // namespace

// A rounded outline that lies `inset` inside the shape's own.
struct Painter::Contour {
    float inset;
    float opacity;
};

Painter::Painter(DrawList& list, Atlas& atlas, const Rect& pixels) : list(list), atlas(atlas), state{.clip = pixels} {}

float Painter::PixelsPerUnit() const {
    const Vec2 scale = state.transform.Scale();
    // The floor keeps divisions by this finite when the scale is zero.
    return std::max({scale.x, scale.y, 1e-4f});
}

const AtlasRegion* Painter::RegionFor(Sprite sprite, float drawnPixelsPerPixel) {
    return atlas.Find(sprite.ForStretch(drawnPixelsPerPixel));
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Gradient& tint) {
    if (!sprite || !CanSee(rect))
        return;
    const Vec2 stretch = rect.Size() * state.transform.Scale() / sprite.CanvasSize();
    if (const AtlasRegion* region = RegionFor(sprite, std::max(std::abs(stretch.x), std::abs(stretch.y))))
        AddQuad(region->page, rect, region->uv, tint);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, Color tint, float borderScale) {
    if (!sprite || sprite.GetPicture()->border <= 0)
        return DrawSprite(sprite, rect, tint);
    if (rect.IsEmpty() || !CanSee(rect))
        return;

    const Picture& picture = *sprite.GetPicture();
    // Limited to half the rectangle, so that the cuts do not cross when it is smaller than two
    // borders.
    const float border = std::min({picture.border * borderScale, rect.Width() / 2, rect.Height() / 2});
    // The resolution follows the border as drawn, since the corners are not stretched with the
    // middle: at 2 pixels per unit, a border of 20 squeezed to 15 needs 1.5.
    const AtlasRegion* region = RegionFor(sprite, PixelsPerUnit() * border / picture.border);
    if (!region)
        return;

    const Vec2 uvBorder = picture.border / picture.size;
    const Vec2 cuts[] = {rect.min, rect.min + border, rect.max - border, rect.max};
    const Vec2 uvs[] = {region->uv.min, region->uv.At(uvBorder), region->uv.At(1.0f - uvBorder), region->uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            AddQuad(region->page, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, tint);
}

void Painter::FillRect(const Rect& rect, const Gradient& fill) {
    if (!CanSee(rect) || (fill.top.a <= 0 && fill.bottom.a <= 0))
        return;
    const AtlasRegion white = atlas.White();
    AddQuad(white.page, rect, white.uv, fill);
}

void Painter::FillRounded(const Rect& rect, float radius, const Gradient& fill) {
    // Half a pixel in local units. Opacity falls from 1 to 0 across the one pixel centred on the
    // outline, which smooths the edge.
    const float edge = 0.5f / PixelsPerUnit();
    const Contour contours[] = {{edge, 1}, {-edge, 0}};
    FillContours(rect, radius, fill, contours, true);
}

void Painter::StrokeRounded(const Rect& rect, float radius, float width, const Gradient& line) {
    const float edge = 0.5f / PixelsPerUnit();
    // A line thinner than a pixel is drawn one pixel wide and fainter instead: half a pixel gives
    // a strength of 0.5. This has to be worked out before the width is raised.
    const float strength = std::min(width / (2 * edge), 1.0f);
    width = std::max(width, 2 * edge);
    const Contour contours[] = {{width + edge, 0}, {width - edge, strength}, {edge, strength}, {-edge, 0}};
    FillContours(rect, radius, line, contours, false);
}

void Painter::FillSoft(const Rect& rect, float radius, float spread, Color color) {
    const Contour contours[] = {
        {0, 1}, {-spread * 0.25f, 0.6f}, {-spread * 0.5f, 0.27f}, {-spread * 0.75f, 0.08f}, {-spread, 0}};
    FillContours(rect, radius, color, contours, true);
}

// Joins each contour to the next with a band of quads; they go from the innermost outward.
void Painter::FillContours(const Rect& rect, float radius, const Gradient& fill, std::span<const Contour> contours,
                           bool fillMiddle) {
    // The last contour is the outermost, so it decides whether anything can be seen; the list must
    // not be empty.
    if (rect.IsEmpty() || (fill.top.a <= 0 && fill.bottom.a <= 0) || !CanSee(rect.Grown(-contours.back().inset)))
        return;

    constexpr int mostSegments = 16;
    const float halfSide = std::min(rect.Width(), rect.Height()) / 2;
    radius = std::clamp(radius, 0.0f, halfSide);
    const float outerPixels = (radius - contours.back().inset) * PixelsPerUnit();
    // Larger curves on screen get more segments, growing with the square root: 36 pixels give 8,
    // and from about 131 on it stays at 16.
    const int segments = std::clamp(static_cast<int>(std::sqrt(outerPixels) * 1.4f), 1, mostSegments);
    const int count = 4 * (segments + 1);

    std::array<Vec2, mostSegments + 1> arc;
    for (int i = 0; i <= segments; ++i)
        arc[i] = Direction(90.0f * i / segments);

    const AtlasRegion white = atlas.White();
    using Ring = std::array<Vertex, 4 * (mostSegments + 1)>;
    const auto trace = [&](const Contour& contour, Ring& ring) {
        // An inset beyond the middle would turn the outline inside out.
        const float inset = std::min(contour.inset, halfSide);
        // Past the radius, the corner turns sharp and its centre moves in with the inset. With a
        // radius of 4, an inset of 1 gives centres 4 in and spokes of 3; an inset of 6 gives
        // centres 6 in and no spoke.
        const Rect centres = rect.Grown(-std::max(radius, inset));
        const Vec2 corners[] = {centres.max, centres.At({0, 1}), centres.min, centres.At({1, 0})};
        for (int i = 0; i <= segments; ++i) {
            Vec2 spoke = arc[i] * std::max(radius - inset, 0.0f);
            for (int corner = 0; corner < 4; ++corner, spoke = {-spoke.y, spoke.x}) {
                const Vec2 point = corners[corner] + spoke;
                const Color color = Lerp(fill.bottom, fill.top, InverseLerp(rect.min.y, rect.max.y, point.y));
                // Points are stored corner after corner in the same order for each ring, so that
                // point i of one joins point i of the next.
                ring[corner * (segments + 1) + i] =
                    MakeVertex(point, white.uv.min, color.WithAlpha(color.a * contour.opacity));
            }
        }
    };

    // Two rings are enough, as the outer one of a band is the inner one of the next.
    Ring rings[2];
    trace(contours[0], rings[0]);
    if (fillMiddle)
        AddPolygon(white.page, std::span(rings[0]).first(count));
    for (std::size_t band = 1; band < contours.size(); ++band) {
        const Ring& inner = rings[(band - 1) % 2];
        Ring& outer = rings[band % 2];
        trace(contours[band], outer);
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            const Vertex quad[] = {inner[i], outer[i], outer[next], inner[next]};
            AddPolygon(white.page, quad);
        }
    }
}

void Painter::DrawText(const TextLayout& text, Vec2 boxOrigin, const Gradient& fill) {
    DrawGlyphs(text, boxOrigin, fill, true);
}

void Painter::DrawTextShape(const TextLayout& text, Vec2 boxOrigin, Color color) {
    DrawGlyphs(text, boxOrigin, color, false);
}

void Painter::DrawGlyphs(const TextLayout& text, Vec2 boxOrigin, const Gradient& fill, bool useTags) {
    const float size = text.fontSize;
    const int pixelSize = GlyphPixelSize(size * PixelsPerUnit());
    const Affine& toPixels = state.transform;
    // Without rotation, a local move in y changes only the pixel's y; the last test guards the
    // division below.
    const bool isUpright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0 && toPixels.yAxis.y != 0;

    for (const PlacedGlyph& glyph : text.glyphs) {
        Vec2 pen = boxOrigin + glyph.pen;
        if (glyph.codePoint == ' ' || !CanSee(Rect::Around(pen, Vec2(2.5f * size))))
            continue;
        const AtlasRegion* region = atlas.Find(glyph.codePoint, pixelSize);
        if (!region)
            continue;

        // A baseline on a whole pixel keeps the horizontal strokes sharp.
        if (const float pixelY = toPixels.Apply(pen).y; isUpright)
            pen.y += (std::round(pixelY) - pixelY) / toPixels.yAxis.y;

        const float unitsPerPixel = size / region->pixelSize; // another size may stand in
        const Rect extent{region->extent.min * unitsPerPixel, region->extent.max * unitsPerPixel};
        const auto shade = [&](float y) { return Lerp(fill.bottom, fill.top, InverseLerp(0, 0.75f * size, y)); };
        // A tagged glyph still takes the fill's alpha, so it fades along with its text.
        const Gradient tint = useTags && glyph.color ? glyph.color->WithAlpha(glyph.color->a * fill.top.a)
                                                     : Gradient(shade(extent.max.y), shade(extent.min.y));
        AddQuad(region->page, extent.Moved(pen), region->uv, tint);
    }
}

Vertex Painter::MakeVertex(Vec2 local, Vec2 uv, Color color) const {
    return {state.transform.Apply(local), uv, color.WithAlpha(color.a * state.opacity)};
}

void Painter::AddQuad(int page, const Rect& rect, const Rect& uv, const Gradient& tint) {
    const auto corner = [&](Vec2 at, Color color) { return MakeVertex(rect.At(at), uv.At(at), color); };
    const Vertex quad[] = {corner({0, 0}, tint.bottom), corner({1, 0}, tint.bottom), corner({1, 1}, tint.top),
                           corner({0, 1}, tint.top)};
    AddPolygon(page, quad);
}

// Clipping here, not on the graphics card, lets masked and unmasked things share a batch.
void Painter::AddPolygon(int page, std::span<const Vertex> corners, std::size_t firstHole) {
    // Clipping can leave fewer than three corners or none; this stops before BoundsOf reads the
    // first.
    if (corners.size() < 3)
        return;
    const Rect bounds = BoundsOf(corners);
    if (!bounds.Overlaps(state.clip))
        return;

    // Pieces beyond the hole's four sides are split off in turn, and the remainder, which lies
    // inside, is dropped. A square from 0 to 30 with a hole from 10 to 20 gives full-height strips
    // left and right, then a 10 by 10 piece below and one above. The pieces go on from the next
    // hole, as they are clear of this one.
    for (std::size_t hole = firstHole; hole < state.holes.size(); ++hole) {
        if (!bounds.Overlaps(state.holes[hole]))
            continue;
        Polygon rest(corners.begin(), corners.end());
        for (const HalfPlane& side : InnerSides(state.holes[hole])) {
            AddPolygon(page, Clipped(rest, side.Opposite()), hole + 1);
            rest = Clipped(rest, side);
        }
        return;
    }

    if (bounds.Intersection(state.clip) == bounds)
        return list.AddConvex(page, state.additive, corners);
    Polygon inside(corners.begin(), corners.end());
    for (const HalfPlane& side : InnerSides(state.clip))
        inside = Clipped(inside, side);
    if (inside.size() >= 3)
        list.AddConvex(page, state.additive, inside);
}

} // namespace flonk
