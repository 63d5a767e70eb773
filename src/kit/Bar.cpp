/*
 * Keeps the wanted fraction apart from the drawn one, which chases it frame by frame in real time.
 */
#include "kit/Bar.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"

namespace flonk {

Bar::Bar(Color fill) : Image(fill) {
    SetHeight(16);
}

void Bar::OnFrame() {
    // The fill runs faster the further it lags: a gap of 0.5 gives 4.15 a second. The constant
    // 0.15 makes it arrive instead of creeping ever slower.
    const float speed = 0.15f + 8 * std::abs(fraction - drawnFraction);
    drawnFraction = MoveTowards(drawnFraction, fraction, speed * Time::RealDelta());
}

void Bar::Paint(Painter& painter) {
    const Rect track = Bounds();
    const float radius = std::min(track.Width(), track.Height()) / 2;
    painter.FillRounded(track, radius, palette::well);
    if (drawnFraction <= 0)
        return;

    // The least progress still shows as a round dot.
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    // On a track of 100 by 16, a fraction of 0.05 would give 5, so the length becomes 16.
    const float length = std::max(2 * radius, track.Size()[axis] * drawnFraction);
    Rect fill = track;
    if (direction == Direction::LeftToRight || direction == Direction::BottomToTop)
        fill.max[axis] = track.min[axis] + length;
    else
        fill.min[axis] = track.max[axis] - length;
    painter.FillRounded(fill, radius, {Lerp(GetColor(), Color::White(), 0.25f), GetColor()});
}

} // namespace flonk
