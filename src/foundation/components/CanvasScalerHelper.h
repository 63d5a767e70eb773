#pragma once

#include "engine/base/Log.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Node.h"

namespace flonk {

// Logs how the canvas is fitted to the screen, for a developer laying out for a target size. It changes nothing.
class CanvasScalerHelper : public Node {
public:
    CanvasScalerHelper(unsigned targetWidth, unsigned targetHeight)
        : targetWidth(targetWidth), targetHeight(targetHeight) {}

    void OnStart() override {
        const Vec2 canvas = Screen::CanvasRect().Size();
        const Vec2 screen = Screen::Size();
        Log("here cs {}, {} tgt {}, {} sc {}, {}", canvas.x, canvas.y, targetWidth, targetHeight, screen.x, screen.y);
        // The canvas always matches the screen's height: 1 on a scale from width to height.
        Log("smm height worh 1");
    }

    unsigned targetWidth;
    unsigned targetHeight;
};

} // namespace flonk
