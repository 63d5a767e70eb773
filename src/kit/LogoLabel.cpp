#include "kit/LogoLabel.h"

#include "engine/draw/Painter.h"
#include "kit/Palette.h"
#include "kit/Typography.h"

namespace flonk {

LogoLabel::LogoLabel(float fontSize) : Label("", FittingText(fontSize)) {}

// The rim is as thick for a small logo as for a big one, for its size.
void LogoLabel::Paint(Painter& painter) {
    constexpr int stamps = 20;
    const float scale = Style().size / 92;
    const auto around = [&](float radius, float drop, const Gradient& fill) {
        for (int i = 0; i < stamps; ++i)
            painter.DrawText(
                Lines(), Bounds().min + Direction(360.0f * i / stamps) * radius * scale - Vec2{0, drop * scale}, fill);
    };
    // The rim fades with the letters, so that two names can cross-fade.
    const Color rim = palette::darkText.WithAlpha(palette::darkText.a * GetColor().a);
    around(6.5f, 6, rim);
    around(6.5f, 0, rim);
    around(2.2f, 0, PaintedGradient());
}

} // namespace flonk
