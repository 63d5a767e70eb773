/*
 * Draws a frame that starts enlarged and settles to its normal size. The selection kind then
 * pulses in opacity, while the other kind fades out and switches itself off. Both effects run off
 * one start time, so showing the frame again restarts them.
 */
#include "editor/board/CellFrame.h"

#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "kit/Palette.h"

namespace flonk {
namespace {

constexpr float margin = 0.14f;
constexpr float popSeconds = 0.12f;
constexpr float fadeSeconds = 0.8f;

} // namespace

CellFrame::CellFrame(Use use) : SpriteRenderer(Sprite("editor/frame"), layers::effects), use(use) {
    color = use == Use::Selection ? palette::gold : palette::lime;
}

void CellFrame::Show(Vec2 center, Vec2 framedSize) {
    SetPosition(center);
    size = framedSize + 2 * margin;
    shownTime = Time::Now();
    SetActive(true);
    OnFrame();
}

void CellFrame::OnFrame() {
    const auto age = static_cast<float>(Time::Now() - shownTime);
    // The scale is 1.25 at age 0, 1.125 after 0.06 s and 1 from 0.12 s on, where the max cuts off
    // negative values.
    SetScale(1 + 0.25f * std::max(0.0f, 1 - age / popSeconds));
    if (use == Use::Selection)
        SetOpacity(0.88f + 0.12f * std::cos(age * 4));
    else if (!Time::HasPassed(shownTime, fadeSeconds))
        SetOpacity(1 - age / fadeSeconds);
    else
        SetActive(false);
}

} // namespace flonk
