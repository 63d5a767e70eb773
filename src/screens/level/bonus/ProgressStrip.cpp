/*
 * Draws counts by colour as adjoining slices of one rounded bar. Show stores the counts and
 * decides whether the bar is full, and Paint works from that stored state, pulsing the colours by
 * the clock once it is.
 */
#include "screens/level/bonus/ProgressStrip.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"
#include "foundation/utils/HSVColor.h"
#include "hub/themes/ItemThemeManager.h"
#include "kit/Palette.h"

namespace flonk {
namespace {

constexpr float height = 14;

// Swings between the colour and a paler one of the same hue and brightness, with saturation 0.3.
Color Pulsing(Color color) {
    const HSVColor base(color);
    const HSVColor pale(base.h, 0.3f, base.v, base.a);
    return HSVColor::Lerp(base, pale, PingPong(static_cast<float>(Time::Now()) * 2, 1)).ToColor();
}

} // namespace

ProgressStrip::ProgressStrip() {
    SetHeight(height);
}

void ProgressStrip::Show(std::vector<Segment> newSegments, unsigned newTotal) {
    segments = std::move(newSegments);
    total = newTotal;
    unsigned sum = 0;
    for (const Segment& segment : segments)
        sum += segment.count;
    animProgressGrid = sum >= total;
}

// Each segment is its own slice of the whole rounded bar, so only the two ends are round.
void ProgressStrip::Paint(Painter& painter) {
    const Rect bounds = Bounds();
    painter.FillRounded(bounds, height / 2, palette::well);
    if (total == 0)
        return;
    // The slice starts with no width at the bar's left end and reaches 1 beyond its top and
    // bottom.
    Rect slice{bounds.min - 1.0f, {bounds.min.x, bounds.max.y + 1}};
    for (const Segment& segment : segments) {
        if (segment.count == 0)
            continue;
        // With a width of 200 and a total of 10, counts of 3 and 5 give slices from 0 to 60 and
        // from 60 to 160.
        slice.max.x += bounds.Width() * static_cast<float>(segment.count) / static_cast<float>(total);
        const Color color = ItemThemeManager::GetColorClassFromString(segment.color);
        const Painter::Scope scope(painter);
        painter.ClipTo(slice);
        painter.FillRounded(bounds, height / 2, animProgressGrid ? Pulsing(color) : color);
        slice.min.x = slice.max.x;
    }
}

} // namespace flonk
