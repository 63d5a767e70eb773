#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace flonk {

// One point of a press, a drag or a release, in each of the three spaces.
struct PointerEvent {
    Vec2 pixel;
    Vec2 canvas;
    Vec2 world;
};

// Routes the pointer and the keys. Widgets block the world. A press goes to the topmost widget or touch area, and
// its drags and its release go to that same object, even if it has moved or been disabled.
namespace Input {

// Fed by the window or the driver, between frames. Keys go by lowercase name: "a", "space", "left", "backspace".
void PointerDown(Vec2 pixel);
void PointerMove(Vec2 pixel);
void PointerUp();
void Wheel(float notchesUp);
void KeyDown(std::string_view key);
void KeyUp(std::string_view key);
void TypeText(std::string_view utf8);
void EndFrame();

// For code that polls. "Was" means since the last frame.
PointerEvent Pointer();
bool IsPointerDown();
bool WasPointerPressed();
bool WasPointerReleased();
bool IsKeyDown(std::string_view key);
bool WasKeyPressed(std::string_view key);

} // namespace Input
} // namespace flonk
