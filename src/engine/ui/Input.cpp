/*
 * Turns raw pointer and key events into one shared state that game code polls, and passes them on
 * to the pointer router or to the focused text field. The state is updated before a handler runs,
 * so a handler that polls sees the event it is answering. EndFrame must follow each frame, or the
 * "was" flags would stay set.
 */
#include "engine/ui/Input.h"

#include <set>

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/TextField.h"

namespace flonk::Input {
namespace {

struct State {
    PointerRouter router;
    Vec2 pixel;
    bool isDown = false;
    bool wasPressed = false;
    bool wasReleased = false;
    std::set<std::string, std::less<>> keysDown;
    std::set<std::string, std::less<>> keysPressed;
};

State state;
const OnReset forgetInput([] { state = {}; });

// Without a scene nothing is routed, but the callers have still recorded the pointer's state.
void Route(void (PointerRouter::*action)(const PointerEvent&)) {
    if (Scene::Exists())
        Guarded("a pointer handler", [&] { (state.router.*action)(Pointer()); });
}

} // namespace

void PointerDown(Vec2 pixel) {
    // Ends a press that is still open, so that the router gets its release before the next press.
    PointerUp();
    state.pixel = pixel;
    state.isDown = state.wasPressed = true;
    Route(&PointerRouter::Press);
}

void PointerMove(Vec2 pixel) {
    state.pixel = pixel;
    Route(&PointerRouter::Move);
}

void PointerUp() {
    // A release without a press stops here, so each press is released once.
    if (!std::exchange(state.isDown, false))
        return;
    state.wasReleased = true;
    Route(&PointerRouter::Release);
}

void Wheel(float notchesUp) {
    if (Scene::Exists())
        Guarded("a wheel handler", [&] { state.router.Wheel(Pointer(), notchesUp); });
}

// Keys that go into a text field are not for the game.
void KeyDown(std::string_view key) {
    if (const Ref<TextField> field = TextField::Focused())
        Guarded(field->Name(), [&] { field->PressKey(key); });
    else if (state.keysDown.emplace(key).second)
        state.keysPressed.emplace(key);
}

void KeyUp(std::string_view key) {
    // Not held back by a focused field, so a key that went down before the field took focus can
    // still come up.
    state.keysDown.erase(std::string(key));
}

void TypeText(std::string_view utf8) {
    if (const Ref<TextField> field = TextField::Focused())
        Guarded(field->Name(), [&] { field->Insert(utf8); });
}

void EndFrame() {
    // What is held stays: isDown and keysDown last over frames. A press and release within one
    // frame leaves isDown false, but both flags set until here.
    state.wasPressed = state.wasReleased = false;
    state.keysPressed.clear();
}

PointerEvent Pointer() {
    // Worked out anew on each call, so the world point follows a moving camera even while the
    // pointer rests.
    return {state.pixel, Screen::PixelsToCanvas(state.pixel), Camera::Main().ScreenToWorld(state.pixel)};
}

bool IsPointerDown() {
    return state.isDown;
}

bool WasPointerPressed() {
    return state.wasPressed;
}

bool WasPointerReleased() {
    return state.wasReleased;
}

bool IsKeyDown(std::string_view key) {
    return state.keysDown.contains(key);
}

bool WasKeyPressed(std::string_view key) {
    return state.keysPressed.contains(key);
}

} // namespace flonk::Input
