/*
 * Builds a gold-rimmed banner with an icon beside two lines of text. The constructor keeps the
 * panel in banner, since OnShown runs Chuff on it each time the canvas is shown.
 */
#include "screens/level/ShuffleBanner.h"

#include "kit/Chuff.h"
#include "kit/Ui.h"

namespace flonk {

ShuffleBanner::ShuffleBanner() {
    auto panel = Ui(this).Add<Panel>("banner", palette::card.WithAlpha(0.94f)).AsRow(22).Pad(36, 22).Hug();
    panel->rimColor = palette::gold;
    panel.Picture("shuffleImage", Icon("shuffle"), 72).Tint(palette::gold);
    auto texts = panel.Column(0);
    texts.Caption("reasonText", "no possible moves");
    texts.Title("shuffleText", "shuffling...");
    banner = panel;
}

void ShuffleBanner::OnShown() {
    Chuff(*banner);
}

} // namespace flonk
