/*
 * Gathers a frame's convex shapes as triangles, extending the last batch while page and blending
 * stay the same, so drawing order is kept.
 */
#include "engine/draw/DrawList.h"

namespace flonk {

Pixel ToPixel(Color color) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 128, and 1 stays 255.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::AddConvex(int page, bool additive, std::span<const Vertex> corners) {
    if (batches.empty() || batches.back().page != page || batches.back().additive != additive)
        batches.push_back({page, additive, vertices.size(), indices.size()});

    Batch& batch = batches.back();
    const int first = batch.vertexCount;
    const int count = static_cast<int>(corners.size());
    for (const Vertex& corner : corners)
        vertices.push_back({corner.pixel, ToPixel(corner.color), corner.uv});
    // A fan around corner 0: four corners give 0 1 2 and 0 2 3. At least three are needed.
    for (int i = 2; i < count; ++i)
        for (const int corner : {0, i - 1, i})
            indices.push_back(first + corner);
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

} // namespace flonk
