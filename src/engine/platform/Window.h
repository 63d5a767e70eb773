#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace flonk {

class Renderer;

struct WindowOptions {
    std::string title;
    std::string icon; // a sprite's name
    bool fullscreen = false;
};

// The game's window, which feeds Input and keeps Screen up to date; or, headless, a surface that nobody sees.
class Window {
public:
    // Both throw, with a line for the player, when there is nothing to draw on.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    static std::unique_ptr<Window> OpenHeadless();
    ~Window();

    // False once the player has closed the window.
    bool HandleEvents();
    bool IsMinimized() const;
    void DrawFrame();

    // The time from one picture of the display to the next.
    double RefreshSeconds() const;

    Renderer& GetRenderer() { return *renderer; }

private:
    Window() = default;
    void CreateRenderer(unsigned flags);
    void SetIcon(const std::string& spriteName);
    void Dispatch(const SDL_Event& event);
    void UpdateScreenSize();
    Vec2 ToPixels(int x, int y) const { return Vec2(x, y) * pixelsPerPoint; }

    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
    std::unique_ptr<Renderer> renderer;
    float pixelsPerPoint = 1;
};

} // namespace flonk
