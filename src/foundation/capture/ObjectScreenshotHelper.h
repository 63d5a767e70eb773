#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace flonk {

struct Bitmap;

// For making pictures of the game's panels: the S key writes the part of the screen that its parent widget covers to
// a PNG file, in a folder "Screenshots" beside the data folder.
class ObjectScreenshotHelper : public Node {
public:
    void OnFrame() override;

    // For a clean ground, the capture can hide a backdrop and give the camera another colour. Both come back after.
    Ref<Node> backgroundSpriteToDeactivate;
    std::optional<Color> screenshotCameraColor;

private:
    Bitmap CaptureScreen() const;
    Bitmap CapturePanel() const;
};

} // namespace flonk
