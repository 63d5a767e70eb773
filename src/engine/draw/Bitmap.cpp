/*
 * Moves pixels between PNG files, SDL surfaces and a tightly packed RGBA array. Loading goes
 * through FromSurface, which converts any surface format, and saving through AsSurface, which only
 * lends the pixels out.
 */
#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

namespace flonk {

std::optional<Bitmap> Bitmap::LoadPng(const std::string& path) {
    return FromSurface(IMG_Load(path.c_str()));
}

bool Bitmap::SavePng(const std::string& path) const {
    SDL_Surface* surface = AsSurface();
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // Frees only the surface, since its pixels belong to the bitmap; null is allowed.
    SDL_FreeSurface(surface);
    return saved;
}

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!rgba)
        return {};
    Bitmap bitmap(rgba->w, rgba->h);
    // Copied row by row because a surface's pitch may exceed its width in bytes. With no width
    // there is no first pixel to point at.
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    bitmap.width * sizeof(Pixel));
    SDL_FreeSurface(rgba);
    return bitmap;
}

SDL_Surface* Bitmap::AsSurface() const {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                              width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
}

Bitmap Bitmap::Cropped(int left, int top, int croppedWidth, int croppedHeight) const {
    Bitmap cropped(std::max(croppedWidth, 0), std::max(croppedHeight, 0));
    // Without pixels there is no edge to repeat, and the clamps below would get an upper bound
    // under the lower.
    if (pixels.empty())
        return cropped;
    for (int y = 0; y < cropped.height; ++y)
        for (int x = 0; x < cropped.width; ++x)
            cropped.At(x, y) = At(std::clamp(left + x, 0, width - 1), std::clamp(top + y, 0, height - 1));
    return cropped;
}

} // namespace flonk
