/*
 * Opens an SDL window, or a hidden one for drawing without a display, and passes its events to
 * Input and Device. Both ways of opening fill a Window step by step and throw if a needed step
 * fails, so its destructor copes with a half-built one. HandleEvents drains the event queue and
 * then measures the window again, which sets Screen's size and the scale that turns later pointer
 * positions into pixels. DrawFrame hands the frame to the Renderer.
 */
#include "engine/platform/Window.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Device.h"
#include "engine/ui/Input.h"

namespace flonk {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// With no display SDL falls back on a driver that shows nothing, which only serves someone who asked for it.
bool FoundDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// A pixel to a canvas unit, unless the desktop is too small for that or much larger.
SDL_Point StartingSize() {
    constexpr Vec2 wanted{1550, Screen::canvasHeight};
    SDL_Rect desktop;
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    // A fit of 1 means that the wanted size takes nine tenths of the desktop in its tighter
    // direction. At a fit of 0.7 the window shrinks to 1085 wide, at 1.2 it keeps 1550, and at 2
    // it grows by 1.7 to 2635.
    const float fit = known ? std::min(0.9f * desktop.w / wanted.x, 0.9f * desktop.h / wanted.y) : 1;
    const Vec2 size = wanted * (fit > 1.4f ? 0.85f * fit : std::min(fit, 1.0f));
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

std::string KeyName(const SDL_KeyboardEvent& event) {
    return Text::ToLower(SDL_GetKeyName(event.keysym.sym));
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::unique_ptr<Window> opened(new Window);
    // The driver is asked for only after the initialisation worked, as SDL has no driver name
    // before that.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !FoundDisplay())
        throw std::runtime_error("there is no display to open a window on");

    const SDL_Point size = StartingSize();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    opened->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    opened->CreateRenderer(SDL_RENDERER_PRESENTVSYNC);
    SDL_SetWindowMinimumSize(opened->window, 640, 480);
    opened->SetIcon(options.icon);
    opened->UpdateScreenSize();
    return opened;
}

std::unique_ptr<Window> Window::OpenHeadless() {
    // The override priority beats a driver named in the environment, which an ordinary hint would
    // give way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Leaves Ctrl+C to its usual effect; SDL would otherwise turn it into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> opened(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("cannot draw without a display");
    opened->window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    opened->CreateRenderer(0);
    return opened;
}

Window::~Window() {
    // The Renderer was built on the device, and the device on the window, so they go in the
    // reverse order.
    renderer.reset();
    if (device)
        SDL_DestroyRenderer(device);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::CreateRenderer(unsigned flags) {
    if (!window)
        Fail("cannot open a window");
    device = SDL_CreateRenderer(window, -1, flags);
    if (!device)
        Fail("cannot draw in the window");
    renderer = std::make_unique<Renderer>(device);
}

void Window::SetIcon(const std::string& spriteName) {
    const auto icon = Bitmap::LoadPng(Sprite(spriteName).File());
    if (!icon)
        return;
    SDL_Surface* surface = icon->AsSurface();
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::UpdateScreenSize() {
    SDL_Point points, pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GetRendererOutputSize(device, &pixels.x, &pixels.y);
    // On a high-density display 800 points may be 1600 pixels, giving 2. The lower bound of 1
    // avoids dividing by zero.
    pixelsPerPoint = static_cast<float>(pixels.x) / std::max(points.x, 1);
    Screen::SetSize(Vec2(pixels.x, pixels.y));
}

bool Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        Dispatch(event);
    }
    UpdateScreenSize();
    return true;
}

// SDL reports a touch as the mouse too, so the two need no telling apart.
void Window::Dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PointerDown(ToPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PointerUp();
        break;
    case SDL_MOUSEMOTION: Input::PointerMove(ToPixels(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::Wheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN: Input::KeyDown(KeyName(event.key)); break;
    case SDL_KEYUP: Input::KeyUp(KeyName(event.key)); break;
    case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
    // Any window event serves as the occasion to read the focus flag afresh.
    case SDL_WINDOWEVENT: Device::SetFocused(SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS); break;
    // The device has lost its textures, so the ones kept from before are of no use.
    case SDL_RENDER_DEVICE_RESET: renderer->ForgetTextures(); break;
    }
}

bool Window::IsMinimized() const {
    // A headless window is created hidden, so it counts as minimized.
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::DrawFrame() {
    renderer->Paint();
    renderer->Submit();
    renderer->Present();
}

double Window::RefreshSeconds() const {
    SDL_DisplayMode mode;
    const bool known =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0;
    // SDL gives a rate of 0 when it is unknown; 60 then stands in, about 0.0167 seconds.
    return 1.0 / (known ? mode.refresh_rate : 60);
}

} // namespace flonk
