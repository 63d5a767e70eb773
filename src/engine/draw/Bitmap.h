#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace flonk {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    static std::optional<Bitmap> LoadPng(const std::string& path);
    bool SavePng(const std::string& path) const;

    // Takes the surface over. None for no surface.
    static std::optional<Bitmap> FromSurface(SDL_Surface* surface);

    // A view of these pixels, which the caller frees.
    SDL_Surface* AsSurface() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Beyond the edge, the nearest pixel is repeated.
    Bitmap Cropped(int left, int top, int croppedWidth, int croppedHeight) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace flonk
