/*
 * Saves a picture of the parent panel as a PNG when the S key is pressed. OnFrame picks the file
 * name and calls CapturePanel, which crops what CaptureScreen returns. CaptureScreen changes the
 * scene for the length of one capture and then puts it back.
 */
#include "foundation/capture/ObjectScreenshotHelper.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widget.h"
#include "foundation/utils/Utils.h"

namespace flonk {

void ObjectScreenshotHelper::OnFrame() {
    if (!Input::WasKeyPressed("s"))
        return;
    const std::string folder = Folders::InData("../Screenshots");
    const std::string path = folder + "/ScreenShot" + Text::Replace(Utils::GetLocalTimestamp(), ".", "") + ".png";
    Log("ObjectScreenshotHelper ker-schnapp! {}", path);
    Files::CreateFolder(folder);
    if (!CapturePanel().SavePng(path))
        LogError("***ObjectScreenshotHelper cannot write {}", path);
}

Bitmap ObjectScreenshotHelper::CaptureScreen() const {
    // A reference to the main camera's own colour, so writing to it changes the scene and the
    // saved copy must be written back. With no screenshotCameraColor set, the colour stays as it
    // is.
    Color& cameraColor = Camera::Main().backgroundColor;
    const Color savedCameraColor = std::exchange(cameraColor, screenshotCameraColor.value_or(cameraColor));
    if (backgroundSpriteToDeactivate)
        backgroundSpriteToDeactivate->SetActive(false);

    Bitmap screen = Engine::Current().GetRenderer().Capture();

    cameraColor = savedCameraColor;
    if (backgroundSpriteToDeactivate)
        backgroundSpriteToDeactivate->SetActive(true);
    return screen;
}

Bitmap ObjectScreenshotHelper::CapturePanel() const {
    // The parent must be a Widget. Its bounds are converted because the crop is measured in
    // pixels.
    const Rect pixels = Screen::CanvasToPixels().Apply(Parent().As<Widget>()->CanvasBounds());
    const int width = static_cast<int>(pixels.Width());
    const int height = static_cast<int>(pixels.Height());
    // Edges from 100.4 to 301.2 give a width of 200 and a centre of 201, so the crop starts at
    // 101.
    return CaptureScreen().Cropped(RoundToInt(pixels.Center().x) - width / 2,
                                   RoundToInt(pixels.Center().y) - height / 2, width, height);
}

} // namespace flonk
