#pragma once

#include <span>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"

namespace flonk {

class Atlas;
struct AtlasRegion;
class DrawList;
struct TextLayout;
struct Vertex;

// Turns pictures, shapes and text into triangles. Everything is given in the current local space, and shapes get
// smooth edges at any scale.
class Painter {
    struct State {
        Affine transform; // from local space to pixels
        float opacity = 1;
        Rect clip;
        std::span<const Rect> holes;
        bool additive = false;
    };

public:
    Painter(DrawList& list, Atlas& atlas, const Rect& pixels);

    // Puts transform, opacity, clipping and blending back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
        ~Scope() { painter.state = saved; }

    private:
        Painter& painter;
        State saved;
    };

    void Concat(const Affine& local) { state.transform = state.transform * local; }
    void Fade(float opacity) { state.opacity *= opacity; }
    void SetAdditive(bool on) { state.additive = on; }
    void ClipTo(const Rect& rect) { state.clip = state.clip.Intersection(state.transform.Apply(rect)); }
    void CutOut(std::span<const Rect> pixelRects) { state.holes = pixelRects; }

    // False when nothing drawn inside the rectangle could be seen.
    bool CanSee(const Rect& rect) const {
        return state.opacity > 0 && state.clip.Overlaps(state.transform.Apply(rect));
    }

    // A rectangle whose corners are exchanged flips the picture.
    void DrawSprite(Sprite sprite, const Rect& rect, const Gradient& tint = {});

    // Stretches the middle and keeps the border; `borderScale` is the local size of one of the picture's pixels.
    void DrawSliced(Sprite sprite, const Rect& rect, Color tint = {}, float borderScale = 1);

    void FillRect(const Rect& rect, const Gradient& fill);
    void FillRounded(const Rect& rect, float radius, const Gradient& fill);

    // The line lies inside the rectangle.
    void StrokeRounded(const Rect& rect, float radius, float width, const Gradient& line);

    // The shape with an edge that fades out over `spread`: a glow or a shadow.
    void FillSoft(const Rect& rect, float radius, float spread, Color color);

    // The gradient runs over each line, and gives way to a colour tag.
    void DrawText(const TextLayout& text, Vec2 boxOrigin, const Gradient& fill);

    // The text's shape in one colour, tags ignored: a shadow or an outline.
    void DrawTextShape(const TextLayout& text, Vec2 boxOrigin, Color color);

private:
    struct Contour;

    float PixelsPerUnit() const;
    const AtlasRegion* RegionFor(Sprite sprite, float drawnPixelsPerPixel);
    void DrawGlyphs(const TextLayout& text, Vec2 boxOrigin, const Gradient& fill, bool useTags);
    void FillContours(const Rect& rect, float radius, const Gradient& fill, std::span<const Contour> contours,
                      bool fillMiddle);
    void AddQuad(int page, const Rect& rect, const Rect& uv, const Gradient& tint);
    void AddPolygon(int page, std::span<const Vertex> corners, std::size_t firstHole = 0);
    Vertex MakeVertex(Vec2 local, Vec2 uv, Color color) const;

    DrawList& list;
    Atlas& atlas;
    State state;
};

} // namespace flonk
