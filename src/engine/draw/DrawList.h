#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Bitmap.h"

namespace flonk {

struct Vertex {
    Vec2 pixel;
    Vec2 uv;
    Color color;
};

// The triangles of one frame, in runs that share an atlas page and a way of blending.
class DrawList {
public:
    struct PackedVertex {
        Vec2 pixel;
        Pixel color;
        Vec2 uv;
    };

    struct Batch {
        int page;
        bool additive;
        std::vector<PackedVertex>::size_type firstVertex;
        std::vector<int>::size_type firstIndex;
        int vertexCount = 0;
        int indexCount = 0; // indices count from the batch's first vertex
    };

    void Clear();
    void AddConvex(int page, bool additive, std::span<const Vertex> corners);

    std::vector<PackedVertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

Pixel ToPixel(Color color);

} // namespace flonk
