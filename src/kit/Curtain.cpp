#include "kit/Curtain.h"

#include "engine/draw/Screen.h"
#include "foundation/components/ImageFader.h"
#include "kit/Modal.h"

namespace flonk {

Curtain::Curtain() : Canvas(10 * Modal::defaultOrder) {
    const auto veil = AddHidden<Image>("veil", palette::shade.WithAlpha(1));
    veil->Fill(-Screen::canvasHeight); // over the window's margins too
    fader = veil->Add<ImageFader>("fader", ImageFade{.delay = 0.05f, .duration = 0.3f, .steps = 20});
}

void Curtain::OnShown() {
    fader->Init(WhileAlive([this] { SetActive(false); }));
}

} // namespace flonk
