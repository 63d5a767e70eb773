#pragma once

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"

namespace flonk {

// Pulls the camera back on a screen narrower than 3:2, where the sides of the world would be cut off.
class CameraOrthoSizeHelper : public Node {
public:
    void OnStart() override {
        if (Screen::Size().y / Screen::Size().x > 0.6666667f)
            Camera::Main().orthoSize = 6.67f;
    }
};

} // namespace flonk
