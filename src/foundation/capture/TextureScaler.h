#pragma once

#include "engine/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Renderer.h"

// Resizes a picture on the graphics device.
namespace flonk::TextureScaler {

enum class FilterMode { Nearest, Smooth };

inline Bitmap Scaled(const Bitmap& source, int width, int height, FilterMode mode = FilterMode::Smooth) {
    return Engine::Current().GetRenderer().Resample(source, width, height, mode == FilterMode::Smooth);
}

inline void Scale(Bitmap& picture, int width, int height, FilterMode mode = FilterMode::Smooth) {
    picture = Scaled(picture, width, height, mode);
}

} // namespace flonk::TextureScaler
