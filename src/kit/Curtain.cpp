/*
 * An opaque sheet on a canvas order ten times that of a modal, which loses its opacity over 0.35
 * seconds and then deactivates itself until shown again.
 */
#include "kit/Curtain.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Time.h"
#include "kit/Modal.h"

namespace flonk {
namespace {

constexpr float fadeSeconds = 0.35f;

} // namespace

Curtain::Curtain() : Canvas(10 * Modal::defaultOrder) {}

void Curtain::OnFrame() {
    SetOpacity(MoveTowards(Opacity(), 0, Time::RealDelta() / fadeSeconds));
    SetActive(Opacity() > 0);
}

void Curtain::Paint(Painter& painter) {
    painter.FillRect(Screen::WindowRect(), palette::shade.WithAlpha(1));
}

} // namespace flonk
